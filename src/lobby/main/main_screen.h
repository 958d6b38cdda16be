#pragma once

#include "engine/async/container.h"
#include "foundation/screens/screen_base.h"
#include "lobby/main/main_scene_tab.h"

namespace ww {

class Animator;
class CurrencyBar;
class LoadingView;
class MainHeader;
class NotiManager;
class PopupManager2;
class RewardPopup;

/// Where the player is between battles: six tabs, one shown at a time. It also reads the back key for the whole scene.
class MainScreen final : public ScreenBase {
public:
    void Describe(Schema& schema) override;
    void PreInit() override;
    void ShowWill() override;
    void Update() override;
    void OnPressedBackKey() override;

    /// Takes a frame. A change that is still waiting for its frame is given up.
    void ChangeTab(int index);
    void ChangeTab(MainTapType tab) { ChangeTab(static_cast<int>(tab)); }
    /// -1 before the first tab is shown.
    int CurTabIndex() const { return _curTabIndex; }

private:
    Routine ChangeTabRoutine(int index);
    void UpdateHeaders(int index);

    /// By `MainTapType`.
    std::vector<Ref<MainSceneTab>> _tabs;
    std::vector<Ref<MainHeader>> _mainHeaders;
    Ref<Animator> _headerAnimator;
    Ref<NotiManager> _notiManager;
    Ref<CurrencyBar> _currencyBar;
    Inject<RewardPopup> _rewardPopup;
    Inject<LoadingView> _loadingView;
    Inject<PopupManager2> _popupManager2;

    int _curTabIndex = -1;
    /// Between its `Init` and its first visible frame.
    Ref<MainSceneTab> _arrivingTab;
};

}  // namespace ww
