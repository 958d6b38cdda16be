#pragma once

#include "engine/scene/component.h"

namespace ww {

class ObjectPool;
class SpriteRenderer;

/// A marker between the hero and a danger. It moves with him, blinks three times and goes back to its pool.
class SpeedEnemyAlert : public Component {
public:
    void Describe(Schema& schema) override;
    void Init(Vec2 targetPos, ObjectPool& objPool);

private:
    Ref<SpriteRenderer> _mark;
};

}  // namespace ww
