/*
 * Feeds equipment rows, level values and string tables to SkillData and checks the records and
 * texts that come back. SkillData is used through static calls, so a test loads the sheets it
 * needs before it asks. The description tests pass level values in directly or take them from the
 * shipped sheets. String files written by a test supply texts for ids that the shipped ones leave
 * free, which keeps the expected sentences exact.
 */
#include "data/data_test.h"
#include "data/sheet/csv_reader.h"
#include "data/skill/skill_data.h"
#include "engine/text/localization.h"

namespace ww {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

struct SkillDataTest : WorldTest {
    static void LoadEquipment(const std::string& rows) {
        const std::string header = "title,dataID,rank,trigger,acc,variable,count,skill,skillVar\n";
        SkillData::LoadEquipmentInfo(CsvReader::Convert(header + rows));
    }
};

TEST_F(SkillDataTest, TheShippedSheetsAnswerForEveryKindOfSkill) {
    SkillData::DownloadAll();
    EXPECT_THAT(SkillData::GetSkillValues(SkillID::IA_Kunai), testing::AllOf(SizeIs(6), testing::Each(SizeIs(6))));
    for (const SkillID id : {SkillID::IP_Gold, SkillID::AU5_Revival, SkillID::OD_Gold, SkillID::EQ_Explode})
        EXPECT_THAT(SkillData::GetSkillInfo(id), SizeIs(1)) << ToString(id);
    // An empty list and an error differ in meaning: a known skill without values gives an empty
    // list, while the end markers and the id 302 throw.
    for (const SkillID id : {SkillID::OD_Regeneration, SkillID::EQ_CriticalRate, SkillID::EQ_DropItem})
        EXPECT_THAT(SkillData::GetSkillInfo(id), IsEmpty()) << ToString(id);
    for (const SkillID id : {SkillID::IA_ActiveEnd, SkillID::IP_PassiveEnd, SkillID{302}})
        EXPECT_THROW(SkillData::GetSkillInfo(id), Error) << ToString(id);
    EXPECT_THROW(SkillData::GetEquipmentSkillInfo("7"), Error);
}

TEST_F(SkillDataTest, EquipmentLinesTakeTheirIdFromKeyRankAndPlace) {
    // A line's id puts key, rank and place side by side: 12, 3 and 0 make 1230. Blank key and rank
    // cells carry on from the line above, which gives 1231, and the new rank 4 starts its places
    // again at 1240. Empty number cells become -1, and 12.5% becomes 0.125.
    LoadEquipment("t,12,3,17_Damaged,12.5%,2.5,3,1202_Heal,20\nt,,,1,,,,1104,5\nt,,4,1,,,,1104,5");
    const auto& lines = SkillData::GetEquipmentSkillInfo("12");
    ASSERT_THAT(lines, SizeIs(3));
    EXPECT_THAT(lines[0],
                testing::FieldsAre(EquipmentTriggerID::Damaged, 0.125f, 2.5f, 3, SkillID::EQ_InstantHeal, 20, 1230));
    EXPECT_THAT(lines[1],
                testing::FieldsAre(EquipmentTriggerID::Passive, -1, -1, -1, SkillID::EQ_GlobalDamage, 5, 1231));
    EXPECT_EQ(lines[2].equipmentSkillID, 1240);

    // A percent sign is accepted in acc but not in skillVar. The error names the line by its
    // derived id.
    EXPECT_THAT([] { LoadEquipment("t,12,3,1,,,,1104,5%"); }, FailsWith("Equipment: line 1230: column \"skillVar\""));
}

TEST_F(SkillDataTest, DescriptionsShowValuesRisesAndPercentages) {
    // Ids that no shipped text uses: a weapon, and a skill that scales one row.
    const SkillID weapon{99}, passive{299};
    WriteAsset("strings/InGameSkill/test.txt",
               "[SkillDescription_99_2]\nen = {1}% {2}\n[SkillDescription_99_3]\nen = +#{0}, so {0}\n"
               "[SkillDescription_99_4]\nen = {0}\n[SkillDescription_299]\nen = {0} #{1}%\n");
    const SkillValues levels = {{1, 0, 0}, {2, 0.25f, 0.25f}, {5, 0, 0}};
    // Level 1 shows the text and the row of level 2. A placeholder followed by % is multiplied by
    // 100, so 0.25 appears as 25% and as 0.25.
    EXPECT_EQ(SkillData::GetSkillDescription(weapon, 1, levels), "25% 0.25");
    // The # asks for the rise over the row before, 5 - 2 = 3, and the plain {0} in the same text
    // then shows 3 as well, not 5.
    EXPECT_EQ(SkillData::GetSkillDescription(weapon, 3, levels), "+3, so 3");
    // The single row is scaled by level: 0.1 times the 3 steps above level 1 is 0.3, while # gives
    // the rise of one step, 0.08.
    EXPECT_EQ(SkillData::GetSkillDescription(passive, 4, {{0.1f, 0.08f}}), "0.3 8%");
    // Level 4 has a text but no fourth row, and 298 below has no text. Either gap gives "N/A".
    EXPECT_EQ(SkillData::GetSkillDescription(weapon, 4, levels), "N/A");
    EXPECT_EQ(SkillData::GetSkillDescription(SkillID{298}, 2, levels), "N/A");
}

TEST_F(SkillDataTest, AWeaponsDamageLineGivesItsRiseInPointsOfAttack) {
    SkillData::DownloadAll();
    // The Lantern Ring's hits go from 0.4 to 0.45 of attack at level 4: a rise of 12.5 % that is 5 % of attack.
    const SkillValues ring = SkillData::GetSkillValues(SkillID::IA_Shield);
    for (const auto& [locale, text] :
         {std::pair{"en", "The ring grows and burns faster.\nDamage <color=#1f9d3a>+5%</color> of attack"},
          {"ko", "고리가 넓어지고 더 자주 태웁니다.\n피해가 공격력의 <color=#1f9d3a>5%</color>만큼 증가"}}) {
        // The plus sign belongs to the English sentence; the Korean one shows the bare 5%.
        Localization::Select(locale);
        EXPECT_EQ(SkillData::GetSkillDescription(SkillID::IA_Shield, 4, ring), text);
    }
}

TEST_F(SkillDataTest, EquipmentTextsJoinTheLinesOfATier) {
    WriteAsset("strings/InGameSkill/test.txt", "[SkillName_99]\nen = Torch\n");
    // The 1220 in rank 3 is the derived id of rank 2's line, which the text calls the linked
    // effect. The two lines for skill 99 count its level up from 1 to 2.
    LoadEquipment(
        "t,12,1,1,,,,1119,99\nt,,,1,,,,1119,99\n"
        "t,,2,9,25%,10,2,1212,8\n"
        "t,,3,6,,1220,3,1212,0\nt,,,19,,30,,1110,-5\n"
        "t,,4,1,,,,1104,5\nt,,,0,,,,0,0");
    // 1210 is a line of rank 1, yet the answer has one string for each of the four ranks of key
    // 12.
    EXPECT_THAT(
        SkillData::GetEquipmentDescription(1210),
        ElementsAre("Torch at level 1, Torch at level 2",
                    "On a kill (every 10): (<color=#ff2aff>25</color>% chance) Heal <color=#2aff00>1~8%</color> "
                    "of health (<color=#ff2a00>2</color> per battle)",
                    "The linked effect works <color=#ff2a00>3</color> times, "
                    "Below <color=#ffff2a>30%</color> health: Move speed <color=#2aff00>-5%</color>",
                    "Attack <color=#2aff00>+5%</color>, No effect"));
    EXPECT_THROW(SkillData::GetEquipmentDescription({{.equipmentSkillID = 1231}}), Error);
}

}  // namespace
}  // namespace ww
