/*
 * Visits the shop, the draw, the packs, the passes and the energy popup. Balances and counters are
 * written to the models between sign-in and the lobby, and the tours that need none go straight to
 * the lobby. A reward popup has to be tapped away before the tour can go on beneath it.
 */
#include "backend/models/consumable_model.h"
#include "backend/models/purchase_model.h"
#include "sim/tour.h"

namespace ww::sim {

WW_TOUR(Store) {
    tour.SignIn();
    tour.Get<ConsumableModel>().gold = 50'000;
    tour.EnterLobby();
    tour.Tap("TabStrip/Store");
    tour.Shot("store_tab", 1);
    for (const char* offer : {"GoldOffers/Gold", "DailyShop/FreeDia", "DailyShop/Offer[1]"}) {
        tour.Tap(offer);
        tour.Tap("RewardPopup/Panel");
    }
    tour.Drag("DailyShop/Offer[1]", {0, 600}, 1);
    tour.Shot("store_daily_shop", 2);
    tour.Tap("DiaPacks/Dia[4]");
    tour.Shot("purchase_sheet");
    tour.Tap("Purchase/Cancel");
    tour.Tap("StoreTab/Refund");
    tour.Shot("store_diamonds");
}

WW_TOUR(Draw) {
    tour.SignIn();
    tour.Get<ConsumableModel>().dia = 3000;
    tour.Get<PurchaseModel>().curEpicPickUpCount = 9;
    tour.EnterLobby();
    tour.Tap("TabStrip/Store");
    tour.Tap("Gacha/Odds");
    tour.Shot("draw_odds");
    tour.Tap("ProbabilityPopup/Close");
    tour.Tap("Gacha/Ten");
    tour.WaitForPopup("ShopGachaPopup");
    // These three shots follow one running animation, so their order and times belong together,
    // and Skip comes only after the last.
    tour.Shot("draw_shake", 0.72f);
    tour.Shot("draw_burst", 0.45f);
    tour.Shot("draw_reveal", 0.6f);
    tour.Tap("ShopGachaPopup/Skip");
    tour.Shot("draw_results", 2.5f);
}

WW_TOUR(Packages) {
    tour.EnterLobby();
    tour.Tap("BattleTab/Packs");
    tour.Shot("packages_daily");
    tour.Tap("PackagePopup/Monthly");
    tour.Tap("PackagePopup/Buy");
    tour.Tap("RewardPopup/Panel");
    tour.Shot("packages_monthly", 2);
}

WW_TOUR(Passes) {
    tour.EnterLobby();
    tour.Tap("BattleTab/Pass");
    tour.Tap("PassPopup/Gold/Buy");
    tour.Tap("Purchase/Confirm");
    tour.Tap("RewardPopup/Panel");
    tour.Shot("pass_reward", 2);
    // Taking the attendance reward opens a second reward popup, apart from the one for the
    // purchase.
    tour.Tap("PassAttendancePopup/Take");
    tour.Tap("RewardPopup/Panel");
    tour.Shot("passes", 2);
}

WW_TOUR(Energy) {
    tour.EnterLobby();
    tour.Tap("CurrencyBar/Energy");
    tour.Shot("energy");
}

}  // namespace ww::sim
