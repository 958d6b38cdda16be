#pragma once

#include "engine/scene/prefab.h"
#include "foundation/popups/popup_base2.h"

namespace ww {

class AttendanceRewardArea;
class BackEndUtilManager;
class DailyAttendanceCell;
class DailyManager;
class ItemToastPopup;
class PlayerModel;
class PurchaseModel;
struct OnPressedAttendRewardCellSignal;

/// The calendar of daily gifts, which begins again after its last day. The rules are the `DailyManager`'s.
class DailyAttendancePopup final : public PopupBase2 {
public:
    void Describe(Schema& schema) override;
    void PreInit(RectTransform& popupCanvasTrs, float dimmingTime) override;
    void ShowWill() override;
    /// A pass whose reward is due follows.
    void HideWill() override;

    /// Today's claim is open. Whoever shows the popup says so.
    bool canAttend = false;

private:
    /// Of the present round of the calendar; a full one stands until the next day.
    int ClaimedDays() const;
    void UpdateAttendanceCells();
    void OnPressedClaim();
    void ClaimAccReward(const OnPressedAttendRewardCellSignal& signal);

    Prefab _cellPrefab;
    Ref<Object> _grid, _claimButton, _claimedNote;
    Ref<AttendanceRewardArea> _attendanceRewardArea;
    Ref<ItemToastPopup> _toastPopup;

    Inject<PlayerModel> _player;
    Inject<PurchaseModel> _purchase;
    Inject<BackEndUtilManager> _clock;
    Inject<DailyManager> _dailyManager;

    std::vector<Ref<DailyAttendanceCell>> _attendanceCells;
};

}  // namespace ww
