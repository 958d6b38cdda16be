/*
 * Draws the attendance calendar and hands the player's presses to `DailyManager`, which changes
 * the models and writes them. The cells are made once in `PreInit`, and both showing the popup and
 * claiming redraw them from `attendCount` and `canAttend`. Box presses arrive as a signal and end
 * either in a toast or in a claim.
 */
#include "lobby/daily/daily_attendance_popup.h"

#include <algorithm>

#include "backend/models/player_model.h"
#include "backend/models/purchase_model.h"
#include "backend/online/back_end_util_manager.h"
#include "backend/signals.h"
#include "data/config/local_config.h"
#include "data/config/remote_config.h"
#include "data/media/sound_manager.h"
#include "engine/scene/schema.h"
#include "lobby/daily/attendance_cells.h"
#include "lobby/daily/daily_manager.h"
#include "lobby/store/pass_attendance_popup.h"
#include "lobby/widgets/item_toast_popup.h"

namespace ww {
namespace {

constexpr int kSpecialDayInterval = 5;

}  // namespace

WW_COMPONENT(DailyAttendancePopup);

void DailyAttendancePopup::Describe(Schema& schema) {
    PopupBase2::Describe(schema);
    schema.Field("cell", _cellPrefab);
    schema.Field("grid", _grid);
    schema.Field("claimButton", _claimButton);
    schema.Field("claimedNote", _claimedNote);
    schema.Field("attendanceRewardArea", _attendanceRewardArea);
    schema.Field("toastPopup", _toastPopup);
    schema.Handler("OnPressedClaim", this, &DailyAttendancePopup::OnPressedClaim);
}

void DailyAttendancePopup::PreInit(RectTransform& popupCanvasTrs, float dimmingTime) {
    PopupBase2::PreInit(popupCanvasTrs, dimmingTime);
    // Cells are kept in calendar order, so a cell's place in the vector is its day minus one.
    for (int day = 0; day < LocalConfig::AttendanceDays; ++day)
        _attendanceCells.emplace_back(&_cellPrefab.Instantiate<DailyAttendanceCell>(_grid));
    _signalBus->Subscribe<OnPressedAttendRewardCellSignal>(this, &DailyAttendancePopup::ClaimAccReward);
}

void DailyAttendancePopup::ShowWill() {
    PopupBase2::ShowWill();
    Self().SetActive(true);
    _toastPopup->Close();
    UpdateAttendanceCells();
}

void DailyAttendancePopup::HideWill() {
    PopupBase2::HideWill();
    const DateTime now = _clock->GetServerUtcTime();
    const auto isDue = [&](PassEnum pass) {
        return _purchase->IsActive(now, pass) && _purchase->IsCanAttendance(now, pass);
    };
    // However many passes are due, one popup is opened. All are judged by the same `now`.
    if (std::ranges::any_of(EnumValues<PassEnum>(), isDue)) _popupManager->ShowPopup<PassAttendancePopup>().SetData();
}

// `attendCount` runs on over the rounds, so a remainder of 0 has two meanings. With a calendar of
// 7 days and a count of 7, this gives 7 while today's claim is taken, and 0 once the next is open.
// A count of 0 gives 0 in both cases.
int DailyAttendancePopup::ClaimedDays() const {
    const int days = _player->attendCount % LocalConfig::AttendanceDays;
    return days == 0 && _player->attendCount > 0 && !canAttend ? LocalConfig::AttendanceDays : days;
}

void DailyAttendancePopup::UpdateAttendanceCells() {
    _claimButton->SetActive(canAttend);
    _claimedNote->SetActive(!canAttend);
    const int claimed = ClaimedDays();
    for (int index = 0; index < LocalConfig::AttendanceDays; ++index) {
        const int day = index + 1;
        // With 3 days claimed, indexes 0 to 2 are completed and index 3 is today's, but only while
        // the claim is open.
        const DailyCellState state = index < claimed                 ? DailyCellState::Completed
                                     : index == claimed && canAttend ? DailyCellState::Today
                                                                     : DailyCellState::NotCompleted;
        _attendanceCells[index]->UpdateCell(
            day % kSpecialDayInterval == 0 ? DailyCellType::SpecialDay : DailyCellType::Normal, state, day,
            RemoteConfig::Get().AttendRewardList.at(index));
    }
    _attendanceRewardArea->UpdateGauge();
}

void DailyAttendancePopup::OnPressedClaim() {
    // `ClaimedDays` has to be read while `canAttend` is still true: it is then the zero-based cell
    // of today, also when a new round begins.
    _dailyManager->AddAttendance(ClaimedDays());
    canAttend = _dailyManager->CheckCanReceive();
    UpdateAttendanceCells();
    SoundManager::Instance()->Play("UI/Reward", SoundType::UI);
}

void DailyAttendancePopup::ClaimAccReward(const OnPressedAttendRewardCellSignal& signal) {
    if (!signal.isClaim) return _toastPopup->Show(signal.x, _dailyManager->AccRewardText(signal.index));
    _dailyManager->ClaimAccReward(signal.index);
    _attendanceRewardArea->UpdateGauge();
}

}  // namespace ww
