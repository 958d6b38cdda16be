#pragma once

#include "engine/core/random.h"
#include "engine/scene/component.h"

namespace ww {

/// The generator at work, while it is active: a glow that breathes, and pictures that fly out in pairs, one to each
/// side.
class GeneratorEffect final : public Component {
public:
    void Describe(Schema& schema) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Emit();
    void Launch(Object& picture, float degrees);

    /// Its children are the pictures: the first half fly to the right, the rest to the left.
    Ref<Object> effectParentsObject;
    /// Of one flight, and between two pairs.
    float effectTime = 1, effectDelayTime = 0.3f;
    float effectMinScale = 1, effectMaxScale = 1;
    float effectRadius = 0;
    /// From straight down.
    float effectDegreeMin = 0, effectDegreeMax = 0;

    Ref<Object> gradationTransform;
    float gradationMinScale = 1, gradationMaxScale = 1, gradationTime = 1;

    RandomStream _random;
};

}  // namespace ww
