/*
 * Exercises the equipment rules on an inventory that each test fills through Own: merging pieces,
 * the attack and health they add, and the text of their skill lines. Merge tests compare what is
 * left and what was consumed. Preview tests compute the stats afresh from the equipment and
 * upgrade models, so a change to either shows in the next call. Skill line tests pair a piece with
 * a line number and compare the finished text in the selected language.
 */
#include "support/equipment_test.h"

#include "backend/models/upgrade_model.h"
#include "backend/rules/equipment_manager.h"
#include "data/config/remote_config.h"
#include "data/skill/skill_data.h"
#include "engine/text/localization.h"
#include "progression/equipment/merge_all.h"
#include "progression/equipment/skill_lines.h"
#include "progression/equipment/stat_preview.h"

namespace ww {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class EquipmentRules : public EquipmentTest {
protected:
    StatPreview Preview() {
        return StatPreview::Of(Get<EquipmentModel>(), Get<UpgradeModel>(), Get<EquipmentManager>());
    }
    MergeAllResult MergeEverything() { return MergeAll(Get<EquipmentModel>(), Get<EquipmentManager>()); }
};

// Three equal pieces make one of the next rank, and merging goes on with the results. Thirty
// Common weapons become 10, then 3 with 1 left over, then 1, so two pieces remain. The 81 copies
// end as three pieces of item_weapon_3, which shows that merging all stops at that rank.
TEST_F(EquipmentRules, MergeAllShowsTheRaisedPiecesThatAreLeft) {
    const struct {
        int copies;
        ItemCounts raised;
        size_t left;
    } cases[] = {{2, {}, 2},
                 {8, {{"item_weapon_1", 2}}, 4},
                 {9, {{"item_weapon_2", 1}}, 1},
                 {30, {{"item_weapon_3", 1}, {"item_weapon_1", 1}}, 2},
                 {81, {{"item_weapon_3", 3}}, 3}};
    for (const auto& [copies, raised, left] : cases) {
        Owned().clear();
        Own(Weapon, 0, Common, 1, copies);
        const MergeAllResult result = MergeEverything();
        EXPECT_EQ(result.raised, raised) << copies;
        EXPECT_EQ(Owned().size(), left) << copies;
        // Each merge leaves two pieces fewer. Nine copies lose 6 in the first round and 2 in the
        // second, so 8 materials are reported and 1 piece is left.
        EXPECT_EQ(result.materials.size(), copies - left) << copies;
    }
}

TEST_F(EquipmentRules, MergeAllSparesLevelledPiecesAndOtherDesignsButNotWornOnes) {
    Own(Belt, 0, Common, 2);
    Own(Belt, 1, Common);
    // Three copies are just enough for one merge, so the worn piece has to take part. The level 2
    // belt and the belt of design 1 stay out of it.
    const EquipmentPtr worn = Own(Belt, 0, Common, 1, 3);
    worn->isEquipped = true;
    EXPECT_EQ(MergeEverything().materials.front(), worn);
    EXPECT_THAT(Inventory(), ElementsAre("Belt_0 Common 2", "Belt_1 Common 1", "Belt_0 Uncommon 1"));
}

TEST_F(EquipmentRules, APieceIsNotItsOwnMaterial) {
    // Nothing can merge yet: the Common belt has one other copy where it needs two, and the Epic1
    // belt would have only itself to consume. The Epic1 shoes don't help, being another part.
    const EquipmentPtr common = Own(Belt, 0, Common, 1, 2), epic = Own(Belt, 1, Epic1), higher = Own(Belt, 2, Epic2);
    Own(Shoes, 1, Epic1);
    EXPECT_TRUE(Get<EquipmentManager>().MergeablePieces().empty());
    Own(Belt, 0, Common);
    // An Epic1 belt of a different design will do as material here, whereas Common belts merge
    // only with their own design.
    Own(Belt, 3, Epic1);
    for (const EquipmentPtr& piece : {common, epic, higher}) EXPECT_TRUE(Get<EquipmentManager>().CanMerge(piece));
}

TEST_F(EquipmentRules, AWornPieceAddsItsValueAndItsShare) {
    // Gives all rows the same value, so that differences between the cases come from the share
    // alone.
    for (auto& [itemId, row] : Get<EquipmentSetting>().EquipmentDataDic) row.defaultValue = 950;
    const struct {
        EquipmentParts part;
        int design;
        ItemRank rank;
        StatPreview expected;
    } cases[] = {
        {Weapon, 5, Epic3, {1000, 200}},   {Weapon, 5, Unique1, {1100, 200}}, {Gloves, 0, Uncommon, {1000, 200}},
        {Gloves, 0, Unique4, {1100, 200}}, {Gloves, 5, Legend, {1300, 200}},  {Necklace, 1, Legend, {1150, 200}},
        {Armor, 5, Rare, {50, 1322}},      {Belt, 2, Rare, {50, 1207}},       {Shoes, 2, Legend, {50, 1380}}};
    // The starting stats are 50 attack and 200 health. A worn weapon makes attack 50 + 950 = 1000,
    // and its share at Unique1 raises that by a tenth to 1100. Rare armor makes health 1150, and
    // 15% more is 1322.5, cut to 1322.
    for (const auto& [part, design, rank, expected] : cases) {
        Owned().clear();
        // Of the two copies one is worn, so the expected stats also prove that the other adds
        // nothing.
        Own(part, design, rank, 1, 2)->isEquipped = true;
        EXPECT_EQ(Preview(), expected) << Inventory().back();
    }
}

TEST_F(EquipmentRules, AbilitiesCountAndOnlyAttackRoundsUp) {
    UpgradeModel& upgrades = Get<UpgradeModel>();
    upgrades.InfinityAbilityDic.At(InfinityAbilityType::Damage) = 1;
    upgrades.InfinityAbilityDic.At(InfinityAbilityType::Hp) = 1;
    auto& rises = RemoteConfig::Get().InfinityAbilityLvRiseArr;
    rises = {73.995f, 0, 149.995f};
    // Attack is 50 + 73.995 = 123.995 and counts as 124, while health of 349.995 is cut to 349.
    // Attack goes up only when it is this close to the next whole number: 123.98 below still gives
    // 123.
    EXPECT_EQ(Preview(), (StatPreview{124, 349}));
    rises[0] = 73.98f;
    EXPECT_EQ(Preview().attack, 123);

    rises = {50, 0, 200};
    for (const auto& [id, share] : {std::pair{301, "0.5"}, {331, "0.25"}, {401, "0.5"}, {431, "0.125"}}) {
        upgrades.abilityDic.Set(static_cast<AbilityType>(id), true);
        SkillData::Get().AttributeLocaliztionDic.At(std::to_string(id)).Set("{0}", share);
    }
    // Before the shares, attack is 50 + 50 = 100 and health 200 + 200 = 400. Simply adding up the
    // attack shares of 301 and 331 would give 175, not 162. Health is 400 raised by half.
    EXPECT_EQ(Preview(), (StatPreview{162, 600}));
}

TEST_F(EquipmentRules, SkillLinesOpenByRankAndHighlightTheirNumbers) {
    SkillData::Get().EquipmentVariableInfo.Set("101", {{.functionVariable = 1, .equipmentSkillID = 10110},
                                                       {.functionVariable = 7, .equipmentSkillID = 10120},
                                                       {.functionVariable = 9, .equipmentSkillID = 10150}});
    const EquipmentPtr knife = Own(Weapon, 0, Rare);
    EXPECT_THAT(SkillLine::Of(*knife, 0)->text, HasSubstr(" <color=#2aff00>+7%</color>"));
    EXPECT_THAT(SkillLine::Of(*knife, 1)->text, HasSubstr("{functionVariable0}"));
    EXPECT_EQ(SkillLine::Of(*knife, 3)->text, "Attack +9%");
    for (int line = 0; line < SkillLine::kCount; ++line) EXPECT_EQ(SkillLine::Of(*knife, line)->isOpen, line < 2);
    EXPECT_FALSE(SkillLine::Of(*Own(Weapon, 15, Rare), 1));
}

TEST_F(EquipmentRules, TheStartShieldAndTheSlayingLinesSayWhatTheyMeasure) {
    struct Case {
        EquipmentParts part;
        int design, line;
        const char* locale;
        const char* text;
    };
    const Case cases[] = {
        {Belt, 4, 0, "en", "At the start: a shield of <color=#2aff00>30%</color> of your health before its +% bonuses"},
        {Belt, 4, 0, "ko", "전투 시작 시 체력 +% 효과 적용 전 체력의 <color=#2aff00>30%</color>만큼 보호막"},
        {Weapon, 3, 2, "en",
         "On each hit, 15% chance: slay whoever last survived a hit, if ordinary and below <color=#2aff00>30%</color> "
         "health"},
        {Weapon, 3, 2, "ko",
         "적중 시 15% 확률로 앞선 적중에서 살아남은 마지막 몬스터가 체력 <color=#2aff00>30%</color> 미만의 일반 "
         "몬스터이면 즉사"},
        {Gloves, 2, 2, "en",
         "On each hit, 20% chance: slay whoever last survived a hit, if ordinary and below <color=#2aff00>20%</color> "
         "health"},
    };
    for (const Case& line : cases) {
        // The language has to be selected before the line is made. Legend pieces are used because
        // their lines are open and therefore highlighted.
        Localization::Select(line.locale);
        EXPECT_EQ(SkillLine::Of(*Own(line.part, line.design, Legend), line.line)->text, line.text);
    }
}

TEST_F(EquipmentRules, EveryShippedSkillLineGetsAllItsNumbers) {
    for (const Locale& locale : Localization::Locales()) {
        Localization::Select(locale.code);
        // Rows of other ranks skip the inner loop through its condition. A Legend row must offer
        // all kCount lines, since value() throws for a missing one, and a brace left in the text
        // is a placeholder that got no number.
        for (const auto& [itemId, row] : Get<EquipmentSetting>().EquipmentDataDic)
            for (int line = 0; line < SkillLine::kCount && row.itemRank == Legend; ++line)
                EXPECT_THAT(SkillLine::Of({row.equipmentId, Legend, row.part}, line).value().text, Not(HasSubstr("{")));
    }
}

}  // namespace
}  // namespace ww
