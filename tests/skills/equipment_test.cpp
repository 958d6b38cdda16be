/*
 * Checks the equipment system: lines of a sheet, each of which joins a trigger to a skill, with an
 * optional chance, variable and count. A test writes its lines as short text rows, puts them on
 * the hero, causes events such as hits, kills or level-ups, and looks at what has changed. Much of
 * it is about lines that set one another off, since a heal counts as a hit and a death can bring
 * about another death. Numbers for a skill have to be set before the lines that use it are put on.
 * The last two tests look at the sheet's own consistency instead of a battle.
 */
#include "data/sheet/csv_reader.h"
#include "data/skill/equipment_check.h"
#include "skills/equipment/equipment_trigger_manager.h"
#include "support/perk_test.h"

namespace ww::skills {
namespace {

using enum SkillID;

/// Each row is "trigger,acc,variable,count,skill,skillVar". They become the lines 110, 111 and so on.
std::vector<EquipmentSkillData> Lines(const std::vector<std::string>& rows) {
    // The first row carries design 1 and rank 1, and the others leave both blank to continue it.
    // The first is told by its address and not its text, so a list may hold the same row twice.
    std::string sheet = "title,dataID,rank,trigger,acc,variable,count,skill,skillVar";
    for (const std::string& row : rows) sheet += (&row == &rows.front() ? "\nt,1,1," : "\nt,,,") + row;
    SkillData::LoadEquipmentInfo(CsvReader::Convert(sheet));
    return SkillData::GetEquipmentSkillInfo("1");
}

/// The shipped lines of a design up to a tier, as a piece of that rank brings them.
std::vector<EquipmentSkillData> Shipped(int design, int tier) {
    SkillData::DownloadAll();
    std::vector<EquipmentSkillData> lines = SkillData::GetEquipmentSkillInfo(std::to_string(design));
    // A line's ID is the design times 100, plus the tier times 10, plus its place: 50352 is of
    // design 503, tier 5, place 2.
    std::erase_if(lines, [&](const auto& line) { return (line.equipmentSkillID - design * 100) / 10 > tier; });
    return lines;
}

// Many tests count with gold, as a line on skill 1114 with the argument 100 adds 1 to goldMultiply
// at each run. An argument of 1000 adds 10, so one number can tell two lines apart: 12 is one run
// of the larger and two of the smaller. Reading the count sets it back to 1, so each reading
// covers the time since the last.
struct EquipmentTest : PerkTest {
    void Wear(const std::vector<std::string>& rows) { sandbox.Equip(Lines(rows)); }

    // This has to come before Wear, so that the skill starts on these values.
    static void SetValues(SkillID id, const std::string& values) {
        SkillData::Get().EquipmentSkillVariableInfo.Set(id, values);
    }

    /// How often the lines on "1114_Gold" with the argument 100 have run, since the last call.
    static int Firings() { return RoundToInt(std::exchange(Hero().goldMultiply, 1) - 1); }
    static float Lost(const Enemy& enemy) { return enemy.MaxHealth - enemy.Health; }
    // Counts the objects that are out of the skill's pool at the moment, not those used so far. It
    // falls back to 0 when a field or a ring has ended.
    static int Taken(SkillID id) { return Hero().Equipments.At(id)->skillObjectPool->PooledObjectCount(); }
};

TEST_F(EquipmentTest, EachStatSkillAddsItsPercentageAndGivesItAllBack) {
    // Turns a member into a function that reads the hero's present value at each call, so one
    // entry serves before, during and after.
    const auto of = [](float Player::*stat) { return [stat] { return Hero().*stat; }; };
    const std::pair<SkillID, std::function<float()>> cases[] = {
        {EQ_CriticalRate, of(&Player::criticalRate)},
        {EQ_CriticalDamage, of(&Player::criticalDamageMultiply)},
        {EQ_MainSkillDamage, of(&Player::targetSkillDamageMultiply)},
        {EQ_GlobalDamage, of(&Player::damageGlobalMultiply)},
        {EQ_DefaultDamage, of(&Player::damageDefaultMultiply)},
        {EQ_SpecialDamage, of(&Player::damageSpecialMultiply)},
        {EQ_Health, of(&Player::healthMultiply)},
        {EQ_RegenerationRate, of(&Player::regenerationMultiply)},
        {EQ_Defense, [] { return Hero().Defense(); }},
        {EQ_MoveSpeed, of(&Player::moveSpeedMultiply)},
        {EQ_SkillRange, of(&Player::rangeMultiply)},
        {EQ_SkillCooldown, [] { return -Hero().cooldownMultiply; }},
        {EQ_ItemRange, [] { return Battle().ItemRange(); }},
        {EQ_Gold, of(&Player::goldMultiply)},
        {EQ_Exp, of(&Player::expMultiply)},
        {EQ_ActiveRerollRate, of(&Player::activeRerollRate)}};
    for (const auto& [id, stat] : cases) {
        SCOPED_TRACE(ToString(id));
        const float before = stat();
        const std::string row = fmt::format("1_Passive,,,,{},15", static_cast<int>(id));
        // Two equal lines of 15 percent have to add up to 0.3, and destroying the one skill that
        // they share has to give back both shares. The cooldown is read negated because its bonus
        // lowers it.
        Wear({row, row});
        EXPECT_NEAR(stat() - before, 0.3f, 1e-5f);
        Hero().Equipments.At(id)->DestroySkill();
        EXPECT_NEAR(stat(), before, 1e-5f);
    }
}

TEST_F(EquipmentTest, FlagsAndLevelsAreGivenWhateverTheOrder) {
    const int held = Hero().Equipments.Count();
    Wear({"1,,,,1120_Overdrive,1", "1,,,,1119_LevelUp,101", "1,,,,1119,101", "1,,,,1117_Critical,1",
          "22_Dead,,,,1118_Random,5"});
    EXPECT_TRUE(Hero().targetSkill->specialAttack);
    EXPECT_EQ(Hero().targetSkill->level, 3);
    EXPECT_TRUE(Hero().criticalOverdrive);
    // Five lines name four skills, since 1119 stands there twice. Those two lines also bring the
    // main skill to level 3.
    EXPECT_EQ(Hero().Equipments.Count(), held + 4);
    // The random line has to arrive as one of the plain stat skills, whose IDs end at
    // EQ_ActiveRerollRate.
    EXPECT_EQ(std::ranges::count_if(Hero().Equipments.Keys(), [](SkillID id) { return id <= EQ_ActiveRerollRate; }), 1);
}

TEST_F(EquipmentTest, EachEventFiresItsOwnTrigger) {
    const struct {
        std::string trigger;
        std::function<void()> cause;
    } cases[] = {
        {"13_Food", [] { Battle().Heal(); }},     {"14_Magnet", [] { Battle().Magnet(); }},
        {"15_Gold", [] { Battle().AddGold(1); }}, {"16_Exp", [] { Hero().GetExp(1); }},
        {"17_Damaged", [&] { HitHero(1); }},      {"18_Attacked", [&] { Strike(sandbox.Spawn(kOoze, kAfar), 1); }},
        {"21_LevelUp", [] { LevelUp(); }},        {"12_Elite", [&] { Kill(kElite); }},
        {"11_Boss", [&] { Kill(kBoss); }},        {"10_Strong", [&] { Kill(kElite); }}};
    for (const auto& [trigger, cause] : cases) {
        SCOPED_TRACE(trigger);
        Wear({trigger + ",,,1,1114_Gold,100"});
        // An ordinary kill comes first to show that it fires none of these triggers. The attack
        // trigger is left out, because killing takes an attack.
        if (!trigger.starts_with("18")) Kill();
        EXPECT_EQ(Firings(), 0);
        cause();
        EXPECT_EQ(Firings(), 1);
        cause();
        EXPECT_EQ(Firings(), 0) << "its count is used up";
    }
}

TEST_F(EquipmentTest, ClocksCountTicksOfAFifthOfASecond) {
    // The first line fires after about 2 and 4 seconds, once before each check. The second adds
    // nothing, as its 0.1 seconds are less than one tick.
    Wear({"2_Timer,,2,2,1114,100", "2_Timer,,0.1,,1114,100"});
    Wait(3.8f);
    EXPECT_EQ(Firings(), 1);
    Wait(0.6f);
    EXPECT_EQ(Firings(), 1);

    Wear({"23_Move,,1,,1114,100", "24_Stop,,3,,1114,1000"});
    // Neither clock carries time over. With the 0.7 seconds left from the first run, the second
    // would count three moves and not two. Standing still for 2.7 seconds falls short of 3, and
    // 3.7 is enough for one run, which counts as 10.
    for (int run = 0; run < 2; ++run) {
        HoldKey(Key::Right, true);
        Wait(2.7f);
        EXPECT_EQ(Firings(), 2);
        HoldKey(Key::Right, false);
        Wait(run == 0 ? 2.7f : 3.7f);
        EXPECT_EQ(Firings(), 10 * run);
    }
}

TEST_F(EquipmentTest, LinesFollowAndChangeOneAnother) {
    Wear({"21_LevelUp,,,1,1115,100", "3_Activated,,110,,1114,100", "3_Activated,,111,,1114,1000",
          "6_Count,,110,2,1115,0"});
    LevelUp(4);
    EXPECT_EQ(Hero().expMultiply, 3);
    EXPECT_EQ(Firings(), 4);

    // With its own 1 percent the first line would pass about 4 times in 400. The last row lifts it
    // to about 30 percent, or 120 times. The spread of such a count is about 9, so a margin of 35
    // leaves little to luck. The middle row adds 1000 at each miss, which cannot be taken for a
    // pass.
    Wear({"15_Gold,1%,,,1114,100", "8_Fail,,110,,1114,100000", "7_Rate,30%,110,,1114,0"});
    int passed = 0, failed = 0;
    for (int i = 0; i < 400; ++i) {
        Battle().OnGoldConsume.Run(1);
        ++(Firings() == 1 ? passed : failed);
    }
    EXPECT_NEAR(passed, 120, 35);
    EXPECT_EQ(passed + failed, 400);
}

TEST_F(EquipmentTest, LinesThatNameWhatIsMissingDoNothing) {
    Wear({"3,,999,,1114,100", "6,,999,1,1114,100", "1,,,,1199,1", "5,,,,1199,1", "17,,,,101,1", "1,,,,1119,199",
          "1,,,,1205_Explode,1", "1,,,,1203_InstantKill,0", "99,,,,1114,100", "8_Fail,0%,119,,1114,100"});
    EXPECT_EQ(HitHero(10), 10);
    EXPECT_EQ(Firings(), 0);
    EXPECT_TRUE(Hero().ActiveSkills.Empty());
}

TEST_F(EquipmentTest, AHealthLineTakesBackOnlyAStatThatItReallyGave) {
    Wear({"19_Under,,30,1,1110_Speed,30", "20_Over,,90,1,1204_Shield,1", "19_Under,,30,1,1202_Heal,1"});
    // The hero starts above 90 percent, so the shield line has already run and its layer takes the
    // whole hit.
    EXPECT_EQ(HitHero(150), 0);
    // The speed line may run once. In the first pass two hits under 30 percent bring 0.3 just
    // once, and rising above takes it back. In the second it gives nothing, so rising must not
    // take 0.3 from a speed of 1.
    for (const float speed : {1.3f, 1.f}) {
        Hero().Health = 50;
        HitHero(1);
        HitHero(1);
        EXPECT_FLOAT_EQ(Hero().moveSpeedMultiply, speed);
        Hero().Health = 100;
        HitHero(1);
        EXPECT_FLOAT_EQ(Hero().moveSpeedMultiply, 1);
        EXPECT_EQ(Hero().Health, 99);
    }
}

TEST_F(EquipmentTest, AHealDoesNotFireItsOwnLineButDoesFireOthers) {
    Wear({"17_Damaged,,,,1202_Heal,5", "17_Damaged,,,,1114,100", "21_LevelUp,,,,1202,5"});
    Hero().Health = 100;
    HitHero(30);
    // The heal is 5 percent of 200, so 100 - 30 + 10 = 80. If it fired its own line as the hit
    // that it also is, more would follow.
    EXPECT_EQ(Hero().Health, 80);
    EXPECT_EQ(Firings(), 1) << "the hit and the heal that it brings are one event";
    LevelUp();
    // The level-up heals 10, and as a hit that sets off the first line for 10 more: 80 + 20 = 100.
    EXPECT_EQ(Hero().Health, 100);
    EXPECT_EQ(Firings(), 1);
}

TEST_F(EquipmentTest, OneHitFiresEachLineOnceHoweverTheLinesSetOneAnotherOff) {
    // Each heal is one of 10, and a hit as well.
    const struct {
        std::string_view what;
        std::vector<std::string> rows;
        float healed;
    } cases[] = {
        {"two heals", {"17_Damaged,,,,1202_Heal,5", "17_Damaged,,,,1202,5"}, 20},
        {"three heals", {"17_Damaged,,,,1202,5", "17_Damaged,,,,1202,5", "17_Damaged,,,,1202,5"}, 30},
        {"a heal that follows one", {"17_Damaged,,,,1202,5", "3_Activated,,110,,1202,5", "17_Damaged,,,,1202,5"}, 30},
        {"two heals and gold", {"17_Damaged,,,,1202,5", "17_Damaged,,,,1114,100", "17_Damaged,,,,1202,5"}, 20}};
    for (const auto& [what, rows, healed] : cases) {
        SCOPED_TRACE(what);
        Wear(rows);
        for (int hit = 0; hit < 2; ++hit) {
            Hero().Health = 50;
            HitHero(30);
            EXPECT_EQ(Hero().Health, 20 + healed);
        }
        // Destroying the manager takes the lines of this case away before the next ones are put
        // on.
        EquipmentTriggerManager::Instance().Self().Destroy();
    }
    // Of the four cases just the last has a gold line, so its two hits make up the whole count.
    EXPECT_EQ(Firings(), 2) << "once for each of the two hits";
}

TEST_F(EquipmentTest, AHealAsTheLinesRegisterLeavesEveryHitAnEventOfItsOwn) {
    // The heal runs while the lines are still being put on. An event left open by it would swallow
    // the hits that follow, so three hits in a row are checked, each with 100 - 30 + 10 = 80 and
    // one run of gold.
    Wear({"17_Damaged,,,,1114,100", "1_Passive,,,,1202_Heal,5", "17_Damaged,,,,1202,5"});
    EXPECT_EQ(Firings(), 1) << "the heal is a hit as well";
    for (int hit = 0; hit < 3; ++hit) {
        Hero().Health = 100;
        HitHero(30);
        EXPECT_EQ(Hero().Health, 80);
        EXPECT_EQ(Firings(), 1);
    }
}

TEST_F(EquipmentTest, TheClocksOfOneTickAreOneEvent) {
    Wear({"17_Damaged,,,,1114,100", "2_Timer,,1,,1202_Heal,5", "2_Timer,,1,,1202,5"});
    Hero().Health = 50;
    // The time holds one second mark for both timers.
    Wait(1.1f);
    EXPECT_GT(Hero().Health, 50);
    EXPECT_EQ(Firings(), 1) << "both heals of the tick are hits of one event";
}

TEST_F(EquipmentTest, EachDeathIsJudgedByItsOwnCountAlsoWhenALineFellsAnotherInIt) {
    // Iron Snuffers and Snowdrift Boots of the fifth rank: every 10th death fells the enemy hit last, and every 20th
    // lays a field.
    std::vector<EquipmentSkillData> lines = Shipped(503, 5);
    std::ranges::copy(Shipped(605, 5), std::back_inserter(lines));
    sandbox.Equip(lines);
    EnemyList prey, victims;
    // Prey and victims make 41 deaths. The tenth prey is death 10, its victim 11, so the 19th prey
    // is death 20, the 28th is 30 and the last is 40, which fells the fourth victim.
    for (int i = 0; i < 37; ++i) prey.emplace_back(&sandbox.Summon(kOoze, kAfar, {.health = 10}));
    for (int i = 0; i < 4; ++i) victims.emplace_back(&sandbox.Summon(kOoze, -kAfar));
    sandbox.WaitForSpawns();

    std::vector<std::string> firings;
    int deaths = 0;
    auto victim = victims.begin();
    // The boots and snuffers fell the enemy hit last, so the victim must be struck before the prey
    // begins to die. The prey is dead after its own hit and cannot take the victim's place.
    Strike(**victim, 1);
    for (const auto& enemy : prey) {
        // Both numbers are taken before the strike. A victim's death is added afterwards, so what
        // happens during the strike is noted under the death that set it off.
        const int fields = Taken(EQ_EffectField), death = ++deaths;
        Strike(*enemy, 1000);
        if (!(*victim)->isEnable) {
            ++deaths;
            firings.push_back(fmt::format("{}: fells the next", death));
            // The next victim has to be struck at once to be the next one felled. The iterator
            // reaches the end with the last prey and is not read again.
            if (++victim != victims.end()) Strike(**victim, 1);
        }
        if (Taken(EQ_EffectField) > fields) firings.push_back(fmt::format("{}: a field", death));
    }
    EXPECT_EQ(deaths, 41);
    EXPECT_THAT(firings, testing::ElementsAre("10: fells the next", "20: fells the next", "20: a field",
                                              "30: fells the next", "40: fells the next", "40: a field"));
}

TEST_F(EquipmentTest, ADeathThatALineBringsAboutFiresTheKillLinesForItsOwnCount) {
    // Every second death fells the enemy hit last; every death is worth 1 and every third 10.
    Wear({"9_Kills,,2,,1203_InstantKill,0", "9_Kills,,1,,1114,100", "9_Kills,,3,,1114,1000"});
    Enemy& victim = sandbox.Spawn(kOoze, -kAfar);
    Strike(victim, 1);
    // The second kill fells the victim as the third death.
    for (const auto& [kill, firings] : {std::pair{1, 1}, {2, 12}, {3, 1}}) {
        Kill();
        EXPECT_EQ(Firings(), firings) << "kill " << kill;
        EXPECT_EQ(victim.isEnable, kill < 2) << "kill " << kill;
    }
}

TEST_F(EquipmentTest, HealsGiveTheirShareOfFullHealth) {
    Wear({"21_LevelUp,,,,1212_Random,4", "14_Magnet,,,,1211_Regeneration,10"});
    std::set<float> heals;
    for (int i = 0; i < 50; ++i) {
        Hero().Health = 100;
        LevelUp();
        heals.insert(Hero().Health - 100);
    }
    // These are 1, 2 and 3 percent of 200, so the argument 4 is a bound that is not reached
    // itself. Fifty rolls make it very unlikely that one of the three is missing.
    EXPECT_THAT(heals, testing::ElementsAre(2, 4, 6));

    Hero().Health = 100;
    Battle().Magnet();
    // The 10 percent, or 20 health, come in portions: half is there after 5.5 seconds, and after
    // 15.5 no more than the full share.
    Wait(5.5f);
    EXPECT_EQ(Hero().Health, 110);
    Wait(10);
    EXPECT_EQ(Hero().Health, 120);
}

TEST_F(EquipmentTest, ShieldLayersBreakOldestFirstAndTellTheirOwnLine) {
    // The older layer holds 20 percent of 200, which is 40, and the younger 5 percent, which is
    // 10. The first hit of 30 leaves the older standing, and so does the second after another
    // grant. The third breaks it and is absorbed whole, which fires the end line; the fourth
    // breaks the younger, whose end no line watches.
    Wear({"21_LevelUp,,,,1204,20", "14_Magnet,,,,1204,5", "4_End,,110,,1114,100", "17_Damaged,,,,1115,1"});
    LevelUp();
    Battle().Magnet();
    EXPECT_EQ(HitHero(30), 0);
    LevelUp();
    Battle().Magnet();
    EXPECT_EQ(HitHero(30), 0);
    EXPECT_EQ(Firings(), 0);
    EXPECT_EQ(HitHero(30), 0);
    EXPECT_EQ(Firings(), 1);
    EXPECT_EQ(HitHero(30), 0);
    EXPECT_EQ(Firings(), 0);
    EXPECT_EQ(HitHero(30), 30);
}

TEST_F(EquipmentTest, RevivalsAreSpentOneAtATimeAfterThatOfTheTree) {
    Battle().AddSkill(AU5_Revival);
    // The argument 110 names the line whose end brings the heal: 40 percent of 200 is 80. The
    // revival of the tree is used first and gives the full 200, then the two lines give 80 each,
    // and the fourth death is final.
    Wear({"1,,,,1201,110", "1,,,,1201,110", "4_End,,110,,1202,40"});
    HitHero(1);
    for (const int health : {200, 80, 80}) {
        // A long lockout, which the heal has to get past.
        Hero().Damaged({.damage = 1e5f, .delay = 3});
        ASSERT_TRUE(SurvivesALethalHit());
        Wait(5);
        EXPECT_EQ(Hero().Health, health);
        EXPECT_EQ(Time::Scale(), 1);
    }
    EXPECT_FALSE(SurvivesALethalHit());
}

TEST_F(EquipmentTest, AHealInTheMomentOfDeathDoesNotStallIt) {
    Wear({"21_LevelUp,,,,1202,10"});
    HoldKey(Key::Right, true);
    HitHero(1);
    HitHero(500);
    // This heal arrives after the lethal hit, while the death is still under way. It must neither
    // save the hero nor keep the death from finishing.
    LevelUp();
    EXPECT_FALSE(SurvivesALethalHit());
}

TEST_F(EquipmentTest, InstantKillSparesTheHealthyAndTheStrong) {
    Wear({"21_LevelUp,,,,1203,30"});
    // The limit is 30 percent of full health. A hit of 60 leaves 40 and spares the enemy, 75
    // leaves 25 and dooms it. The elite has 1 left and is still spared.
    for (const auto& [id, damage, dies] :
         {std::tuple{kOoze, 60.f, false}, {kOoze, 75.f, true}, {kElite, 99.f, false}}) {
        Enemy& enemy = sandbox.Spawn(id, kAfar, {.health = 100});
        Strike(enemy, damage);
        LevelUp();
        EXPECT_EQ(enemy.Health == 0, dies) << id << " after " << damage;
    }
}

TEST_F(EquipmentTest, KillLinesActWhereThisEnemyDied) {
    // The third row asks for every 0th kill; it has to be passed over, not run or divided by.
    Wear({"9_Kills,,2,,1210_Drop,2", "9_Kills,,2,,1205_Explode,1", "9_Kills,,0,,1114,100"});
    Enemy& near = sandbox.Spawn(kOoze, {4, 6});
    // The first of two kills lies far from the watched enemy and may bring nothing. The second,
    // 0.9 away from it, has to bring both the drop and the blast at its own place, not at that of
    // the first.
    Kill(kOoze, {-4, 6});
    EXPECT_TRUE(Pickups("Heal").empty());
    Kill(kOoze, {4.9f, 6});
    ASSERT_EQ(Pickups("Heal").size(), 1u);
    EXPECT_LT(Distance(Pickups("Heal")[0]->Position(), {4.9f, 6}), 2);
    EXPECT_EQ(Lost(near), 75);
    EXPECT_EQ(Taken(EQ_Explode), 0);
    EXPECT_EQ(Firings(), 0);
}

TEST_F(EquipmentTest, FieldVariantsHurtOrSlowAndSomeLockAllOthers) {
    SetValues(EQ_EffectField, "1 / 1 / 1 / 1.5 / 0 / 1 / 0 / 0");
    Wear({"5_Upgrade,,,,1206,2", "5_Upgrade,,,,1206,4", "21_LevelUp,,,,1206,101", "14_Magnet,,,,1206,201"});
    Enemy& enemy = sandbox.Spawn(kOoze, {3.5f, 0});
    LevelUp();
    // The damaging field from the level-up locks out the slowing one, so one field is out and not
    // two. Once the first has ended, the same event brings the slowing field, which does no
    // damage.
    Battle().Magnet();
    EXPECT_EQ(Taken(EQ_EffectField), 1);
    Wait(5.1f);
    EXPECT_EQ(Lost(enemy), 100) << "the first upgrade's bonus, twice over, reaches it";
    EXPECT_EQ(Taken(EQ_EffectField), 0);

    Battle().Magnet();
    Wait(1);
    EXPECT_FLOAT_EQ(enemy.moveSpeedMultiply, 0.9f);
    EXPECT_EQ(Lost(enemy), 100);
}

TEST_F(EquipmentTest, TheStarFieldSlowsAndTheSlowedTakeMore) {
    Wear({"21_LevelUp,,,,1213,1"});
    Enemy& inside = sandbox.Spawn(kOoze, {2, 0});
    Enemy& outside = sandbox.Spawn(kOoze, kAfar);
    // Two level-ups fall into one cooldown and lay a single field.
    LevelUp(2);
    EXPECT_EQ(Taken(EQ_EffectFieldForS), 1);
    Wait(0.5f);
    // A slowed enemy takes a quarter more, while the one outside the field takes the plain 100.
    EXPECT_EQ(Strike(inside, 100), 125);
    EXPECT_EQ(Strike(outside, 100), 100);
    Wait(Hero().Equipments.At(EQ_EffectFieldForS)->skillCooldown);
    LevelUp();
    EXPECT_EQ(Taken(EQ_EffectFieldForS), 1);
}

TEST_F(EquipmentTest, ARingHitsTheCrowdButHealsOnce) {
    SetValues(EQ_Ring, "2 / 1 / 6 / 0 / 8 / 0.1");
    EnemyList crowd;
    for (const Vec2 place : {Vec2{3, 0}, {-3, 0}, {0, 3}}) crowd.emplace_back(&sandbox.Spawn(kOoze, place));
    Wear({"1,,,,1207,1", "5_Upgrade,,,,1207,1"});
    Hero().Health = 100;
    // Column 2 sets a wait of 6 seconds, so no ring may be out yet. Two seconds later it has come
    // and gone, hitting each enemy once or twice, but the hero has gained 10 once and not once per
    // enemy.
    Wait(5.9f);
    EXPECT_EQ(Taken(EQ_Ring), 0);
    Wait(2);
    for (const auto& enemy : crowd) EXPECT_THAT(Lost(*enemy), testing::AnyOf(100, 200));
    EXPECT_EQ(Hero().Health, 110);
    EXPECT_EQ(Taken(EQ_Ring), 0);
}

TEST_F(EquipmentTest, ARingHealsFromItsSecondLevelHoweverItCameThere) {
    SetValues(EQ_Ring, "2 / 1 / 2 / 0 / 8 / 0.1");
    Enemy& enemy = sandbox.Spawn(kOoze, {3, 0});
    const struct {
        int start, upgrades;
        bool heals;
    } cases[] = {{1, 0, false}, {1, 1, true}, {2, 0, true}, {4, 0, true}, {2, 1, true}};
    for (const auto& [start, upgrades, heals] : cases) {
        SCOPED_TRACE(fmt::format("started at {}, upgraded {} times", start, upgrades));
        std::vector<std::string> rows{fmt::format("1,,,,1207,{}", start)};
        // The first row starts the skill and the copies added here upgrade it; with 0 upgrades the
        // list stays as it is.
        rows.resize(1 + upgrades, "5_Upgrade,,,,1207,1");
        enemy.SetPosition({3, 0});
        enemy.ForceStop();
        Wear(rows);
        EXPECT_EQ(Hero().Equipments.At(EQ_Ring)->level, start + upgrades);
        Hero().Health = 100;
        // Rings come 2 seconds apart here, so 3.5 seconds hold one and the heal can be counted.
        Wait(3.5f);
        EXPECT_EQ(Hero().Health, heals ? 110 : 100) << "one ring has gone by";
        // As the next battle would find it.
        Hero().Equipments.At(EQ_Ring)->DestroySkill();
        // Without the removal the next case would meet this skill at the level reached here
        // instead of starting its own.
        Hero().Equipments.Remove(EQ_Ring);
    }
}

TEST_F(EquipmentTest, PulsesRestFiveSecondsAndAnUpgradeDoesNotLockThemForGood) {
    SetValues(EQ_SlowNearby, "5 / 0 / 1");
    Wear({"21_LevelUp,,,,1208,1", "21_LevelUp,,,,1209,1"});
    Enemy& enemy = sandbox.Spawn(kOoze, {2, 0});
    // A pass takes 4 seconds. The second falls within the rest of 5 and does nothing; the third
    // comes 8 seconds after the first pulse and has to work again, although the skills were
    // upgraded during the rest.
    for (const bool fires : {true, false, true}) {
        // The push moves the enemy beyond x = 4, so it is put back and stopped, or an earlier push
        // could pass for a new one.
        enemy.SetPosition({2, 0});
        enemy.ForceStop();
        LevelUp();
        for (const SkillID id : {EQ_SlowNearby, EQ_Push}) Hero().Equipments.At(id)->UpgradeSkill();
        Wait(0.5f);
        EXPECT_EQ(enemy.Position().x > 4, fires);
        EXPECT_EQ(enemy.Aliments.Contains(AlimentID::Slow), fires);
        Wait(3.5f);
    }
    EXPECT_EQ(Lost(enemy), 2);
    EXPECT_EQ(Taken(EQ_SlowNearby), 0);
}

using EquipmentSheetTest = WorldTest;

TEST_F(EquipmentSheetTest, TheCheckNamesEachBrokenLine) {
    // Each list has to yield exactly one fault, so a sound row in it must not be reported as well.
    // In the last case an end line with a heal exists, but its chance of 50 percent is not enough
    // for a revival that depends on it.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"25,,,,1104,5"}, "line 110: there is no trigger 25"},
        {{"1,,,,1121,5"}, "no equipment skill 1121"},
        {{"1,,,,101,5"}, "no equipment skill 101"},
        {{"1,,,,1119,119"}, "no active or passive skill 119"},
        {{"1,,,,1104,5", "3,,112,,1104,5"}, "line 111: the design has no line 112"},
        {{"1,,,,1201,110"}, "no heal is sure"},
        {{"1,,,,1201,110", "4,50%,110,,1202,10"}, "no heal is sure"}};
    for (const auto& [rows, fault] : cases)
        EXPECT_THAT(CheckEquipmentLines(Lines(rows)), testing::ElementsAre(testing::HasSubstr(fault)));
}

TEST_F(EquipmentSheetTest, TheDesignsUseEverySkillAndEveryWorkingTrigger) {
    SkillData::DownloadAll();
    std::set<SkillID> skills;
    // These two are put in beforehand, so the designs need not use them. Any other trigger that no
    // line uses makes the count fall short.
    std::set<EquipmentTriggerID> triggers{EquipmentTriggerID::Null, EquipmentTriggerID::Dead};
    for (const auto& lines : SkillData::Get().EquipmentVariableInfo.Values())
        for (const EquipmentSkillData& line : lines) {
            skills.insert(line.targetFunction);
            triggers.insert(line.trigger);
        }
    EXPECT_EQ(skills.size(), 33u);
    EXPECT_EQ(triggers.size(), EnumValues<EquipmentTriggerID>().size());
}

}  // namespace
}  // namespace ww::skills
