/*
 * Offers the quick generation and enforces its daily limits. Show and each press turn the day
 * before they read a counter, so that yesterday's uses do not count against today. A press for
 * energy pays out at once, while a press for a video does so only in the callback; both end in
 * GetReward, which generates, redraws the view and signals the change.
 */
#include "lobby/generator/quick_generate_popup_view.h"

#include <algorithm>

#include "backend/models/consumable_model.h"
#include "backend/models/daily_model.h"
#include "backend/models/purchase_model.h"
#include "backend/online/back_end_util_manager.h"
#include "backend/rules/item_generator_manager.h"
#include "backend/signals.h"
#include "engine/async/signal_bus.h"
#include "engine/scene/schema.h"
#include "engine/text/localized_text.h"
#include "lobby/daily/daily_manager.h"
#include "lobby/store/rewarded_video.h"
#include "lobby/widgets/quick_generate_scroll_view.h"

namespace ww {
namespace {

constexpr int kDailyLimit = 3, kPlatinumDailyLimit = 5;

}  // namespace

WW_COMPONENT(QuickGeneratePopupView);

void QuickGeneratePopupView::Describe(Schema& schema) {
    schema.Field("quickGenerateScrollView", quickGenerateScrollView);
    schema.Field("energyButton", _energyButton);
    schema.Field("adButton", _adButton);
    schema.Field("countText", countText);
    schema.Handler("Close", this, &QuickGeneratePopupView::Close);
    schema.Handler("OnPressedGenerateButton", this, &QuickGeneratePopupView::OnPressedGenerateButton);
}

void QuickGeneratePopupView::PreInit() {
    quickGenerateScrollView->PreInit();
    // The view starts closed, whatever state the scene gave it.
    Close();
}

void QuickGeneratePopupView::Show() {
    _dailyManager->TurnDay();
    Self().SetActive(true);
    quickGenerateScrollView->Init(_generator->GetQuickGenerateValue());
    UpdateData();
}

void QuickGeneratePopupView::UpdateData() {
    countText->SetArgument("value", EnergyGenerationsLeft());
    CheckActive();
}

bool QuickGeneratePopupView::CheckActive() {
    // The buttons' own flags are read back, because the generator's popup asks this while the view
    // is closed as well.
    _energyButton->SetActive(EnergyGenerationsLeft() > 0);
    _adButton->SetActive(IsVideoLeft());
    return _energyButton->ActiveSelf() || _adButton->ActiveSelf();
}

void QuickGeneratePopupView::OnPressedGenerateButton(bool isAd) {
    _dailyManager->TurnDay();
    if (isAd) {
        if (!IsVideoLeft()) return _signals->Fire(SystemSignal{"system_Generate_Ad"});
        return WatchVideo(this, [this] { GetReward(true); });
    }
    // Energy is checked before the limit, so a player short of both is told about the energy.
    if (_consumable->energy.Value() < ItemGeneratorManager::kQuickGenerateEnergy)
        return _signals->Fire(SystemSignal{"system_NotEnoughEnergy"});
    if (EnergyGenerationsLeft() == 0) return _signals->Fire(SystemSignal{"system_Generate_Energy"});
    GetReward(false);
}

// Checks no limit itself; OnPressedGenerateButton has done so before either call. UpdateData has
// to follow the generation, as it reads the counters again.
void QuickGeneratePopupView::GetReward(bool isAd) {
    // The video may have run past midnight.
    _dailyManager->TurnDay();
    _generator->QuickGenerate(isAd);
    UpdateData();
    _signals->Fire<QuickGenerateSignal>();
}

int QuickGeneratePopupView::EnergyGenerationsLeft() const {
    const bool hasPass = _purchase->IsActive(_clock->GetServerUtcTime(), PassEnum::Platinum);
    // The floor matters when a pass runs out during the day: after five generations the limit
    // falls back to 3, and 3 - 5 would show -2.
    return std::max((hasPass ? kPlatinumDailyLimit : kDailyLimit) - _daily->dailyQuickGenerateCount.Value(), 0);
}

bool QuickGeneratePopupView::IsVideoLeft() const {
    return _daily->dailyQuickAdGenerateCount.Value() < 1;
}

}  // namespace ww
