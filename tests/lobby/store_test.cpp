#include "backend/models/consumable_model.h"
#include "backend/models/daily_model.h"
#include "backend/models/equipment_model.h"
#include "backend/models/player_model.h"
#include "backend/models/purchase_model.h"
#include "data/config/level_data.h"
#include "data/config/remote_config.h"
#include "data/setting/store_setting.h"
#include "engine/device/preferences.h"
#include "engine/text/localized_text.h"
#include "lobby/store/gacha_cell.h"
#include "lobby/store/products.h"
#include "lobby/system/loading_view.h"
#include "services/client/back_end_client.h"
#include "services/platform/local_purchases.h"
#include "support/game_test.h"

namespace ww {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// What the player holds of everything that the store sells or takes.
struct Holdings {
    int gold = 0, dia = 0, scrolls = 0, pieces = 0, energy = 0;

    friend Holdings operator-(const Holdings& a, const Holdings& b) {
        return {a.gold - b.gold, a.dia - b.dia, a.scrolls - b.scrolls, a.pieces - b.pieces, a.energy - b.energy};
    }
    friend bool operator==(const Holdings&, const Holdings&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Holdings& h) {
        return out << fmt::format("gold {} dia {} scrolls {} pieces {} energy {}", h.gold, h.dia, h.scrolls, h.pieces,
                                  h.energy);
    }
};

class StoreTest : public GameTest {
protected:
    StoreTest() {
        SignIn();
        AtTopLevel();
        Get<ConsumableModel>().gold = 10'000;
        Get<ConsumableModel>().dia = 1'000;
        EnterLobby();
        // One scroll offer, in the first cell, for a round price.
        Get<DailyModel>().dailyShopItemList.at(0) = {.itemId = "item_scroll_0", .count = 2, .basePrice = 500};
        Save();
    }

    Holdings Held() {
        const EquipmentScroll* scrolls = Get<ConsumableModel>().equipmentScrollDic.Find("item_scroll_0");
        return {Get<ConsumableModel>().gold.Value(), Get<ConsumableModel>().dia.Value(), scrolls ? scrolls->count : 0,
                static_cast<int>(Get<EquipmentModel>().equipmentList.size()), Get<ConsumableModel>().energy.Value()};
    }
    void Reload() {
        Settle();
        Restart();
        EnterLobby();
        Settle();
    }
    void OpenStore() {
        Tap("TabStrip/Store");
        Wait(0.5f);
    }
};

/// A paying action of the store, and what one of it changes.
struct Offer {
    const char* name;
    /// Where the offer is: the store tab when there is none.
    const char* opener;
    const char* button;
    Holdings change;
    /// Leaves the player one short of the price.
    std::function<void(ConsumableModel&)> impoverish;
};

enum class Trouble { None, TooPoor, DoublePress, SlowWrite, FailedWrite };

struct Case {
    Offer offer;
    Trouble trouble;
};

class StorePayment : public StoreTest, public testing::WithParamInterface<Case> {};

const Offer kOffers[] = {
    {"DailyShop",
     nullptr,
     "DailyShop/Offer[0]",
     {.gold = -1000, .scrolls = 2},
     [](ConsumableModel& held) { held.gold = 999; }},
    {"Gold", nullptr, "GoldOffers/Gold[1]", {.dia = -90}, [](ConsumableModel& held) { held.dia = 89; }},
    {"Draw", nullptr, "Gacha/One", {.dia = -300, .pieces = 1}, [](ConsumableModel& held) { held.dia = 299; }},
    {"Energy",
     "CurrencyBar/Energy",
     "EnergyPurchasePopup/Dia/Buy",
     {.dia = -100, .energy = 15},
     [](ConsumableModel& held) { held.dia = 99; }},
};

std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (const Offer& offer : kOffers)
        for (const Trouble trouble :
             {Trouble::None, Trouble::TooPoor, Trouble::DoublePress, Trouble::SlowWrite, Trouble::FailedWrite})
            cases.push_back({offer, trouble});
    return cases;
}

TEST_P(StorePayment, GivesTheGoodsAndTakesThePriceOnceOrDoesNeither) {
    const auto [offer, trouble] = GetParam();
    if (trouble == Trouble::TooPoor) offer.impoverish(Get<ConsumableModel>());
    Save();
    offer.opener ? Tap(offer.opener) : Tap("TabStrip/Store");
    // Until the popup or the tab stands still.
    Wait(1);
    const Holdings before = Held();
    Holdings expected = trouble == Trouble::TooPoor || trouble == Trouble::FailedWrite ? Holdings{} : offer.change;
    // A gold offer pays what the generator makes in its number of minutes.
    if (std::string_view(offer.name) == "Gold" && expected != Holdings{})
        expected.gold = RemoteConfig::GetGenerateItem(GenerateRewardType::Gold, Get<StoreSetting>().goldMultiply.at(1));

    if (trouble == Trouble::SlowWrite) Get<BackEndClient>().SetLatency(3);
    if (trouble == Trouble::FailedWrite) Operator().FailCall(BackEndOperation::Transaction, 500);
    const Vec2 button = Find(offer.button).Position();
    Tap(offer.button);
    if (trouble == Trouble::DoublePress || trouble == Trouble::SlowWrite) TapAt(button);
    if (trouble == Trouble::SlowWrite) {
        Wait(1);
        TapAt(button);
    }
    Settle();
    if (trouble == Trouble::FailedWrite) {
        EXPECT_FALSE(Get<LoadingView>().IsLoading());
    }
    Reload();
    EXPECT_EQ(Held() - before, expected);
}

std::string NameOf(const Case& c) {
    constexpr const char* kTroubles[] = {"Paid", "TooPoor", "DoublePress", "SlowWrite", "FailedWrite"};
    return std::string(c.offer.name) + kTroubles[static_cast<int>(c.trouble)];
}

void PrintTo(const Case& c, std::ostream* out) {
    *out << NameOf(c);
}

std::string CaseName(const testing::TestParamInfo<Case>& info) {
    return NameOf(info.param);
}

INSTANTIATE_TEST_SUITE_P(Each, StorePayment, testing::ValuesIn(AllCases()), CaseName);

TEST(StoreCountdowns, EndAtTheNextPeriod) {
    struct Case {
        PackagePeriod period;
        DateTime now, reset;
    };
    const Case cases[] = {
        {PackagePeriod::Daily, {2030, 5, 19, 23, 59}, {2030, 5, 20}},
        {PackagePeriod::Weekly, {2030, 5, 19, 12}, {2030, 5, 20}},  // a Sunday
        {PackagePeriod::Weekly, {2030, 5, 20}, {2030, 5, 27}},      // a Monday
        {PackagePeriod::Monthly, {2030, 12, 31, 23}, {2031, 1, 1}},
    };
    for (const auto& [period, now, reset] : cases) EXPECT_EQ(Products::NextReset(period, now), reset) << now.ToIso();
}

TEST_F(StoreTest, TheDailyShopSellsOnlyEquipmentAndScrolls) {
    Get<DailyModel>().dailyShopItemList.at(0) = {.itemId = "item_random_scroll_0", .count = 1, .basePrice = 10};
    Save();
    OpenStore();
    const Holdings before = Held();
    Tap("DailyShop/Offer[0]");
    EXPECT_THAT(Errors::Take(), SizeIs(1));
    EXPECT_FALSE(Get<DailyModel>().dailyShopItemList.at(0).isSold);
    Reload();
    EXPECT_EQ(Held() - before, Holdings{});
}

TEST_F(StoreTest, APackWhoseGoodsWereNotSavedIsPaidAtTheNextStartAndOnlyThen) {
    const int packDia = Get<StoreSetting>().storeInfoDic.At("qv_dia_0").itemInfos.ValueOr("item_dia");
    OpenStore();
    const int dia = Held().dia;
    Operator().FailCall(BackEndOperation::Transaction, 500);
    Tap("DiaPacks/Dia[0]");
    Tap("Purchase/Confirm");
    WaitForPopup("NetworkErrorPopup");
    EXPECT_THAT(LocalPurchases::Unconfirmed(), SizeIs(1));

    Reload();
    EXPECT_EQ(Held().dia, dia + packDia);
    EXPECT_THAT(LocalPurchases::Unconfirmed(), IsEmpty());
    Reload();
    EXPECT_EQ(Held().dia, dia + packDia);
}

TEST_F(StoreTest, AFailureSaysWhatBecameOfThePurchaseAndTheReloadAgrees) {
    using Op = BackEndOperation;
    const int packDia = Get<StoreSetting>().storeInfoDic.At("qv_dia_0").itemInfos.ValueOr("item_dia");
    const auto buyGold = [&] { Tap("GoldOffers/Gold[1]"); };
    const auto draw = [&] { Tap("Gacha/One"); };
    const auto buyPack = [&] {
        Tap("DiaPacks/Dia[0]");
        Tap("Purchase/Confirm");
    };
    struct Case {
        const char* name;
        std::function<void()> buy;
        Op failing;
        int status;
        /// The message, if any, and the sentence of the network-error popup, if it opens.
        std::vector<std::string> told;
        const char* popup;
        Holdings change;
    };
    const Case cases[] = {
        {"gold, refused", buyGold, Op::Transaction, 500, {"system_RequestRefused"}, "Change", {}},
        {"gold, refused as bad", buyGold, Op::Transaction, 400, {"system_RequestRefused"}, "Change", {}},
        {"gold, unanswered", buyGold, Op::Transaction, 0, {"system_NetworkError"}, "Change", {}},
        {"a draw, refused", draw, Op::Draw, 500, {"system_SeverError"}, nullptr, {}},
        {"a draw, unanswered", draw, Op::Draw, 0, {"system_NetworkError"}, nullptr, {}},
        {"a draw's save, refused", draw, Op::Transaction, 500, {}, "Draw", {}},
        {"a pack's save, refused",
         buyPack,
         Op::Transaction,
         500,
         {"system_PurchaseKept"},
         "Purchase",
         {.dia = packDia}},
        {"a pack's save, unanswered",
         buyPack,
         Op::Transaction,
         0,
         {"system_PurchaseKept"},
         "Purchase",
         {.dia = packDia}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        OpenStore();
        const Holdings before = Held();
        Operator().FailCall(test.failing, test.status);
        TakeMessages();
        test.buy();
        Settle();
        Wait(0.5f);
        EXPECT_EQ(TakeMessages(), test.told);
        if (test.popup) {
            WaitForPopup("NetworkErrorPopup");
            EXPECT_EQ(Find<LocalizedText>("NetworkErrorPopup/Message").Key().entry,
                      std::string("NetworkErrorPopup_") + test.popup);
        } else {
            EXPECT_THAT(OpenPopups(), IsEmpty());
        }
        Reload();
        EXPECT_EQ(Held() - before, test.change);
        // The goods that the reload delivered.
        if (TryFind("RewardPopup/Panel")) Back();
    }
}

TEST_F(StoreTest, AnUnknownProductGrantsNothingAndStaysOwed) {
    Preferences::SetString("UnconfirmedPurchases", R"([{"id": "test-9", "product": "qv_gone", "revenue": 1}])");
    const Holdings before = Held();
    Reload();
    EXPECT_EQ(Held() - before, Holdings{});
    EXPECT_THAT(LocalPurchases::Unconfirmed(), SizeIs(1));
}

TEST_F(StoreTest, FreeDiamondsAreSavedWithTheirCounterOrNotAtAll) {
    OpenStore();
    Operator().FailCall(BackEndOperation::Transaction, 500);
    Tap("DailyShop/FreeDia");
    WaitForPopup("NetworkErrorPopup");
    EXPECT_FALSE(Get<LoadingView>().IsLoading());
    const Holdings before = Held();
    Reload();
    EXPECT_EQ(Get<DailyModel>().dailyDiaCount.Value(), 0);
    EXPECT_EQ(before.dia - Held().dia, 20);

    OpenStore();
    Tap("DailyShop/FreeDia");
    Reload();
    EXPECT_EQ(Get<DailyModel>().dailyDiaCount.Value(), 1);
    EXPECT_EQ(Held().dia, before.dia);
}

TEST_F(StoreTest, ADrawOfSomethingUnknownTakesNothing) {
    Operator().PublishCard("Equipment", {{"item_Weapon_99_0", 1}, {"", 1}});
    Reload();
    OpenStore();
    const Holdings before = Held();
    const int draws = Get<PurchaseModel>().gachaCount;
    TakeMessages();
    Tap("Gacha/One");
    Settle();
    EXPECT_THAT(TakeMessages(), ElementsAre("system_DrawError"));
    EXPECT_EQ(Held() - before, Holdings{});
    EXPECT_EQ(Get<PurchaseModel>().gachaCount, draws);

    // The day's video draw is not used up by a draw that failed.
    Tap("Gacha/Video");
    Tap("PlatformSheets/Video/Close");
    Settle();
    EXPECT_EQ(Get<DailyModel>().dailyAdGachaCount.Value(), 0);
    Reload();
    EXPECT_EQ(Held() - before, Holdings{});
    EXPECT_EQ(Get<DailyModel>().dailyAdGachaCount.Value(), 0);
}

TEST_F(StoreTest, APassPaysItsDailyDiamondsOnceHoweverOftenTheBackKeyIsPressed) {
    Tap("BattleTab/Pass");
    Tap("PassPopup/Gold/Buy");
    Tap("Purchase/Confirm");
    WaitFor("RewardPopup/Panel");
    Back();
    WaitForPopup("PassAttendancePopup");
    Settle();
    const int dia = Held().dia;
    Back();
    Back();
    Settle();
    Reload();
    EXPECT_EQ(Held().dia, dia + 100);
}

TEST_F(StoreTest, APackageBoughtPastItsLimitStaysSoldOut) {
    Get<PurchaseModel>().packageBuyCount.Set("qv_daily_1", 9);
    Save();
    Tap("BattleTab/Packs");
    WaitForPopup("PackagePopup");
    EXPECT_TRUE(TryFind("PackagePopup/Package[1]/Dimming"));
    EXPECT_FALSE(TryFind("PackagePopup/Package[2]/Dimming"));
}

}  // namespace
}  // namespace ww
