#pragma once

#include "engine/motion/ease.h"
#include "engine/scene/component.h"

namespace ww {

class Camera;

/// Applies the graphics preferences, and owns the one camera shake. Its wake loads the stored preferences, so it must
/// come after the `SoundManager`'s.
class GraphicManager final : public Component {
public:
    /// The last that woke; it outlives scenes.
    static Ref<GraphicManager> Instance();

    /// Replaces the running shake. `power` is in world units at full effect opacity; with none there is no shake.
    static void ShakeCamera(Camera& targetCamera, float duration = 0.25f, float power = 1, Ease ease = Ease::OutCirc);

    void Awake() override;
    void SettingOption();
};

}  // namespace ww
