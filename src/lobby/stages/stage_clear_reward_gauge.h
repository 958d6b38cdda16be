#pragma once

#include "engine/async/container.h"
#include "engine/scene/component.h"

namespace ww {

class Animator;
class Image;
class PlayerModel;
class ShineEffect;
class SignalBus;
class Text;

/// How much of the selected stage the player has survived, and the box that its clear opens.
class StageClearRewardGauge final : public Component {
public:
    void Describe(Schema& schema) override;

    void UpdateGauge(float value);
    /// Whether the reward can be taken; also tells the red dot.
    bool NotiCheck();

private:
    Ref<Image> _fill;
    Ref<Text> _text;
    Ref<ShineEffect> _shine;
    Ref<Animator> _animator;

    Inject<PlayerModel> _player;
    Inject<SignalBus> _signals;
};

}  // namespace ww
