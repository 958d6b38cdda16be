/*
 * Fills the two lists of the content popup: the rewards of a floor and the floors themselves.
 * PreInit sets the callbacks that fill the recycled cells, and must run before Init, which sets
 * the line count and refreshes. The selection lives in ContentStageScrollView and reaches the
 * visible floor cells by a signal, so moving it needs no refresh of the list.
 */
#include "lobby/content/content_lists.h"

#include <algorithm>

#include "backend/signals.h"
#include "data/media/sprite_loader.h"
#include "engine/async/signal_bus.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/bignum/big_double_extensions.h"

namespace ww {
namespace {

constexpr float kOverflowPadding = 4;
constexpr float kScrollTime = 0.2f;

}  // namespace

WW_COMPONENT(ContentRewardCell);
WW_COMPONENT(ContentRewardScrollView);
WW_COMPONENT(ContentStageCell);
WW_COMPONENT(ContentStageScrollView);

void ContentRewardCell::Describe(Schema& schema) {
    schema.Field("iconImage", _iconImage);
    schema.Field("countText", _countText);
}

void ContentRewardCell::UpdateCell(const std::string& itemId, int count) {
    _iconImage->SetSprite(_spriteLoader->GetItemIcon(itemId));
    _countText->SetText("x" + BigDoubleExtensions::IntToShortString(count));
}

void ContentRewardScrollView::PreInit() {
    ItemCallback = [this](RecyclingListViewItem& item, int line) {
        // The line is an index into _rewards, so the list and lineCount have to change together,
        // as Init does.
        const auto& [itemId, count] = _rewards.at(line);
        dynamic_cast<ContentRewardCell&>(item).UpdateCell(itemId, count);
    };
}

void ContentRewardScrollView::Init(const ContentStageInfo& stageInfo) {
    _rewards = RogueLikeUtil::GetItemList(stageInfo.rewardInfo);
    lineCount = static_cast<int>(_rewards.size());
    // The first refresh lays the cells out without padding, so that the content width can be
    // measured; padding left from the last floor would falsify it. The second applies the result.
    startPadding = 0;
    Refresh();
    const float spare = ViewportWidthOrHeight() - ScrollRect().Content().Width();
    // A viewport of 500 with 300 of content leaves 200, so the row starts at 100 and is centred.
    // Content that is wider starts at the small fixed padding.
    startPadding = spare >= 0 ? spare / 2 : kOverflowPadding;
    Refresh();
}

void ContentStageCell::Describe(Schema& schema) {
    schema.Field("stageText", _stageText);
    schema.Field("selectMark", _selectMark);
}

void ContentStageCell::PreInitCell() {
    // A list that grows prepares its old cells again.
    _signals->Unsubscribe<OnPressedContentStageButtonSignal>(this);
    // CurrentRow is read when the signal arrives, so a recycled cell compares the row it shows
    // now.
    _signals->Subscribe<OnPressedContentStageButtonSignal>(
        this, [this](const OnPressedContentStageButtonSignal& signal) { UpdateCell(signal.selectedIndex); });
}

void ContentStageCell::UpdateCell(int selectedIndex) {
    // Rows count from 0, the floors shown to the player from 1.
    _stageText->SetText(std::to_string(CurrentRow + 1));
    _selectMark->SetActive(CurrentRow == selectedIndex);
}

void ContentStageScrollView::PreInit() {
    PreInitCallback = [](RecyclingListViewItem& item) { dynamic_cast<ContentStageCell&>(item).PreInitCell(); };
    ItemCallback = [this](RecyclingListViewItem& item, int) {
        dynamic_cast<ContentStageCell&>(item).UpdateCell(_selectedIndex);
    };
}

void ContentStageScrollView::Init(int stageCount, int index) {
    // A scroll still running from Step would pull the list away from the row set below.
    KillTweens(ScrollRect());
    lineCount = stageCount;
    _selectedIndex = index;
    Refresh();
    ScrollToRow(index);
    _signals->Fire(OnPressedContentStageButtonSignal{index});
}

void ContentStageScrollView::Step(bool isNext) {
    // Going back from row 0 stays at 0, and going on from the last row stays there.
    _selectedIndex = std::clamp(_selectedIndex + (isNext ? 1 : -1), 0, lineCount - 1);
    KillTweens(ScrollRect());
    // The row position is turned round for the scroll target: 0.25 becomes 0.75.
    TweenScroll(ScrollRect(), 1 - GetRowScrollPosition(_selectedIndex), kScrollTime);
    _signals->Fire(OnPressedContentStageButtonSignal{_selectedIndex});
}

}  // namespace ww
