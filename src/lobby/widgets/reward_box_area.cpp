/*
 * Shows a gauge with its count and chests, and passes presses on. `RewardBoxCell` turns two flags
 * into one of three looks. `RewardBoxArea` animates the gauge and hands the index and position of
 * a pressed box to `OnPressedBox`, which a derived class supplies. Updating the cells is also left
 * to that class, through `_rewardCells`.
 */
#include "lobby/widgets/reward_box_area.h"

#include <algorithm>

#include "engine/motion/animator.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shine_effect.h"
#include "engine/ui/ui_tweens.h"

namespace ww {
namespace {

constexpr float kFillTime = 0.25f;

}  // namespace

WW_COMPONENT(RewardBoxCell);

void RewardBoxCell::Describe(Schema& schema) {
    schema.Field("image", _image);
    schema.Required("sprites", _sprites);
    schema.Field("button", _button);
    schema.Field("markText", _markText);
    schema.Field("checkMark", _checkMark);
    schema.Required("effectObjects", _effectObjects);
    schema.Field("shine", _shine);
    schema.Field("animator", _animator);
}

void RewardBoxCell::UpdateCell(bool isReached, bool isOpened) {
    // Opened wins over reached: reached and unopened is openable, neither is closed, and an opened
    // box looks opened whatever the first flag says.
    const bool isOpenable = isReached && !isOpened;
    // A closed box can be pressed as well, so `OnPressedBox` must expect boxes that are not
    // openable yet.
    _button->SetInteractable(!isOpened);
    _image->SetSprite(_sprites.at(isOpened ? 2 : isOpenable ? 1 : 0));
    _checkMark->SetActive(isOpened);
    for (const Ref<Object>& effect : _effectObjects) effect->SetActive(isOpenable);
    isOpenable ? _shine->Play() : _shine->Stop();
    _animator->SetBool("Openable", isOpenable);
}

void RewardBoxCell::SetMark(int mark) {
    _markText->SetText(std::to_string(mark));
}

void RewardBoxArea::Describe(Schema& schema) {
    schema.Field("countText", _countText);
    schema.Field("fill", _fill);
    schema.Required("rewardCells", _rewardCells);
    schema.Handler("OnPressedRewardBox", this, &RewardBoxArea::OnPressedRewardBox);
}

void RewardBoxArea::ShowProgress(std::string count, float fraction) {
    _countText->SetText(std::move(count));
    // A new value may arrive while the last one is still animating, and two tweens would fight
    // over the fill.
    KillTweens(*_fill);
    // A fraction of 1.3 fills the gauge to 1, while the count above is shown as it was passed.
    TweenFill(*_fill, std::clamp(fraction, 0.f, 1.f), kFillTime);
}

void RewardBoxArea::OnPressedRewardBox(int index) {
    OnPressedBox(index, _rewardCells.at(index)->GetRect().AnchoredPosition().x);
}

}  // namespace ww
