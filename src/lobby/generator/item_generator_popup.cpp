/*
 * Shows the generator's fill and hourly rates, and runs the clock that keeps them current. Opening
 * has two stages: ShowWill draws the fill as it stands, then ShowDone brings it up to date,
 * unlocks the claim and starts the clock; HideWill takes both back. The opening, a claim and the
 * update signal all redraw through UpdateContents, which restarts the clock from the server's
 * time. While _isRefreshed is false, UpdateContents starts no clock and a claim is ignored.
 */
#include "lobby/generator/item_generator_popup.h"

#include <algorithm>
#include <utility>

#include "backend/models/player_model.h"
#include "backend/models/purchase_model.h"
#include "backend/online/back_end_util_manager.h"
#include "backend/rules/item_generator_manager.h"
#include "backend/signals.h"
#include "data/config/local_config.h"
#include "engine/async/signal_bus.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "foundation/bignum/big_double_extensions.h"
#include "foundation/utils/time_util.h"
#include "lobby/daily/daily_manager.h"
#include "lobby/generator/quick_generate_popup_view.h"
#include "lobby/widgets/quick_generate_scroll_view.h"

namespace ww {
namespace {

constexpr int kStep = ItemGeneratorManager::kStepMinutes;
constexpr int kFullSeconds = LocalConfig::MaxGenerateTime * 3600;

// Both labels get the same base amount. The pass's label writes the multiplier behind it and
// multiplies nothing itself.
void ShowRate(const std::vector<Ref<Text>>& labels, int perHour) {
    const std::string amount = BigDoubleExtensions::IntToShortString(perHour);
    labels.at(0)->SetText(amount + "/h");
    labels.at(1)->SetText(
        fmt::format("{}<color=#00FF04>x{}</color>/h", amount, LocalConfig::PlatinumPassGenerateMultiValue));
}

}  // namespace

WW_COMPONENT(ItemGeneratorScrollView);
WW_COMPONENT(ItemGeneratorPopup);

void ItemGeneratorScrollView::PreInit() {
    _list = Get<QuickGenerateScrollView>();
    _list->PreInit();
}

void ItemGeneratorScrollView::Init() {
    const ItemCounts& fill = _player->generatorItemDic;
    std::vector<std::string> itemIds = fill.Keys();
    // Largest first, and equal amounts keep the order of the keys. With a at 3, b at 0 and c at 7,
    // the list below receives c, then a.
    std::ranges::stable_sort(itemIds, std::greater(), [&](const std::string& itemId) { return fill.At(itemId); });
    ItemCounts shown;
    for (const std::string& itemId : itemIds)
        if (fill.At(itemId) > 0) shown.Add(itemId, fill.At(itemId));
    _list->Init(std::move(shown));
}

void ItemGeneratorPopup::Describe(Schema& schema) {
    PopupBase2::Describe(schema);
    schema.Field("quickCreatePopupView", quickCreatePopupView);
    schema.Required("type", type);
    schema.Required("itemGeneratorScrollView", itemGeneratorScrollView);
    schema.Required("goldText", goldText);
    schema.Required("expText", expText);
    schema.Field("cumulationTimeText", cumulationTimeText);
    schema.Field("quickCreateButton", quickCreateButton);
    schema.Field("maxObject", maxObject);
    schema.Field("emptyText", emptyText);
    schema.Required("receiveButtonImage", receiveButtonImage);
    schema.Handler("OnPressedReceiveButton", this, &ItemGeneratorPopup::OnPressedReceiveButton);
    schema.Handler("OnPressedQuickCreate", this, &ItemGeneratorPopup::OnPressedQuickCreate);
}

void ItemGeneratorPopup::PreInit(RectTransform& popupCanvasTrs, float dimmingTime) {
    PopupBase2::PreInit(popupCanvasTrs, dimmingTime);
    for (const Ref<ItemGeneratorScrollView>& list : itemGeneratorScrollView) list->PreInit();
    quickCreatePopupView->PreInit();
    _signalBus->Subscribe<GeneratorPopupEmptyCheckSignal>(
        this, [this](const GeneratorPopupEmptyCheckSignal& signal) { ShowEmpty(signal.active); });
    // This may arrive while the popup is closed: the contents are redrawn then, but no clock
    // starts.
    _signalBus->Subscribe<GeneratorPopupUpdateSignal>(this, &ItemGeneratorPopup::UpdateContents);
    _signalBus->Subscribe<QuickGenerateSignal>(this, &ItemGeneratorPopup::QuickCreateButtonDimmingCheck);
}

void ItemGeneratorPopup::ShowWill() {
    PopupBase2::ShowWill();
    // The quick generation's button follows today's limits.
    _dailyManager->TurnDay();
    QuickCreateButtonDimmingCheck();
    const bool hasPass = _purchase->IsActive(_clock->GetServerUtcTime(), PassEnum::Platinum);
    // ShowFill fills both variants, so the pass only decides which of them is active. The choice
    // is made at opening and holds until the next one.
    type.at(0)->SetActive(!hasPass);
    type.at(1)->SetActive(hasPass);
    // Less than one step of work counts as empty.
    ShowEmpty(_generator->GetRewardMinutes() < kStep);
    UpdateContents();
}

void ItemGeneratorPopup::ShowDone() {
    PopupBase2::ShowDone();
    refreshTimeSave = kStep;
    _generator->UpdateGeneratorItem();
    // Set after the fill is brought up to date, so that a claim cannot come first, and before
    // UpdateContents, which starts the clock only when this is true.
    _isRefreshed = true;
    UpdateContents();
}

void ItemGeneratorPopup::HideWill() {
    PopupBase2::HideWill();
    _isRefreshed = false;
    _clockRoutine.Stop();
    // Closed along with the popup, so that the next opening does not begin with it in front.
    quickCreatePopupView->Close();
}

void ItemGeneratorPopup::OnPressedBackKey() {
    // The back key closes one layer at a time: first the quick generation, then the popup.
    if (quickCreatePopupView->Self().Active())
        quickCreatePopupView->Close();
    else
        PopupBase2::OnPressedBackKey();
}

void ItemGeneratorPopup::OnPressedReceiveButton() {
    if (!_isRefreshed) return;
    _dailyManager->TurnDay();
    _generator->ReceiveItem();
    // After a claim the fill starts over, so the next refresh is due at the first mark again.
    refreshTimeSave = kStep;
    UpdateContents();
    _signalBus->Fire<NotiRefreshSignal>();
}

void ItemGeneratorPopup::OnPressedQuickCreate() {
    // CheckActive also sets the view's own buttons, so the view does not open when neither of them
    // can be offered.
    if (quickCreatePopupView->CheckActive()) quickCreatePopupView->Show();
}

void ItemGeneratorPopup::QuickCreateButtonDimmingCheck() {
    quickCreateButton->SetActive(quickCreatePopupView->CheckActive());
}

void ItemGeneratorPopup::ShowEmpty(bool isEmpty) {
    emptyText->SetActive(isEmpty);
    receiveButtonImage->grey = isEmpty ? 1 : 0;
}

void ItemGeneratorPopup::UpdateContents() {
    ShowFill();
    ShowClock(FillSeconds());
    // The old clock is stopped first, so that two never count side by side.
    _clockRoutine.Stop();
    if (_isRefreshed) _clockRoutine = StartRoutine(RunClock());
}

void ItemGeneratorPopup::ShowFill() {
    for (const Ref<ItemGeneratorScrollView>& list : itemGeneratorScrollView) list->Init();
    ShowRate(goldText, _generator->GetRewardCount(GenerateRewardType::Gold, 60, false));
    ShowRate(expText, _generator->GetRewardCount(GenerateRewardType::Exp, 60, false));
}

// Counts one second per wait and reads the server's time again only after a refresh, which
// corrects any drift. A full generator lies on a whole hour, so the tick that reaches it has
// minute 60; the mark cannot be above that, and a last refresh comes before the loop ends.
Routine ItemGeneratorPopup::RunClock() {
    for (int seconds = FillSeconds(); seconds < kFullSeconds;) {
        co_await Seconds(1);
        // The minute this tick may complete, 1 to 60. At 599 seconds it is 10, and the tick to 600
        // refreshes and moves the mark to 20. At 3599 it is 60, and 60 % 60 brings the mark back
        // to 10. Opened at 35:00 with the mark at 10, the clock refreshes at 36:00 and sets the
        // mark to 40.
        const int minute = seconds / 60 % 60 + 1;
        if (++seconds % 60 == 0 && minute >= refreshTimeSave) {
            refreshTimeSave = minute % 60 / kStep * kStep + kStep;
            _generator->UpdateGeneratorItem();
            ShowFill();
            seconds = FillSeconds();
        }
        ShowClock(seconds);
    }
}

int ItemGeneratorPopup::FillSeconds() const {
    const TimeSpan span = _clock->GetServerUtcTime() - _player->generatorReceivedTime;
    // A claim time ahead of the server's clock gives 0. The limit is applied while the value is
    // still a double, so a very long span is cut before it becomes an int.
    return ToInt(std::clamp<double>(span.TotalSeconds(), 0, kFullSeconds));
}

void ItemGeneratorPopup::ShowClock(int seconds) {
    cumulationTimeText->SetText(TimeUtil::SpanText(TimeSpan::FromSeconds(seconds)));
    maxObject->SetActive(seconds >= kFullSeconds);
}

}  // namespace ww
