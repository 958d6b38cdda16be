#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/ui_component.h"

namespace ww {

class Animator;
class Button;
class Image;
class ShineEffect;
class Text;

/// A chest on a gauge. Its template is "lobby/reward_boxes:Box".
class RewardBoxCell final : public UiComponent {
public:
    void Describe(Schema& schema) override;

    void UpdateCell(bool isReached, bool isOpened);
    /// The number under it.
    void SetMark(int mark);

private:
    Ref<Image> _image;
    /// Closed, openable and opened.
    std::vector<Sprite> _sprites;
    Ref<Button> _button;
    Ref<Text> _markText;
    Ref<Object> _checkMark;
    std::vector<Ref<Object>> _effectObjects;
    Ref<ShineEffect> _shine;
    Ref<Animator> _animator;
};

/// A count, its gauge, and the chests that open along it. Its template is "lobby/reward_boxes:Area".
class RewardBoxArea : public Component {
public:
    void Describe(Schema& schema) override;

protected:
    void ShowProgress(std::string count, float fraction);
    /// `x` is the box's anchored position.
    virtual void OnPressedBox(int index, float x) = 0;

    std::vector<Ref<RewardBoxCell>> _rewardCells;

private:
    void OnPressedRewardBox(int index);

    Ref<Text> _countText;
    Ref<Image> _fill;
};

}  // namespace ww
