/*
 * Runs the tab strip and the back key. A tab change spans two frames: the chosen tab is activated
 * unseen, and a frame later it appears, the old one is released, and headers and currencies
 * follow. Until then the old index stays current and the newcomer is held apart, so that another
 * change can undo it. `PreInit` has to prepare the tabs before `ShowWill` opens the battle tab.
 */
#include "lobby/main/main_screen.h"

#include "data/config/global_value.h"
#include "engine/device/input.h"
#include "engine/motion/animator.h"
#include "engine/scene/schema.h"
#include "foundation/popups/popup_base2.h"
#include "foundation/popups/popup_manager2.h"
#include "lobby/main/currency_bar.h"
#include "lobby/main/main_header.h"
#include "lobby/main/noti_manager.h"
#include "lobby/rewards/reward_popup.h"
#include "lobby/system/loading_view.h"

namespace ww {
namespace {

constexpr const char* kExitPopup = "GameExitPopup";

bool Is(int index, MainTapType tab) {
    return index == static_cast<int>(tab);
}

}  // namespace

WW_COMPONENT(MainScreen);

void MainScreen::Describe(Schema& schema) {
    ScreenBase::Describe(schema);
    schema.Required("tabs", _tabs);
    schema.Required("mainHeaders", _mainHeaders);
    schema.Field("headerAnimator", _headerAnimator);
    schema.Field("notiManager", _notiManager);
    schema.Field("currencyBar", _currencyBar);
    schema.Handler("ChangeTab", this, static_cast<void (MainScreen::*)(MainTapType)>(&MainScreen::ChangeTab));
}

void MainScreen::PreInit() {
    ScreenBase::PreInit();
    _notiManager->PreInit();
    for (const Ref<MainSceneTab>& tab : _tabs) {
        tab->PreInit();
        tab->Self().SetActive(false);
    }
    // Matches no tab, so the first change is not mistaken for a repeat of the current one.
    _curTabIndex = -1;
}

void MainScreen::ShowWill() {
    ScreenBase::ShowWill();
    ChangeTab(MainTapType::Battle);
}

void MainScreen::ChangeTab(int index) {
    if (!IsDefined(static_cast<MainTapType>(index))) Fail("index: there is no tab {}", index);
    StopAllRoutines();
    // Left active, it would catch presses unseen.
    if (const Ref<MainSceneTab> abandoned = std::exchange(_arrivingTab, nullptr)) abandoned->Release();
    // On Battle, choosing Store and then Battle before the frame has passed releases Store and
    // starts nothing, since Battle is still current.
    if (index != _curTabIndex) StartRoutine(ChangeTabRoutine(index));
}

Routine MainScreen::ChangeTabRoutine(int index) {
    _arrivingTab = _tabs.at(index);
    _arrivingTab->Init();
    co_await NextFrame();

    // The old tab stays up until this point, so there is no empty frame between the two. Clearing
    // the member first means that a later `ChangeTab` does not release a tab already shown.
    std::exchange(_arrivingTab, nullptr)->SetAlpha(1);
    if (_curTabIndex >= 0) _tabs[_curTabIndex]->Release();
    // Needs the old index to know which tab is being left, so `_curTabIndex` changes after it.
    UpdateHeaders(index);
    _curTabIndex = index;
    const CurrencyType first = Is(index, MainTapType::Ability) ? CurrencyType::AbilityPoint : CurrencyType::Energy;
    _currencyBar->SetCurrencyTypes({first, CurrencyType::Dia, CurrencyType::Gold});
}

void MainScreen::UpdateHeaders(int index) {
    const bool isFirst = _curTabIndex < 0;
    // The animator keeps its value for the first tab and on the way into or out of
    // InfinityAbility; the buttons below are restyled regardless.
    if (!isFirst && !Is(index, MainTapType::InfinityAbility) && !Is(_curTabIndex, MainTapType::InfinityAbility))
        _headerAnimator->SetInt("HeaderType", index);
    for (const Ref<MainHeader>& header : _mainHeaders) header->UpdateHeader(index);
}

void MainScreen::Update() {
    // Before the first tab the popups may not be registered yet. The wait overlay holds the key back as it does taps.
    if (_curTabIndex >= 0 && !GlobalValue::Get().IsClickProtectShow && !_loadingView->IsLoading() &&
        Input::Get().BackPressed())
        OnPressedBackKey();
}

void MainScreen::OnPressedBackKey() {
    PopupManager2& popups = *_popupManager2;
    // The first match wins. The reward popup closes before anything else, and InfinityAbility
    // leads back to Battle even while popups are listed. After that the last popup in the list
    // handles the key itself, and with none listed the exit popup is the fallback.
    if (_rewardPopup->IsShown())
        _rewardPopup->Hide();
    else if (Is(_curTabIndex, MainTapType::InfinityAbility))
        ChangeTab(MainTapType::Battle);
    else if (!popups.showingPopupList.empty())
        popups.GetPopup(popups.showingPopupList.back()).OnPressedBackKey();
    else if (popups.GetPopup(kExitPopup).Self().Active())
        popups.PopHidePopup();  // It is still opening.
    else
        popups.ShowPopup(kExitPopup);
}

}  // namespace ww
