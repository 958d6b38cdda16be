/*
 * Draws the days of the attendance calendar and the gauge with its reward boxes. A day cell is
 * told its state by the caller and remembers the last one, only to animate a change. The reward
 * area takes its numbers from the player's attendance count and the days that DailyManager sets
 * for the boxes, and passes a press on as a signal without granting anything itself.
 */
#include "lobby/daily/attendance_cells.h"

#include "backend/models/player_model.h"
#include "backend/signals.h"
#include "data/media/sprite_loader.h"
#include "data/setting/item_setting.h"
#include "engine/motion/animator.h"
#include "engine/scene/schema.h"
#include "engine/text/localized_text.h"
#include "engine/ui/image.h"
#include "lobby/daily/daily_manager.h"
#include "progression/widgets/item_generator_cell.h"

namespace ww {

WW_COMPONENT(DailyAttendanceCell);
WW_COMPONENT(AttendanceRewardArea);

void DailyAttendanceCell::Describe(Schema& schema) {
    schema.Field("itemCell", _itemCell);
    schema.Field("background", _background);
    schema.Required("backgroundSprites", _backgroundSprites);
    schema.Field("completedMark", _completedMark);
    schema.Field("dayText", _dayText);
    schema.Field("animator", _animator);
}

void DailyAttendanceCell::UpdateCell(DailyCellType cellType, DailyCellState cellState, int day,
                                     std::string_view reward) {
    if (!IsDefined(cellType)) Fail("cellType: {} is no kind of day", ToString(cellType));
    if (!IsDefined(cellState)) Fail("cellState: {} is no state of a day", ToString(cellState));
    // at(0) throws if the reward text yields no item, so each day must have at least one.
    const auto [itemId, count] = RogueLikeUtil::GetItemList(reward).at(0);
    _itemCell->PreInitCell(*_spriteLoader);
    _itemCell->UpdateCell(_itemSetting->GetItemData(itemId), count);
    _dayText->SetArgument("day", day);

    const bool isToday = cellState == DailyCellState::Today;
    // Today wins over the kind of day: a special day shows sprite 1 while it is today and sprite 2
    // otherwise.
    _background->SetSprite(_backgroundSprites.at(isToday ? 1 : cellType == DailyCellType::SpecialDay ? 2 : 0));
    _completedMark->SetActive(cellState == DailyCellState::Completed);
    _animator->SetBool("Today", isToday);
    // The first update has no former state, so it compares the new one with itself and plays
    // nothing. Later, Today to Completed triggers "Claimed", and NotCompleted to Today triggers
    // "Changed".
    if (std::exchange(_lastState, cellState).value_or(cellState) != cellState)
        _animator->SetTrigger(cellState == DailyCellState::Completed ? "Claimed" : "Changed");
}

void AttendanceRewardArea::UpdateGauge() {
    const int boxes = static_cast<int>(_rewardCells.size());
    // Index -1 gives the day on which the page begins. On a page from 28 to 56, a count of 35
    // fills 7 of 28 days, or 0.25. The two ends must differ, as their distance is the divisor.
    const int pageStart = _dailyManager->AccRewardDay(-1), pageEnd = _dailyManager->AccRewardDay(boxes - 1);
    ShowProgress(std::to_string(_player->attendCount),
                 static_cast<float>(_player->attendCount - pageStart) / static_cast<float>(pageEnd - pageStart));
    for (int box = 0; box < boxes; ++box) {
        _rewardCells[box]->SetMark(_dailyManager->AccRewardDay(box));
        // The rewarded list needs an entry for every box, or at() throws.
        _rewardCells[box]->UpdateCell(IsReached(box), _player->attendRewardedList.at(box));
    }
}

void AttendanceRewardArea::OnPressedBox(int index, float x) {
    // Boxes not yet reached send the signal too; the flag lets the listener tell them apart.
    _signals->Fire(OnPressedAttendRewardCellSignal{index, x, IsReached(index)});
}

bool AttendanceRewardArea::IsReached(int index) const {
    return _player->attendCount >= _dailyManager->AccRewardDay(index);
}

}  // namespace ww
