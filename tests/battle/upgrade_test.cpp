/*
 * Drives the level-up cards and the treasure chest in a running battle, both through the upgrade
 * manager and through taps on the screen. Draws are random, so the rules about offers are checked
 * over many draws, with no pick taken in between. The helpers read the cards, pips, reels and
 * prizes back from the object tree by name and position. Tests with animated views advance time
 * between a tap and its check, so their waits depend on the length of those animations.
 */
#include <set>

#include "battle/hud/in_game_ui_manager.h"
#include "battle/upgrade/card_draw.h"
#include "battle/upgrade/skill_icon.h"
#include "battle/upgrade/upgrade_button.h"
#include "battle/upgrade/upgrade_manager.h"
#include "engine/text/localization.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "support/battle_test.h"

namespace ww {
namespace {

using enum SkillID;
using Ids = std::vector<SkillID>;

class UpgradeTest : public SandboxTest {
protected:
    // The tutorial puts a set skill on the middle card, so it stays off unless a test turns it on.
    UpgradeTest() { Battle().isTutorial = false; }

    static UpgradeManager& Upgrades() { return *Battle().upgradeManager; }

    // Lists the ids in card order and skips cards that are switched off, so the hand can be
    // shorter than the row of cards.
    static Ids Hand() {
        Ids hand;
        for (const auto& card : Upgrades().Cards())
            if (card->Self().ActiveSelf()) hand.push_back(card->TargetSkillBase->GetSkillID());
        return hand;
    }

    /// All that many draws come up with.
    static std::set<SkillID> Offers() {
        // A hundred draws make it very likely, but not certain, that whatever can be offered turns
        // up. A new rule that makes a pick rare could make the checks for its presence fail now
        // and then.
        std::set<SkillID> offers;
        for (int i = 0; i < 100; ++i) {
            Upgrades().SetRandomSkill();
            for (const SkillID id : Hand()) offers.insert(id);
        }
        return offers;
    }

    // Waits for the view and then a little longer, because callers read and tap the cards right
    // after this returns.
    void LevelUp() {
        Battle().ForceLevelUp();
        WaitFor("LevelUp");
        Wait(0.7f);
    }

    // Counts by name and visibility, so a pip image that is present but fully transparent is left
    // out.
    int LitPips(const std::string& view) const {
        const auto images = Find(view + "/Pips").GetAllInChildren<Image>();
        return std::ranges::count_if(images,
                                     [](auto& image) { return image->Self().name == "Lit" && image->Alpha() > 0; });
    }

    /// The icon that stands in the middle of a reel's window; empty while the shutters are closed.
    Sprite Showing(int reel) const {
        // Reels count from 1. A shutter resting at height 0 means closed; otherwise the face
        // within one unit of the window's centre is the answer. A strip caught between two faces
        // also gives an empty sprite.
        const Object& window = Find("Reels").Child(fmt::format("{}/Window", reel));
        if (window.Child("Up").LocalPosition().y == 0) return {};
        for (const auto& face : window.Child("Strip").Children())
            if (Distance(face->Position(), window.Position()) < 1) return face->Get<Image>()->GetSprite();
        return {};
    }

    // The three held skills give the chest levels to raise, and the odds must be in place before
    // the chest opens. With {0, 1, 0} the middle chance is certain, which gives three prizes.
    void OpenChest(std::array<float, 3> chances) {
        for (const SkillID id : {IA_Kunai, IP_Damage, IP_Speed}) sandbox.Give(id);
        Battle().treasureBoxRate = chances;
        Battle().TreasureBox();
        Wait(0.3f);
    }

    // Prizes count from 0, while reels and cards count from 1.
    Sprite PrizeIcon(int index) const { return Find<Image>(fmt::format("Prize[{}]/Icon", index)).GetSprite(); }
};

TEST_F(UpgradeTest, ATapTakesOneCardAndPlayGoesOn) {
    sandbox.Give(IA_Kunai);
    Battle().rerollCount = 2;
    LevelUp();
    // Index 1 is the card named Card2. The reference is kept so that the same skill can be checked
    // after the pick.
    const Ref<SkillBase> offered = Upgrades().Cards()[1]->TargetSkillBase;
    EXPECT_EQ(Read("Card2/Title"), offered->NextLevelName(2));
    // An unheld skill counts as level 1, so its first pick lights two pips and leaves it at level
    // 2.
    EXPECT_EQ(LitPips("Card2"), 2);

    Tap("Card2");
    // These taps land while the view is closing. They must neither spend a reroll nor take a
    // second card, so the hero ends with two picks and both rerolls.
    TapAt(Find("Reroll").Position());
    TapAt(Find("Card1").Position());
    Wait(0.6f);
    EXPECT_EQ(HeldPicks(Hero()).size(), 2u);
    EXPECT_EQ(offered->level, 2);
    EXPECT_EQ(Battle().rerollCount, 2);
    EXPECT_FALSE(Battle().IsPause());
    EXPECT_EQ(Read("Experience/Level"), "2");
}

TEST_F(UpgradeTest, TheLastRerollTakesItsButtonAlong) {
    sandbox.Give(IA_Kunai);
    Battle().rerollCount = 1;
    LevelUp();
    const Ids before = Hand();
    Tap("Reroll");
    // The comparison includes order, so the same ids on other cards would also count as a new
    // hand.
    EXPECT_NE(Hand(), before);
    EXPECT_EQ(Battle().rerollCount, 0);
    EXPECT_FALSE(TryFind("Reroll"));
    EXPECT_TRUE(Battle().IsPause());
}

TEST_F(UpgradeTest, WhatIsOfferedFollowsLevelsSlotsAndPartners) {
    for (const SkillID id : Offers()) EXPECT_NE(KindOf(id), SkillKind::Passive) << "without an active";
    EXPECT_FALSE(Offers().contains(IA_Kunai)) << "a main weapon is never new";

    // The held weapon is held back at hero level 4 and comes up from 5 on. Once it is at level 5
    // itself, the next step is its evolution, which hero level 11 alone does not open: the partner
    // must be held too.
    SkillBase& kunai = sandbox.Give(IA_Kunai);
    Hero().Level = 4;
    EXPECT_FALSE(Offers().contains(IA_Kunai));
    Hero().Level = 5;
    EXPECT_TRUE(Offers().contains(IA_Kunai));

    kunai.SetSkillLevel(5);
    Hero().Level = 11;
    EXPECT_FALSE(Offers().contains(IA_Kunai)) << "without its partner";
    sandbox.Give(kunai.EvolutionSkillID(), 5);
    EXPECT_TRUE(Offers().contains(IA_Kunai));

    // Ids are walked downwards until six passives are held, and the partner given above already
    // counts as one. All sit at level 5, so the check covers both new passives and further levels
    // of held ones.
    for (int id = static_cast<int>(IP_Gold); Hero().PassiveSkills.Count() < 6; --id)
        sandbox.Give(static_cast<SkillID>(id), 5);
    for (const SkillID id : Offers()) EXPECT_NE(KindOf(id), SkillKind::Passive) << "with six passives";
}

TEST_F(UpgradeTest, WithNothingLeftTheCardsAreHealingAndGold) {
    // Six of each kind, whatever the catalogue holds.
    struct Spent : SkillBase {
        // The evolved level leaves no step to offer. All six report the same id; what fills six
        // separate slots is the keys 101 to 106 they are stored under below.
        Spent() : SkillBase({.id = IA_Kunai, .isPassive = false}) { level = kEvolvedLevel; }
    };
    for (int i = 0; i < 6; ++i) {
        Hero().ActiveSkills.Add(static_cast<SkillID>(101 + i), &Object::Create("Spent").Add<Spent>());
        sandbox.Give(static_cast<SkillID>(201 + i), 5);
    }
    LevelUp();
    // Only two picks remain, so the third card must be switched off rather than repeat one of
    // them.
    EXPECT_EQ(Hand(), (Ids{OD_Heal, OD_Gold}));
    Tap("Card2");
    EXPECT_GT(Hero().Gold, 0);
}

TEST_F(UpgradeTest, CardsSayWhatThePicksDoInBothLanguages) {
    struct Case {
        SkillID id;
        int held;
        std::string en, ko;
    };
    const std::vector<Case> cases{
        {IA_Kunai, 1,
         "Throws a knife at the nearest enemy, but first at an elite in sight or a boss or bulwark nearby.",
         "가장 가까운 적에게 단검을 던집니다. 단, 화면 안의 엘리트나 근처의 보스·방패병을 먼저 노립니다."},
        {IA_ElectricBall, 5, "A second ball. Lightning arcs between the two, and to you.",
         "구슬이 둘이 되고, 두 구슬 사이와 구슬과 나 사이에 번개가 흐릅니다."},
        {IP_Cooldown, 1, "Weapon cooldowns -7%, but not the wisps' return",
         "무기 재사용 시간 -7% (도깨비불이 돌아오는 시간은 제외)"},
        {OD_Gold, 0, "Gain 100 gold, more with gold bonuses.",
         "골드 100개를 얻습니다. 골드 획득량 보너스가 있으면 더 얻습니다."},
    };
    LevelUp();
    UpgradeButton& card = *Upgrades().Cards()[0];
    for (const Case& test : cases) {
        // Above level 1 the skill is really given to the hero, so the card describes its next
        // step; for 5 that is the evolution. For 0 and 1 the skill comes from SpecialSkill and is
        // not given to the hero.
        SkillBase& skill = test.held > 1 ? sandbox.Give(test.id, test.held) : Upgrades().SpecialSkill(test.id);
        for (const auto& [locale, shown] : {std::pair{"en", test.en}, {"ko", test.ko}}) {
            Localization::Select(locale);
            // The button is set again after each change of language, and the short wait lets the
            // text be laid out before its overflow is measured.
            card.SetButton(skill);
            Wait(0.1f);
            EXPECT_EQ(Read("Card1/Description"), shown);
            EXPECT_FALSE(Find<Text>("Card1/Description").Overflows()) << shown;
        }
    }
}

TEST_F(UpgradeTest, ActivesAreFavouredWhileTheHeroHasFew) {
    sandbox.Give(IA_Kunai);
    // At this level the held weapon can be offered as well, and it counts as an active like a new
    // one does.
    Hero().Level = 5;
    for (int i = 0; i < 50; ++i) {
        Upgrades().SetRandomSkill();
        EXPECT_TRUE(std::ranges::any_of(Hand(), [](SkillID id) { return KindOf(id) == SkillKind::Active; }));
    }
}

TEST_F(UpgradeTest, TheTutorialShowsTheWeaponsPartnerOnce) {
    const SkillID partner = sandbox.Give(IA_Kunai).EvolutionSkillID();
    Battle().isTutorial = true;
    Battle().rerollCount = 1;
    // The forced level-up brings the hero from 4 to 5. The count below makes sure that the partner
    // placed on the middle card was not drawn for another card too.
    Hero().Level = 4;
    LevelUp();
    EXPECT_EQ(Hand()[1], partner);
    EXPECT_EQ(std::ranges::count(Hand(), partner), 1);
    EXPECT_TRUE(TryFind("Card2/Partners"));
    EXPECT_EQ(Find("Hints/Evolve").LocalScale().x, 1);

    // The hint belongs to the first hand only: after the reroll the view is still open, but the
    // hint has shrunk to nothing.
    Tap("Reroll");
    Wait(0.4f);
    EXPECT_TRUE(TryFind("LevelUp/Heading"));
    EXPECT_EQ(Find("Hints/Evolve").LocalScale().x, 0);
}

TEST_F(UpgradeTest, AChestRaisesAnOddNumberOfLevels) {
    SkillBase& kunai = sandbox.Give(IA_Kunai, 3);
    // From level 3 only levels 4 and 5 are open. Two is even, so the chest raises one level
    // although five were asked for.
    EXPECT_EQ(Upgrades().UpgradeHavingSkill(5).levels, std::vector{4}) << "two steps were open";
    EXPECT_EQ(kunai.level, 4);

    sandbox.Give(IP_Gold);
    sandbox.Give(IP_Magnet);
    const auto prizes = Upgrades().UpgradeHavingSkill(5);
    EXPECT_EQ(prizes.skills.size(), 5u);
    int levels = 0;
    for (const auto& skill : HeldPicks(Hero())) levels += skill->level;
    // Before this chest the levels are 4, 2 and 2, which leaves 1 + 3 + 3 = 7 open steps. That is
    // enough for all five, so the sum goes from 8 to 13.
    EXPECT_EQ(levels, 4 + 2 + 2 + 5);
}

TEST_F(UpgradeTest, AChestWithNoStepsLeftEvolvesFirstAndPaysOutTheRest) {
    SkillBase& kunai = sandbox.Give(IA_Kunai, 5);
    sandbox.Give(kunai.EvolutionSkillID(), 5);
    const auto prizes = Upgrades().UpgradeHavingSkill(5);
    // The evolution comes first and takes the weapon to 6. The other four prizes are gold or
    // healing, each listed with level 1.
    EXPECT_EQ(prizes.levels, (std::vector{6, 1, 1, 1, 1}));
    EXPECT_TRUE(kunai.IsEvolved());

    // Which payout comes is left to chance, so chests with one prize are opened until the wanted
    // one is listed. Starting from no gold and 1 health makes either effect visible.
    for (const SkillID pick : {OD_Gold, OD_Heal}) {
        SkillList listed;
        Hero().Gold = 0;
        Hero().Health = 1;
        Wait(0.5f);
        while (!SkillBase::Contains(pick, listed)) listed = Upgrades().UpgradeHavingSkill(1).skills;
        EXPECT_TRUE(pick == OD_Gold ? Hero().Gold > 0 : Hero().Health > 1) << ToString(pick);
    }
}

TEST_F(UpgradeTest, ForcedPicksAddUpAndNameWhatIsMissing) {
    SkillBase& kunai = Battle().SetSkill(IA_Kunai, 1, true);
    Battle().SetSkill(IA_Kunai, 2, true);
    // Forced picks add levels instead of setting them: 1 + 1 gives 2, and 2 more gives 4.
    EXPECT_EQ(kunai.level, 4);
    Tap("PauseButton");
    EXPECT_EQ(LitPips("Pause/Actives/1"), 4);
    EXPECT_THROW(Battle().AddSkill(IA_ActiveEnd), Error);
}

TEST_F(UpgradeTest, TheRouletteStopsEachPrizeOnItsReel) {
    OpenChest({0, 1, 0});
    Tap("Machine");
    // By now the middle reel shows a face, while reel 2 is still closed or between faces.
    Wait(2.2f);
    EXPECT_TRUE(Showing(3));
    EXPECT_FALSE(Showing(2));
    Wait(2.4f);
    // Prizes fill the reels from the middle outwards: the first on reel 3, the next on 2, then 4.
    // The outer two stay empty with three prizes.
    EXPECT_EQ(Showing(3), PrizeIcon(0));
    EXPECT_EQ(Showing(2), PrizeIcon(1));
    EXPECT_EQ(Showing(4), PrizeIcon(2));
    EXPECT_FALSE(Showing(1) || Showing(5));

    Wait(3);
    EXPECT_FALSE(TryFind("Prize[3]"));
    EXPECT_TRUE(Battle().IsPause());
    Tap("Prizes/Close");
    EXPECT_FALSE(Battle().IsPause());
}

TEST_F(UpgradeTest, ASkipStopsAllReelsAndLeavesTheMachineReadyForTheNextChest) {
    for (int chest = 0; chest < 2; ++chest) {
        // The second round reuses the skills and odds of the first, and runs on the same machine
        // to show that the skip left no shake offset or half-turned reel behind.
        chest == 0 ? OpenChest({0, 0, 1}) : Battle().TreasureBox();
        Tap("Machine");
        Wait(1.85f);  // The machine is shaking.
        TapAt(Find("Roulette").Position());
        EXPECT_EQ(Find("Machine").LocalPosition(), Vec2{});
        EXPECT_EQ(Showing(3), PrizeIcon(0));
        EXPECT_EQ(Showing(4), PrizeIcon(2));

        Wait(1.8f);
        Tap("Prizes/Skip");
        // Read straight after the tap, with no wait: a skip must bring the prizes to full size at
        // once.
        EXPECT_EQ(Find("Prize[2]").LocalScale().x, 1);
        Wait(2);
        Tap("Prizes/Close");
        Wait(0.5f);
    }
}

}  // namespace
}  // namespace ww
