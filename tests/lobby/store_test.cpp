/*
 * Buys from the store and checks that goods and price are saved together or not at all, and that a
 * paid purchase is delivered exactly once. StoreTest compares what the player holds before an
 * action with what is held after a restart. A purchase from the platform stays on the device as
 * unconfirmed until its goods are saved together with its id, and a later entry to the lobby
 * delivers what is still owed. KilledDelivery follows the same path through child processes that
 * are killed along the way.
 */
#include <csignal>
#include <set>

#include <sys/wait.h>
#include <unistd.h>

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
    // Scrolls counts item_scroll_0 alone, and pieces is the length of the equipment list, whatever
    // the pieces are.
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
    // The offer is written after the lobby has opened and then saved, so it survives the restart
    // on which the comparisons rest. Gold and diamonds cover the dearest offers: 1000 of 10,000
    // gold and 300 of 1,000 diamonds.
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
    // Lets pending saves finish, starts the game anew and waits again, since entering the lobby
    // may itself deliver owed purchases.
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
    // The difference after one purchase, price included. Members that are not named stay 0, so an
    // unexpected change elsewhere fails too.
    Holdings change;
    /// Leaves the player one short of the price.
    std::function<void(ConsumableModel&)> impoverish;
};

// The order matters: NameOf uses the value as an index into its own list of names, so a new entry
// must go into both at the same place.
enum class Trouble { None, TooPoor, DoublePress, SlowWrite, FailedWrite };

struct Case {
    Offer offer;
    Trouble trouble;
};

class StorePayment : public StoreTest, public testing::WithParamInterface<Case> {};

// A shop offer costs its base price for each item: two scrolls at 500 make 1000 gold, and 999 is
// one short.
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
    // Being too poor or failing to save must leave everything as it was, hence the empty
    // difference. That emptiness also keeps the gold yield below from being added where nothing
    // was bought.
    Holdings expected = trouble == Trouble::TooPoor || trouble == Trouble::FailedWrite ? Holdings{} : offer.change;
    // A gold offer pays what the generator makes in its number of minutes.
    if (std::string_view(offer.name) == "Gold" && expected != Holdings{})
        expected.gold = RemoteConfig::GetGenerateItem(GenerateRewardType::Gold, Get<StoreSetting>().goldMultiply.at(1));

    if (trouble == Trouble::SlowWrite) Get<BackEndClient>().SetLatency(3);
    if (trouble == Trouble::FailedWrite) Operator().FailCall(BackEndOperation::Transaction, 500);
    // The place is noted before the first tap. The repeated taps go to this point and do not look
    // the button up, which may be covered by then.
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

// Joins both names to something like GoldDoublePress. GoogleTest accepts letters, digits and
// underscores here and needs each name to be unique.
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
    // A moment exactly on the boundary counts for the new period: Monday 20 May at midnight leads
    // to the 27th, not to itself. Weeks turn on Monday, and the last day of December leads into
    // the next year.
    const Case cases[] = {
        {PackagePeriod::Daily, {2030, 5, 19, 23, 59}, {2030, 5, 20}},
        {PackagePeriod::Weekly, {2030, 5, 19, 12}, {2030, 5, 20}},  // a Sunday
        {PackagePeriod::Weekly, {2030, 5, 20}, {2030, 5, 27}},      // a Monday
        {PackagePeriod::Monthly, {2030, 12, 31, 23}, {2031, 1, 1}},
    };
    for (const auto& [period, now, reset] : cases) EXPECT_EQ(Products::NextReset(period, now), reset) << now.ToIso();
}

TEST_F(StoreTest, TheDailyShopSellsOnlyEquipmentAndScrolls) {
    // At 10 gold the offer is affordable, so the refusal comes from the kind of item. It leaves
    // one error and an unsold offer.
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
        // The ending of the popup's text key, as in NetworkErrorPopup_Change, or null where no
        // popup opens.
        const char* popup;
        Holdings change;
    };
    // A pack ends with its goods although the save failed, because it is already paid and the
    // reload delivers it. The others end unchanged. A draw can fail in two places: the draw itself
    // only gives a message, while the save after it opens the popup.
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

TEST_F(StoreTest, APaidGoodWhoseSaveWasNeverAnsweredIsNotGivenAgain) {
    struct Case {
        const char* product;
        /// Up to the platform's sheet.
        std::function<void()> order;
    };
    const Case cases[] = {
        {"qv_dia_0", [&] { OpenStore(), Tap("DiaPacks/Dia[0]"); }},
        {"qv_daily_1", [&] { Tap("BattleTab/Packs"), Tap("PackagePopup/Package[1]/Buy"); }},
        {"qv_pass_gold", [&] { Tap("BattleTab/Pass"), Tap("PassPopup/Gold/Buy"); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.product);
        const int packDia = Get<StoreSetting>().GetStoreCellInfoOrNull(test.product)->itemInfos.ValueOr("item_dia");
        // The cases share one player, so each is measured against the counts it starts with. The
        // list of ids is copied, because the restart reads the model again.
        const int dia = Held().dia;
        const int bought = Get<PurchaseModel>().totalPurchaseCountDic.ValueOr(test.product);
        const std::vector<std::string> delivered = Get<PurchaseModel>().deliveredPurchaseIds;
        test.order();
        // The service saves the goods, and the program ends before it hears so.
        Operator().SetLatency(std::chrono::seconds(5));
        Tap("Purchase/Confirm");
        // The restart comes without Settle, while the answer is held back: the goods are stored,
        // but the device still lists the purchase as unconfirmed.
        ASSERT_THAT(LocalPurchases::Unconfirmed(), SizeIs(1));
        Restart();
        Operator().SetLatency({});
        EnterLobby();
        Settle();

        // The next start must recognise the purchase as delivered: it is confirmed, and neither
        // the goods nor the count are added again.
        EXPECT_EQ(Held().dia, dia + packDia);
        EXPECT_EQ(Get<PurchaseModel>().totalPurchaseCountDic.ValueOr(test.product), bought + 1);
        EXPECT_THAT(Get<PurchaseModel>().deliveredPurchaseIds, SizeIs(delivered.size() + 1));
        EXPECT_THAT(LocalPurchases::Unconfirmed(), IsEmpty());
        EXPECT_THAT(OpenPopups(), IsEmpty());
    }
}

/// Kills this process once the service has served the first request that `matches`, before the game hears of it.
class KillOnceServed final : public BackEndWatcher {
public:
    using Match = std::function<bool(BackEndOperation operation, const Json& arguments)>;

    explicit KillOnceServed(Match matches) : _matches(std::move(matches)) {}

    // Answers 1 for a request to follow and 0 for the rest. Served kills without checking the
    // number, so it relies on not being called for 0.
    uint64_t Sent(BackEndOperation operation, const Json& arguments) override {
        return _matches(operation, arguments) ? 1 : 0;
    }
    void Serving(uint64_t, const BackEndRequest&) override {}
    // SIGKILL cannot be caught, so no destructor or exit handler gets to save or tidy up.
    void Served(uint64_t, const BackEndAnswer&) override { raise(SIGKILL); }
    void Answered(uint64_t, const BackEndAnswer&) override {}
    void ForgettingGuest() override {}

private:
    Match _matches;
};

/// Runs of the game in child processes over one save, each killed around the delivery of a paid pack.
class KilledDelivery : public GameTest {
protected:
    /// What the device still owes, and what the service holds as delivered, after a run.
    struct After {
        size_t owed = 0, delivered = 0;
    };
    /// A run, from the start of the program to its kill.
    struct Run {
        const char* name;
        std::function<void()> play;
        After after;
    };

    /// Plays in a child process, which is killed where `play` ends, and starts the next program over the save.
    void PlayAndKill(const Run& run) {
        // Nothing that this program opened may be shared with the child.
        Restart();
        // The child has a copy of this process, including the rest of the test run. Each way out
        // of its branch therefore ends the process, and exceptions are caught here so that none
        // carries the child on into the runner.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            try {
                run.play();
            } catch (const std::exception& error) {
                std::cerr << run.name << ": " << error.what() << std::endl;
                // _exit skips the exit handlers copied from the parent. Code 2 means an exception,
                // and 3 below means an error that was recorded.
                _exit(2);
            }
            const auto errors = Errors::Take();
            for (const std::string& error : errors) std::cerr << run.name << ": " << error << std::endl;
            if (!errors.empty()) _exit(3);
            raise(SIGKILL);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself with " << WEXITSTATUS(status);
        Restart();
        // The child's calendar went on without this program's.
        SkipTime(TimeSpan::FromMinutes(1));
        Operator().SetLatency({});
    }

    void EnterLobbyAndSettle() {
        EnterLobby();
        Settle();
        // Owed packs delivered at the entry show their popup, which would cover the tabs. More
        // than one can follow, so it is dismissed until none is left.
        while (TryFind("RewardPopup/Panel")) {
            Back();
            Wait(0.5f);
        }
    }
    /// Enters the lobby, where what is still owed is delivered, and is killed once the service has served `matches`.
    void StartAndKill(KillOnceServed::Match matches) {
        // The watcher lives on this stack, so it is taken off before the function returns. It is
        // set before the lobby is entered, because the deliveries happen there.
        KillOnceServed killer(std::move(matches));
        Watch(&killer);
        EnterLobbyAndSettle();
        Watch(nullptr);
    }
    /// Pays for a pack with the service's answers held back for that long, and runs that many frames after the tap.
    void BuyPack(int frames, std::chrono::milliseconds answersLate = {}, int pollsToServe = 1) {
        // Whatever the run before left owed is delivered first, before any delay is set. The
        // delays come just before paying, so they bear on this pack's save and not on the earlier
        // one's.
        EnterLobbyAndSettle();
        Tap("TabStrip/Store");
        Tap("DiaPacks/Dia[0]");
        WaitFor("Purchase/Confirm");
        Get<BackEndClient>().SetLatency(pollsToServe);
        Operator().SetLatency(answersLate);
        Tap("Purchase/Confirm");
        Step(frames);
    }
};

TEST_F(KilledDelivery, APaidPackIsGivenOnceWhereverTheKillFalls) {
    SignIn();
    Get<ConsumableModel>().dia = 1000;
    Save();
    const int packDia = Get<StoreSetting>().storeInfoDic.At("qv_dia_0").itemInfos.ValueOr("item_dia");
    constexpr std::chrono::seconds kLate(3);
    // The pairs give what is owed and what is delivered. Run 1 pays for a first pack, which run 2
    // stores but cannot confirm, giving 1 and 1. Run 3 confirms it and pays for a second that is
    // not served. Run 4 delivers that one, then pays for a third and finishes it, giving 0 and 3.
    // Runs 5 and 6 each leave a new pack stored but unconfirmed, and the last two pay for nothing.
    const Run runs[] = {
        // The save is served three polls after the tap, in the frame that answers it.
        {"killed as the pay button is tapped", [&] { BuyPack(0, {}, 3); }, {1, 0}},
        {"killed at the next start once the service has saved its delivery",
         [&] {
             // The id is read before the start, so that the match picks out the transaction which
             // carries this purchase.
             const std::string owed = LocalPurchases::Unconfirmed().at(0).transactionId;
             StartAndKill([owed](BackEndOperation operation, const Json& arguments) {
                 return operation == BackEndOperation::Transaction && arguments.dump().find(owed) != std::string::npos;
             });
         },
         {1, 1}},
        {"killed before the save is served", [&] { BuyPack(1, {}, 3); }, {1, 1}},
        {"killed once the save is answered", [&] { BuyPack(2, {}, 3); }, {0, 3}},
        {"killed with the answer held back", [&] { BuyPack(0, kLate); }, {1, 4}},
        {"killed while the answer is still held back", [&] { BuyPack(60, kLate); }, {1, 5}},
        {"killed at the next start as the service answers whether the goods are saved",
         [&] {
             // The first read of the row is the sign-in's.
             StartAndKill([reads = 0](BackEndOperation operation, const Json& arguments) mutable {
                 return operation == BackEndOperation::GetRow && arguments.at("table") == "purchase" && ++reads == 2;
             });
         },
         {1, 5}},
        {"killed once the next start has settled", [&] { EnterLobbyAndSettle(); }, {0, 5}},
    };
    std::set<std::string> paid;
    for (const Run& run : runs) {
        SCOPED_TRACE(run.name);
        PlayAndKill(run);
        // A failed ASSERT in PlayAndKill only leaves that function, so the test has to stop
        // itself.
        if (HasFatalFailure()) return;
        // Signing in reads the models without entering the lobby, so nothing owed is delivered
        // before it is counted.
        SignIn();
        const std::vector<std::string> delivered = Get<PurchaseModel>().deliveredPurchaseIds;
        const std::vector<Purchase> owed = LocalPurchases::Unconfirmed();
        EXPECT_EQ(owed.size(), run.after.owed);
        EXPECT_EQ(delivered.size(), run.after.delivered);
        // Each delivery's goods are stored with its id, and none twice.
        EXPECT_EQ(StoredRow("consumable")["dia"], std::to_string(1000 + packDia * static_cast<int>(delivered.size())));
        EXPECT_EQ(std::set(delivered.begin(), delivered.end()).size(), delivered.size());
        // Each run pays for one pack at most, and no purchase is lost: each is still owed, or delivered.
        const size_t before = paid.size();
        // The set collects ids over the runs. One that passes from owed to delivered stays a
        // single entry, so growth by two would mean that one run had paid twice.
        paid.insert(delivered.begin(), delivered.end());
        for (const Purchase& purchase : owed) paid.insert(purchase.transactionId);
        EXPECT_LE(paid.size(), before + 1);
    }
    EnterLobbyAndSettle();
    EXPECT_THAT(paid, SizeIs(5));
    EXPECT_THAT(Get<PurchaseModel>().deliveredPurchaseIds, SizeIs(paid.size()));
    EXPECT_EQ(Get<ConsumableModel>().dia.Value(), 1000 + packDia * 5);
    EXPECT_THAT(LocalPurchases::Unconfirmed(), IsEmpty());
}

TEST_F(StoreTest, AnOwedPurchaseThatCannotBeLookedUpIsNeitherGivenNorConfirmedUntilTheReconnection) {
    const int packDia = Get<StoreSetting>().storeInfoDic.At("qv_dia_0").itemInfos.ValueOr("item_dia");
    for (const int status : {500, 0}) {
        SCOPED_TRACE(status);
        const int dia = Held().dia;
        // Plants a purchase as if left by an earlier run. The id contains the status, so the
        // second round is not taken for the first, already delivered.
        Preferences::SetString("UnconfirmedPurchases",
                               fmt::format(R"([{{"id": "test-{}", "product": "qv_dia_0", "revenue": 1}}])", status));
        Restart();
        SignIn();
        // Set after the sign-in, whose own reads have to succeed; the failure then meets the
        // lookup of the owed purchase.
        Operator().FailCall(BackEndOperation::GetRow, status);
        TakeMessages();
        EnterLobby();
        WaitForPopup("NetworkErrorPopup");
        EXPECT_EQ(Find<LocalizedText>("NetworkErrorPopup/Message").Key().entry, "NetworkErrorPopup_Purchase");
        EXPECT_THAT(TakeMessages(), ElementsAre("system_PurchaseKept"));
        EXPECT_EQ(Held().dia, dia);
        EXPECT_THAT(LocalPurchases::Unconfirmed(), SizeIs(1));

        Reload();
        EXPECT_EQ(Held().dia, dia + packDia);
        EXPECT_THAT(LocalPurchases::Unconfirmed(), IsEmpty());
        Back();
    }
}

TEST_F(StoreTest, AnUnknownProductGrantsNothingAndStaysOwed) {
    Preferences::SetString("UnconfirmedPurchases", R"([{"id": "test-9", "product": "qv_gone", "revenue": 1}])");
    const Holdings before = Held();
    Reload();
    // A purchase is not dropped because its product is unknown: the player gets nothing for it,
    // but it stays on the device.
    EXPECT_EQ(Held() - before, Holdings{});
    EXPECT_THAT(LocalPurchases::Unconfirmed(), SizeIs(1));
}

TEST_F(StoreTest, FreeDiamondsAreSavedWithTheirCounterOrNotAtAll) {
    OpenStore();
    Operator().FailCall(BackEndOperation::Transaction, 500);
    Tap("DailyShop/FreeDia");
    WaitForPopup("NetworkErrorPopup");
    EXPECT_FALSE(Get<LoadingView>().IsLoading());
    // The failed claim leaves its 20 diamonds in the models until the reload, so this total is 20
    // above the stored one. The successful claim later reaches the same number.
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
    // Counted while the attendance popup is open, after the pass's own goods. The two presses that
    // follow may pay the 100 diamonds once.
    const int dia = Held().dia;
    Back();
    Back();
    Settle();
    Reload();
    EXPECT_EQ(Held().dia, dia + 100);
}

TEST_F(StoreTest, APackageBoughtPastItsLimitStaysSoldOut) {
    // The count is set beyond the limit, so a check for equality alone would offer the package
    // again. Package 2 is the one left on sale.
    Get<PurchaseModel>().packageBuyCount.Set("qv_daily_1", 9);
    Save();
    Tap("BattleTab/Packs");
    WaitForPopup("PackagePopup");
    EXPECT_TRUE(TryFind("PackagePopup/Package[1]/Dimming"));
    EXPECT_FALSE(TryFind("PackagePopup/Package[2]/Dimming"));
}

}  // namespace
}  // namespace ww
