#pragma once

#include <vector>

#include "foundation/popups/popup_base2.h"

namespace ww {

class BackEndUtilManager;
class DailyManager;
class Image;
class ItemGeneratorManager;
class PlayerModel;
class PurchaseModel;
class QuickGeneratePopupView;
class QuickGenerateScrollView;
class Text;

/// Shows the generator's fill, the largest amount first, in the item list of its object.
class ItemGeneratorScrollView final : public Component {
public:
    void PreInit();
    void Init();

private:
    Inject<PlayerModel> _player;

    Ref<QuickGenerateScrollView> _list;
};

/// What the generator holds, and the buttons that claim it or hurry it. The fill is only brought up to date while this
/// is open: on opening, and at every ten-minute mark of its clock.
class ItemGeneratorPopup final : public PopupBase2 {
public:
    void Describe(Schema& schema) override;
    void PreInit(RectTransform& popupCanvasTrs, float dimmingTime) override;
    void ShowWill() override;
    void ShowDone() override;
    void HideWill() override;
    void OnPressedBackKey() override;

    void OnPressedReceiveButton();
    /// Also works before the popup has opened.
    void OnPressedQuickCreate();

private:
    /// Redraws everything, and sets the clock going from the server's time.
    void UpdateContents();
    void ShowFill();
    void QuickCreateButtonDimmingCheck();
    /// The empty text shows and the claim button greys; it still answers a press, with the reason.
    void ShowEmpty(bool isEmpty);
    Routine RunClock();
    /// The whole seconds since the last claim, up to those of a full generator.
    int FillSeconds() const;
    void ShowClock(int seconds);

    Ref<QuickGeneratePopupView> quickCreatePopupView;
    /// These four are by variant: without the platinum pass, and with it.
    std::vector<Ref<Object>> type;
    std::vector<Ref<ItemGeneratorScrollView>> itemGeneratorScrollView;
    std::vector<Ref<Text>> goldText, expText;
    Ref<Text> cumulationTimeText;
    Ref<Object> quickCreateButton, maxObject, emptyText;
    Ref<Image> receiveButtonImage;

    Inject<ItemGeneratorManager> _generator;
    Inject<PlayerModel> _player;
    Inject<PurchaseModel> _purchase;
    Inject<BackEndUtilManager> _clock;
    Inject<DailyManager> _dailyManager;

    /// The clock's minute, 10 to 60, from which the next refresh is due.
    int refreshTimeSave = 0;
    /// Until this opening's refresh, a claim would pay an old fill and lose the hours since.
    bool _isRefreshed = false;
    RoutineHandle _clockRoutine;
};

}  // namespace ww
