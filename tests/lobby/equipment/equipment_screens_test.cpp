/*
 * Drives the equipment tab, its detail popup and the merging lab by taps, then restarts and
 * compares the pieces, gold and scrolls that were stored. The fixture fixes level costs and the
 * purse, so an expected balance can be worked out by hand. Slow or failing writes are set up
 * through the client and the operator, to show that taps made at a bad moment neither pay twice
 * nor lose anything. Cells are found by the piece they show, and a reload gives new pieces, so
 * pointers taken before it are of no use after it.
 */
#include "backend/items/item_data_manager.h"
#include "backend/models/consumable_model.h"
#include "backend/rules/equipment_manager.h"
#include "backend/signals.h"
#include "data/config/global_value.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/recycling_grid.h"
#include "lobby/equipment/equipment_popup.h"
#include "lobby/rewards/reward_popup.h"
#include "progression/widgets/equipment_cell.h"
#include "services/client/back_end_client.h"
#include "support/equipment_test.h"

namespace ww {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kBag = "EquipmentTab/Pieces";
constexpr const char* kLab = "EquipmentLabPopup/Pieces";

class EquipmentScreens : public EquipmentTest {
protected:
    /// Every level costs 100 gold and a scroll; there is gold for ten, and weapon scrolls for five.
    EquipmentScreens() {
        for (EquipmentUpgradeCost& cost : Get<EquipmentSetting>().EquipmentUpgradeCostList) cost = {100, 1};
        Get<ConsumableModel>().gold = 1000;
        Get<ConsumableModel>().equipmentScrollDic.Clear();
        // Added after the clear, which leaves these five as the whole stock of scrolls.
        Get<ItemDataManager>().AddItemValue("item_scroll_0", 5);
    }

    void EnterTab() {
        EnterLobby();
        Tap("TabStrip/Equipment");
        Step(2);
    }
    void EnterLab() {
        EnterTab();
        Tap("Tools/Lab");
        WaitForPopup("EquipmentLabPopup");
    }
    std::vector<Ref<Object>> Cells(const char* list) { return Find<RecyclingGrid>(list).Cells(); }
    // Compares pointers and not contents, so several pieces of the same design, rank and level can
    // be told apart. The grid builds cells for what is in sight, so a piece that is scrolled away
    // is reported as not shown.
    Object& CellOf(const char* list, const EquipmentPtr& piece) {
        for (const Ref<Object>& cell : Cells(list))
            if (cell->GetInChildren<EquipmentCell>()->Info() == piece) return *cell;
        Fail("{} does not show {}", list, piece->equipmentId);
    }
    void Open(const EquipmentPtr& piece) {
        Tap(CellOf(kBag, piece));
        WaitForPopup("EquipmentPopup");
    }
    // Picking a piece that is already on the bench takes it off again.
    void Pick(const EquipmentPtr& piece) { Tap(CellOf(kLab, piece)); }
    bool CanPick(const EquipmentPtr& piece) { return CellOf(kLab, piece).Get<Button>()->Interactable(); }
    // The point is worked out before the first tap, which may close or change the control. The
    // second tap then lands on the same place, as a quick finger would.
    void DoubleTap(std::string_view path) {
        const Vec2 point = RectTransform::Of(Find(path)).ScreenRect().Centre();
        TapAt(point);
        TapAt(point);
    }
    void WaitUntilClosed() {
        WaitUntil([this] { return !TryFind("EquipmentPopup"); }, "the popup to close");
    }
    void Reload() {
        Settle();
        Restart();
        SignIn();
    }
    /// Gold, and weapon scrolls.
    std::pair<int, int> Purse() {
        // The constructor's five scrolls make sure that the entry read here exists.
        const ConsumableModel& stock = Get<ConsumableModel>();
        return {stock.gold.Value(), stock.equipmentScrollDic.At("item_scroll_0").count};
    }
};

TEST_F(EquipmentScreens, LevelsAreSavedWithTheirCostWhenThePopupCloses) {
    const EquipmentPtr knife = Own(Weapon, 0, Common);
    EnterTab();
    Open(knife);
    Tap("EquipmentPopup/LevelUp");
    EXPECT_EQ(Read("EquipmentPopup/LevelOfMax"), "2 / 10");
    // The popup already shows level 2 while the stored gold is untouched: levels are gathered and
    // written together on closing.
    EXPECT_EQ(StoredRow("consumable")["gold"], "1000");
    // Four scrolls are left after the first level, so this goes from level 2 to 6 and stops
    // without a complaint. The next single press is the one that is told about the scrolls.
    Tap("EquipmentPopup/LevelUpAll");
    EXPECT_THAT(TakeMessages(), IsEmpty());
    Tap("EquipmentPopup/LevelUp");
    EXPECT_THAT(TakeMessages(), ElementsAre("system_NotEnoughScroll"));
    EXPECT_EQ(Read("EquipmentPopup/Scroll"), "0 / 1");
    Back();
    WaitUntilClosed();
    Reload();
    EXPECT_THAT(Inventory(), ElementsAre("Weapon_0 Common 6"));
    // Five levels at 100 gold and one scroll: 1000 - 500 = 500 and 5 - 5 = 0.
    EXPECT_EQ(Purse(), std::pair(500, 0));
}

TEST_F(EquipmentScreens, ALevelBoughtWhileItOpensAndAnEarlierWriteIsUnderWayIsSavedToo) {
    const EquipmentPtr knife = Own(Weapon, 0, Common);
    EnterTab();
    // Slow writes keep the first visit's save under way while the second visit opens the popup and
    // buys a level.
    Get<BackEndClient>().SetLatency(60);
    for (int visit = 0; visit < 2; ++visit) {
        Tap(CellOf(kBag, knife));
        // WaitFor returns as soon as the popup exists, while WaitForPopup waits until it has
        // opened. The gap between the two is where the level is bought.
        const auto& popup = *WaitFor("EquipmentPopup").Get<EquipmentPopup>();
        Step(5);
        Tap("EquipmentPopup/LevelUp");
        // Makes sure the tap really fell during the opening; otherwise the test would pass without
        // trying its case.
        ASSERT_FALSE(popup.IsShown);
        WaitForPopup("EquipmentPopup");
        Settle();
        Back();
        WaitUntilClosed();
    }
    Reload();
    EXPECT_THAT(Inventory(), ElementsAre("Weapon_0 Common 3"));
    // Two visits, two levels: level 1 to 3, 200 gold and two scrolls gone.
    EXPECT_EQ(Purse(), std::pair(800, 3));
}

TEST_F(EquipmentScreens, NothingRisesPastItsMaximumAndAStrangersPieceCanOnlyBeRead) {
    // Level 10 is the top for a Common piece, so the press must cost nothing.
    const EquipmentPtr knife = Own(Weapon, 0, Common, 10);
    EnterTab();
    Open(knife);
    Tap("EquipmentPopup/LevelUp");
    Tap("EquipmentPopup/Close");
    WaitUntilClosed();

    // This piece is made but never added to the inventory, and the signal opens the popup on it
    // without a cell. The four buttons must then change nothing, and the idle client shows that no
    // write was started either.
    Get<SignalBus>().Fire(OnPressedEquipmentCell{MakeEquipment({"item_Weapon_1", Epic2, Weapon, 1})});
    WaitForPopup("EquipmentPopup");
    for (const std::string button : {"LevelUp", "LevelUpAll", "Reset", "Equip"}) Tap("EquipmentPopup/" + button);
    EXPECT_FALSE(TryFind("ResetPopup"));
    EXPECT_EQ(Read("EquipmentPopup/Equip"), "Equip");
    Back();
    WaitUntilClosed();
    EXPECT_TRUE(Get<BackEndClient>().IsIdle());
    EXPECT_THAT(Inventory(), ElementsAre("Weapon_0 Common 10"));
    EXPECT_EQ(Purse(), std::pair(1000, 5));
}

TEST_F(EquipmentScreens, EquippingSwapsOnceAndRaisesThePreview) {
    const EquipmentPtr knife = Own(Weapon, 0, Common), blade = Own(Weapon, 4, Rare);
    knife->isEquipped = true;
    EnterTab();
    Tap(CellOf(kBag, blade));
    WaitFor("EquipmentPopup");
    Step(5);
    // The second tap must not swap the pieces back or equip anew.
    DoubleTap("EquipmentPopup/Equip");
    WaitUntilClosed();
    // The blade's value is the only one added to 50, so the knife no longer counts. The bag leaves
    // out what is worn, which is why the knife is its one cell.
    EXPECT_EQ(Read("Worn/Attack"), std::to_string(50 + Get<EquipmentManager>().GetValue(*blade)));
    EXPECT_THAT(Cells(kBag), ElementsAre(&CellOf(kBag, knife)));
    Reload();
    EXPECT_THAT(Inventory(), ElementsAre("Weapon_0 Common 1", "Weapon_4 Rare 1 worn"));
}

TEST_F(EquipmentScreens, BothResetsPayWhatTheyPreviewOnce) {
    const EquipmentPtr blade = Own(Weapon, 4, Epic3, 4);
    EnterTab();
    // The first reset takes the blade from level 4 to 1 and gives back three levels: 300 gold and
    // 3 scrolls. The second takes it from Epic3 to Epic1 and gives back 3 merge parts. A second
    // payment from the double tap would show in the balance, 1600 gold in place of 1300.
    for (const auto& preview : {std::vector<std::string>{"Lv 1", "2", "x300", "x3"}, {"Lv 1", "x3"}}) {
        Open(blade);
        Tap("EquipmentPopup/Reset");
        Wait(0.3f);
        EXPECT_EQ(ReadAll("ResetPopup/Results"), preview);
        DoubleTap("ResetPopup/Confirm");
        WaitUntilClosed();
        Get<RewardPopup>().Hide();
    }
    Reload();
    EXPECT_THAT(Inventory(), ElementsAre("Weapon_4 Epic1 1"));
    EXPECT_EQ(Purse(), std::pair(1300, 8));
    EXPECT_EQ(Get<ConsumableModel>().equipmentMergePartsDic.At({Weapon, Epic1}), 3);
}

TEST_F(EquipmentScreens, TheLabOnlyOffersWhatFitsAndBackUndoesOneStep) {
    const EquipmentPtr main = Own(Belt, 0, Common), other = Own(Belt, 1, Common);
    const EquipmentPtr first = Own(Belt, 0, Common), second = Own(Belt, 0, Common), third = Own(Belt, 0, Common);
    Own(Shoes, 0, Common);
    EnterLab();
    Pick(main);
    EXPECT_EQ(Read("Bench/Need"), "Needs Common Braided Wick x2");
    // Five of the six pieces: the shoes are left out, while the belt of another design stays in
    // view but cannot be picked.
    EXPECT_THAT(Cells(kLab), SizeIs(5));
    EXPECT_FALSE(CanPick(other));
    Tap("Bench/Second");  // A free place holds no piece.
    Pick(first);
    EXPECT_FALSE(TryFind("Buttons/Merge"));
    Pick(second);
    EXPECT_TRUE(TryFind("Buttons/Merge"));
    // Both places are taken, so even a fitting piece is refused until one is freed below.
    EXPECT_FALSE(CanPick(third));
    Tap("Bench/First");
    EXPECT_FALSE(TryFind("Buttons/Merge"));
    EXPECT_TRUE(CanPick(third));

    // The first step back clears the bench and brings all six pieces into the list again; the
    // second closes the lab.
    Back();
    EXPECT_THAT(Cells(kLab), SizeIs(6));
    Back();
    Wait(0.5f);
    EXPECT_THAT(OpenPopups(), IsEmpty());
}

TEST_F(EquipmentScreens, TheLabNamesTheDesignWhereverTheMergeTakesIt) {
    const EquipmentPtr rare = Own(Weapon, 3, Rare), epic = Own(Weapon, 3, Epic1);
    EnterLab();
    // A Rare piece needs its own design, so the hint names it. From Epic1 a piece of the same kind
    // is enough, so the hint names the kind instead.
    const std::tuple<EquipmentPtr, const char*, const char*> hints[] = {
        {rare, "en", "Needs Rare Moth Swatter x2"},
        {rare, "ko", "필요한 재료: 희귀 나방잡이 방망이 2개"},
        {epic, "en", "Needs Epic Weapon x1"},
    };
    for (const auto& [main, locale, hint] : hints) {
        Localization::Select(locale);
        Pick(main);
        EXPECT_EQ(Read("Bench/Need"), hint);
        // Takes the piece off the bench, so the next hint is written afresh in the next language.
        Pick(main);
    }
}

TEST_F(EquipmentScreens, OneMergeFollowsAnotherWhileTheirWritesAreSlow) {
    const EquipmentPtr main = Own(Weapon, 0, Epic1, 7), levelled = Own(Weapon, 1, Epic1, 3),
                       plain = Own(Weapon, 2, Epic1);
    Get<ItemDataManager>().AddItemValue("item_mergePart_0", 2);
    EnterLab();
    Get<BackEndClient>().SetLatency(180);
    Pick(main);
    Pick(levelled);
    DoubleTap("Buttons/Merge");
    // Clicks are held off while the slow write is under way, which keeps the double tap to one
    // merge. The hold must be gone once the result shows.
    EXPECT_TRUE(GlobalValue::Get().IsClickProtectShow);
    WaitFor("MergePopup");
    EXPECT_THAT(Cells("MergePopup/ItemList"), SizeIs(3));
    Tap("MergePopup/Ok");

    Pick(main);
    // Merge parts are offered in the lab as pieces of their own; this is the second of the two
    // added above.
    Pick(Get<ConsumableModel>().GetMergePartToEquipmentInfo().at(1));
    Pick(plain);
    Tap("Buttons/Merge");
    WaitFor("MergePopup");
    EXPECT_FALSE(GlobalValue::Get().IsClickProtectShow);
    Reload();
    EXPECT_THAT(Inventory(), ElementsAre("Weapon_0 Epic3 7"));
    // The levelled piece gives back its two levels, 200 gold and 2 scrolls, while the main piece
    // keeps level 7. Going from Epic1 to Epic2 used one piece, and from Epic2 to Epic3 one part
    // and one piece, so one of the two parts is left.
    EXPECT_EQ(Purse(), std::pair(1200, 7));
    EXPECT_EQ(Get<ConsumableModel>().equipmentMergePartsDic.At({Weapon, Epic1}), 1);
}

TEST_F(EquipmentScreens, MergeAllListsTheBestFirstAndThenHasNothingLeft) {
    Own(Belt, 0, Common, 1, 7);
    Own(Shoes, 0, Rare, 1, 3);
    EnterLab();
    // Three alike make one of the next rank: seven Common belts become two Uncommon with one left
    // over, and three Rare shoes become one Epic1. Two Uncommon belts are too few to go on, so the
    // second press finds nothing.
    DoubleTap("Buttons/MergeAll");
    WaitFor("MergePopup");
    EXPECT_THAT(TakeMessages(), IsEmpty());
    EXPECT_EQ(Cells("MergePopup/ItemList").at(0)->GetInChildren<EquipmentCell>()->Info()->itemRank, Epic1);
    Back();
    Tap("Buttons/MergeAll");
    EXPECT_THAT(TakeMessages(), ElementsAre("system_CantMerge"));
    EXPECT_FALSE(GlobalValue::Get().IsClickProtectShow);
    Reload();
    EXPECT_THAT(Inventory(),
                ElementsAre("Belt_0 Uncommon 1", "Belt_0 Uncommon 1", "Belt_0 Common 1", "Shoes_0 Epic1 1"));
}

TEST_F(EquipmentScreens, AFailedWriteLeadsBackToWhatWasSaved) {
    Own(Weapon, 0, Common, 1, 3)->isEquipped = true;
    const std::vector<std::string> saved = Inventory();
    // Three ways to start a write: merging everything, merging by hand, and equipping with a level
    // bought just before. Pieces are looked up when the action runs, because the reload after the
    // previous one has replaced them.
    const std::function<void()> actions[] = {[&] { Tap("Tools/Lab"), Tap("Buttons/MergeAll"); },
                                             [&] {
                                                 Tap("Tools/Lab");
                                                 WaitForPopup("EquipmentLabPopup");
                                                 for (int index : {0, 1, 2}) Pick(Owned()[index]);
                                                 Tap("Buttons/Merge");
                                             },
                                             [&] { Open(Owned()[0]), Tap("LevelUp"), Tap("EquipmentPopup/Equip"); }};
    Get<ConsumableModel>().gold = 5000;
    for (const auto& act : actions) {
        EnterTab();
        // Set after the tab is open, so that the failure meets the action's own write.
        Operator().FailCall(BackEndOperation::Transaction, 500);
        act();
        WaitForPopup("NetworkErrorPopup");
        Tap("NetworkErrorPopup/Retry");
        WaitForScene("Splash");
        WaitForArrival("MainScene");
        // Retry goes back through the splash scene and loads the stored state, which drops the
        // merge, the level and the swap that the screen had already made.
        EXPECT_EQ(Inventory(), saved);
        EXPECT_EQ(Purse(), std::pair(5000, 5));
    }
}

TEST_F(EquipmentScreens, TwoThousandPiecesNeedOnlyTheCellsInSight) {
    Own(Shoes, 0, Common, 1, 1997);
    const EquipmentPtr best = Own(Belt, 0, Epic1), highest = Own(Belt, 0, Common, 9), weapon = Own(Weapon, 0, Common);
    EnterTab();
    // The sort button goes round three orders, led by the highest rank, the highest level and the
    // weapon, and then starts again with rank.
    for (const EquipmentPtr& first : {best, highest, weapon, best}) {
        EXPECT_EQ(Cells(kBag).front(), &CellOf(kBag, first));
        Tap("Tools/Sort");
    }
    for (const float position : {0.7f, 0.3f, 0.f}) {
        Find<RecyclingGrid>(kBag).SetNormalizedPosition(position);
        Step();
    }
    // Position 0 is the end of the list, and index 1996 is the last of the 1997 shoes.
    EXPECT_EQ(Cells(kBag).back(), &CellOf(kBag, Owned()[1996]));
    // Hidden cells are counted too, so this limits what the grid has built and not just what it
    // shows.
    EXPECT_LT(Find(kBag).GetAllInChildren<EquipmentCell>(Search::IncludeInactive).size(), 60u);
    Tap("Tools/Lab");
    EXPECT_LT(WaitFor(kLab).GetAllInChildren<EquipmentCell>(Search::IncludeInactive).size(), 60u);
}

}  // namespace
}  // namespace ww
