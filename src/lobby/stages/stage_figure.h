#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/component.h"

namespace ww {

class SpriteRenderer;

/// A creature that paces to and fro on the stage's island.
class StageFigure final : public Component {
public:
    void Describe(Schema& schema) override;
    void OnEnable() override { _walk.Restart(); }
    void OnDisable() override { _walk.Pause(); }

    void StartWalking();
    /// Takes the look of an enemy of the main stages.
    void SetEnemy(int enemyID);

private:
    Ref<SpriteRenderer> _body;
    /// The far end of its walk, and the seconds of one way.
    Vec2 _turnAt{};
    float _walkTime = 0;
    Tween _walk;
};

}  // namespace ww
