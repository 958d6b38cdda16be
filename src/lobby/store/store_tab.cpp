/*
 * Runs the store page: it prepares and refreshes the areas, shows the time left until the daily
 * shop changes, and carries out gacha draws. `PreInit` prepares the areas and subscribes to the
 * signals; `Init` then fills them with current data. A pressed draw travels as a signal to
 * `OnPressedGachaButton`, through the gacha manager, and on success to `Reveal`.
 */
#include "lobby/store/store_tab.h"

#include "backend/items/item_data_manager.h"
#include "backend/models/consumable_model.h"
#include "backend/models/daily_model.h"
#include "backend/online/back_end_log_manager.h"
#include "backend/online/back_end_util_manager.h"
#include "backend/rules/quest_manager.h"
#include "backend/tables/back_end_table_manager.h"
#include "data/config/names.h"
#include "engine/async/signal_bus.h"
#include "engine/scene/schema.h"
#include "engine/text/localized_text.h"
#include "engine/ui/scroll_view.h"
#include "foundation/popups/popup_manager2.h"
#include "lobby/daily/daily_manager.h"
#include "lobby/store/daily_shop_area.h"
#include "lobby/store/dia_area.h"
#include "lobby/store/gacha_cell.h"
#include "lobby/store/gacha_manager.h"
#include "lobby/store/gold_area.h"
#include "lobby/store/products.h"
#include "lobby/store/shop_gacha_popup.h"
#include "lobby/system/loading_view.h"
#include "lobby/system/system_popup.h"
#include "lobby/system/web_links.h"

namespace ww {

WW_COMPONENT(StoreTab);

void StoreTab::Describe(Schema& schema) {
    MainSceneTab::Describe(schema);
    schema.Required("gachaCells", _gachaCells);
    schema.Field("dailyShopArea", _dailyShopArea);
    schema.Field("goldArea", _goldArea);
    schema.Field("diaArea", _diaArea);
    schema.Field("scrollView", _scrollView);
    schema.Field("refreshTimeText", _refreshTimeText);
    schema.Handler("OnPressedWarningButton", this, &StoreTab::OnPressedWarningButton);
}

void StoreTab::PreInit() {
    MainSceneTab::PreInit();
    _dailyShopArea->PreInit();
    _goldArea->PreInit();
    for (const Ref<GachaCell>& cell : _gachaCells) cell->PreInit();
    // An empty list means that no shop has been filled yet. The new one is written right away, so
    // a reload finds the same slots.
    if (_daily->dailyShopItemList.empty()) {
        _dailyManager->RefillDailyShop();
        _tables->WriteColumns(TableNames::daily, {dailyParam::dailyShopItemList});
    }
    _signals->Subscribe<OnPressedGachaSignal>(this, &StoreTab::OnPressedGachaButton);
    // `StoreManager` fires this after a slot is bought, which redraws the area with its sold mark.
    _signals->Subscribe<UpdateDailyShopSignal>(this, [this] {
        _dailyShopArea->UpdateArea();
        ShowRefreshTime();
    });
}

void StoreTab::Init() {
    MainSceneTab::Init();
    for (const Ref<GachaCell>& cell : _gachaCells) cell->UpdateEpicCount();
    ShowRefreshTime();
    _scrollView->SetNormalizedPosition(1);
    _dailyShopArea->UpdateArea();
    _goldArea->UpdateArea();
    _diaArea->UpdateArea();
}

void StoreTab::ShowRefreshTime() {
    const DateTime now = _clock->GetServerUtcTime();
    // Past midnight, the new shop only waits for the day to be turned.
    const TimeSpan left = _quests->IsNewDay() ? TimeSpan() : Products::NextReset(PackagePeriod::Daily, now) - now;
    // Both numbers are padded to two digits: 5 hours and 7 minutes left give "05" and "07". A day
    // that waits to be turned gives "00" and "00".
    _refreshTimeText->SetArguments(
        {{"hour", fmt::format("{:02}", ToInt(left.TotalHours()))}, {"min", fmt::format("{:02}", left.Minutes())}});
}

void StoreTab::OnPressedGachaButton(const OnPressedGachaSignal& signal) {
    // The draws count toward today's quest.
    _dailyManager->TurnDay();
    // `kVideoDraw` is a marker in the count field, not a number of draws. It is replaced by 1 when
    // the draw is requested.
    const bool isVideo = signal.count == GachaCell::kVideoDraw;
    const int price = GachaCell::PriceOf(signal.count);
    // This return stands before the overlay is shown, so there is nothing to hide on it.
    if (_consumable->dia.Value() < price) return _signals->Fire(SystemSignal{SystemPopupName::Dia});

    _loadingView->Show();
    // The overlay is hidden on success and failure alike, and `Finally` stands ahead of `Reveal`
    // in the chain so that the result popup does not open beneath it.
    _gacha->TryGacha(std::string(ToString(signal.type)), isVideo ? 1 : signal.count, price)
        .Finally(this, [this] { _loadingView->Hide(); })
        .Then(this, &StoreTab::Reveal)
        .Catch(this, [this, isVideo] {
            // A failed video draw gives its use back to the day's counter. Draws for dia have no
            // such counter to restore here.
            if (isVideo) _items->AddDailyValue(DailyType::AdGacha, -1);
        });
}

void StoreTab::Reveal(const GachaResultSignal& result) {
    _log->Log_GachaLog(result.gachaResultList);
    _popups->ShowPopup<ShopGachaPopup>().SetData(result.gachaResultList);
}

void StoreTab::OnPressedWarningButton() {
    WebLinks::Open(WebLinks::Load().refundPolicy, *_signals);
}

}  // namespace ww
