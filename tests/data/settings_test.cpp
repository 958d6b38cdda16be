/*
 * Feeds small charts through the parsers of the game settings and checks the values, look-ups and
 * errors that come out. A chart arrives as JSON rows, is turned into the typed form of the back
 * end and goes to the parser registered under its name. Parsing a chart again replaces its earlier
 * content, which several tests rely on. Some results are read through the static RemoteConfig and
 * LevelData instead of the settings object, so they are visible beyond the fixture. The last tests
 * use the shipped data.
 */
#include "data/config/level_data.h"
#include "data/data_test.h"
#include "data/setting/game_setting_installer.h"
#include "data/setting/game_settings.h"

namespace ww {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::Pair;

struct SettingsTest : WorldTest {
    void Parse(const std::string& chart, std::string_view rows) {
        for (const auto& [name, parse] : settings.ChartParsers())
            if (name == chart) return parse(Chart(rows));
        // This ends only Parse, not the test that called it, which goes on with the chart unread.
        FAIL() << "no parser for " << chart;
    }

    GameSettings settings;
};

TEST_F(SettingsTest, AMalformedChartIsNamedWithRowAndColumn) {
    // Rows are counted from 1 in the messages. The expected texts may be cut short, since only a
    // part of the message has to match. Names are case-sensitive, so gold is refused where Gold is
    // accepted, and a repeated key is an error rather than an overwrite.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"ContentChart", R"([{"contentType": "Gold"}, {"contentType": "gold"}])", "row 2: column \"contentType\""},
        {"DailyShopScrollChart", R"([{"count": 5}, {"count": 5}])", "row 2: duplicate key '5'"},
        {"LevelExpChart", R"([{"exp": "many"}])", "row 1: column \"exp\""},
        {"PackageChart", R"([{"item": "item_dia^3^item_gold"}])", "row 1: column \"item\": 'item_gold' has no count"},
        {"StoreChart", R"([{"item": ""}])", "row 1: column \"item\""},
        {"AchievementChart", R"([{"achievementType": "Login", "repeatedInterval": "1"}])", "row 1: column \"reward\""},
        {"AchievementChart", R"([{"achievementType": "Login", "repeatedInterval": "-5"}])", "row 1: column \"repeated"},
        {"RemoteConfigChart2", R"([{"configType": "RankingLock", "value": "[1"}])", "row 1: column \"value\""},
        {"RemoteConfigChart2", R"([{"configType": "InfinityAbilityMaxLvArr", "value": "[1.5]"}])", "row 1: column"},
    };
    for (const auto& each : cases)
        EXPECT_THAT([&] { Parse(std::get<0>(each), std::get<1>(each)); },
                    FailsWith(fmt::format("{}: {}", std::get<0>(each), std::get<2>(each))));

    // For a settings file the message starts with its path and the name of the list, so the faulty
    // row can be found there too.
    WriteAsset("settings/ItemSetting.json", R"({"ItemDataDic": [{"itemId": "item_gold", "itemType": "Coins"}]})");
    EXPECT_THAT(GameSettings::Load, FailsWith("settings/ItemSetting.json: ItemDataDic: row 1: column \"itemType\""));
}

TEST_F(SettingsTest, ContentsKeepRowOrderAndReadTheirPeriods) {
    Parse("ContentChart", R"([{"contentType": "Ranking", "periodTime": "-", "dailyTicket": 3, "openStage": 8},
                              {"contentType": "Gold", "periodTime": "2030-01-02T03:00:00Z"}, {"contentType": "2"}])");
    // A dash means a period without end, and a missing period becomes the earliest date. Missing
    // numbers become 0. The type may also be given as a number, here 2 for ComingSoon.
    EXPECT_THAT(settings.contentSetting.contentDic.Values(),
                ElementsAre(FieldsAre(ContentType::Ranking, DateTime::Max(), 3, 8),
                            FieldsAre(ContentType::Gold, DateTime(2030, 1, 2, 3), 0, 0),
                            FieldsAre(ContentType::ComingSoon, DateTime::Min(), 0, 0)));

    Parse("GoldDungeonChart", R"([{"stageIndex": 9, "rewardInfo": "a/1"}])");
    Parse("GoldDungeonChart", R"([{"stageIndex": 2, "baseHp": 5, "baseDamage": 6, "rewardInfo": "a/1"},
                                  {"stageIndex": 1, "rewardInfo": "b/2"}])");
    // Stage 9 from the first chart is gone. Stage numbers start at 1 in the chart and at 0 here,
    // so 2 and 1 become 1 and 0, and the rows stay in chart order instead of being sorted.
    EXPECT_THAT(settings.contentSetting.contentStageInfoDic.At(ContentType::Gold),
                ElementsAre(FieldsAre(1, 5, 6, "a/1"), FieldsAre(0, 0, 0, "b/2")));
}

TEST_F(SettingsTest, ProductsAreFoundInTheStoreBeforeThePackages) {
    Parse("PackageChart", R"([{"packageId": "both", "item": "a^1"}, {"packageId": "empty", "purchaseMaxCount": 2}])");
    Parse("StoreChart", R"([{"packageId": "both", "item": "b^300^a^2", "purchaseMaxCount": "4", "price": "$1"}])");
    const StoreSetting& store = settings.storeSetting;
    // The package chart is read first and still loses, so the order of parsing does not matter
    // here. Item texts alternate id and count: b^300^a^2 gives 300 of b and 2 of a. A count in
    // quotes is read as a number.
    EXPECT_THAT(store.GetStoreCellInfoOrNull("both"),
                testing::Pointee(FieldsAre("both", ElementsAre(Pair("b", 300), Pair("a", 2)), "$1", 4)));
    EXPECT_THAT(store.GetStoreCellInfoOrNull("empty"), testing::Pointee(FieldsAre("empty", ElementsAre(), "", 2)));
    EXPECT_EQ(store.GetStoreCellInfoOrNull("other"), nullptr);
}

TEST_F(SettingsTest, AchievementSeriesEndOrGoOn) {
    Parse("AchievementChart", R"([{"achievementType": "Login", "repeatedInterval": "10/20/50", "reward": "a/1^b/2"},
                                  {"achievementType": "UseDia", "repeatedInterval": "10/20/-5", "reward": "a/1"}])");
    const QuestSetting& quests = settings.questSetting;
    const auto goals = [&](AchievementType type) {
        std::vector<int> list;
        for (int level = 0; level < 5; ++level) list.push_back(quests.GetAchievementGoalValue(type, level));
        return list;
    };
    // Past its last goal a plain series stays there, so levels 2, 3 and 4 all give 50.
    EXPECT_THAT(goals(AchievementType::Login), ElementsAre(10, 20, 50, 50, 50));
    // A negative last number is a step that goes on for good. From level 2 the goal is 20 + 5 *
    // (level - 2): 20, 25, 30.
    EXPECT_THAT(goals(AchievementType::UseDia), ElementsAre(10, 20, 20, 25, 30));
    EXPECT_FALSE(quests.MaxLvCheck(AchievementType::Login, 2));
    // Three goals are used up at level 3. The endless series has no such level, and a type that is
    // not in the chart throws.
    EXPECT_TRUE(quests.MaxLvCheck(AchievementType::Login, 3));
    EXPECT_FALSE(quests.MaxLvCheck(AchievementType::UseDia, 99));
    EXPECT_THROW(quests.GetAchievementMaxLv(AchievementType::UserLevel), Error);
}

TEST_F(SettingsTest, RemoteRecordsKeepTheDefaultsTheyDoNotName) {
    // The reference is taken before the chart is parsed and must see the new values, so parsing
    // has to change the record in place.
    const StageRewardInfo& stageEnd = RemoteConfig::Get().StageRewardInfo;
    EXPECT_EQ(stageEnd.GetRewardGold(0), 500);
    EXPECT_EQ(stageEnd.GetRewardGold(3, true), 1300);
    EXPECT_EQ(stageEnd.GetRewardExp(3, true), 3200);
    // Each value is JSON text inside a JSON string, hence the escaped quotes. A row of unknown
    // type is skipped before its value is read, so the broken text there does no harm.
    Parse("RemoteConfigChart2", R"([{"configType": "StageRewardInfo", "value": "{\"goldAddValue\": 7}"},
                                    {"configType": "ItemGenerateRewardInfo", "value": "{\"equipStartStage\": 2}"},
                                    {"configType": "Unknown", "value": "not JSON"}])");
    // Only the gold per stage changed: 1000 + 3 * 100 = 1300 became 1000 + 3 * 7 = 1021.
    // Experience keeps its default.
    EXPECT_EQ(stageEnd.GetRewardGold(3, true), 1021);
    EXPECT_EQ(stageEnd.GetRewardExp(3, true), 3200);

    using enum GenerateRewardType;
    // The start stage of 2 set above is why equipment yields 0 at stage 1. The other yields come
    // from defaults that the record did not name.
    const std::tuple<GenerateRewardType, int, int> yields[] = {{Gold, 2, 4400}, {Exp, 1, 3600},    {Scroll, 4, 5},
                                                               {Scroll, 5, 6},  {Equipment, 1, 0}, {Equipment, 9, 2}};
    for (const auto& [type, stage, amount] : yields) EXPECT_EQ(RemoteConfig::GetGenerateItem(type, stage), amount);
}

TEST_F(SettingsTest, ExperienceFallsIntoItsBand) {
    Parse("LevelExpChart", "[]");
    // With no rows at all, any experience falls into band 0 instead of failing.
    EXPECT_EQ(LevelData::ExpToLevel(1000), 0);
    Parse("LevelExpChart", R"([{"exp": 0}, {"exp": 10}, {"exp": 30}, {"exp": 60}])");
    // The band is the zero-based index of the last row whose threshold is reached: 59 is past 30
    // but short of 60, so it is 2. Values below the first row give 0, and values beyond the last
    // stay in the last band.
    for (const auto& [exp, band] : {std::pair(-5, 0), {9, 0}, {10, 1}, {59, 2}, {60, 3}, {1000, 3}})
        EXPECT_EQ(LevelData::ExpToLevel(exp), band) << exp;
}

TEST_F(SettingsTest, WeightedDrawsFollowTheWeightsAndNeverMiss) {
    // A missing percent counts as 0. With weights 1 and 3, a should come up about 1000 times in
    // 4000, and the list of exactly two entries below also proves that c is never drawn.
    Parse("EpicEquipmentGacha", R"([{"itemId": "a", "percent": 1}, {"itemId": "b", "percent": 3}, {"itemId": "c"}])");
    std::map<std::string, int> drawn;
    for (int i = 0; i < 4000; ++i) ++drawn[settings.gachaSetting.GetEpicItemId("Equipment")];
    EXPECT_THAT(drawn,
                ElementsAre(Pair("a", testing::AllOf(testing::Gt(900), testing::Lt(1100))), Pair("b", testing::_)));

    // With the smallest weight there is, half of all draws land on the very end.
    const DailyShopRateDic tiny{{5, std::numeric_limits<float>::denorm_min()}, {10, 0}};
    // A draw on the very end must still give 5 and not run on to 10, whose weight is 0.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(StoreSetting::RandomDShopRateDic(tiny), 5);

    // The store draw throws when no weight is above 0, while the gacha draw below returns
    // normally, both for such a chart and for a kind that has no chart here.
    EXPECT_THROW(StoreSetting::RandomDShopRateDic({{5, 0}}), Error);
    Parse("EpicEquipmentGacha", R"([{"itemId": "a", "percent": 0}])");
    EXPECT_EQ(settings.gachaSetting.GetEpicItemId("Equipment"), "");
    EXPECT_EQ(settings.gachaSetting.GetEpicItemId("Scroll"), "");
}

TEST_F(SettingsTest, NoticesBreakLinesAndNeedADate) {
    // The text holds a backslash and an n as two characters, which must come out as a real line
    // break. A date that cannot be read is refused.
    const auto notices =
        PostSetting::JsonToNoticeData(Json::parse(R"([{"content": "a\\nb", "postingDate": "2030-01-02T00:00:00Z"}])"));
    EXPECT_THAT(notices, ElementsAre(FieldsAre("", "a\nb", DateTime(2030, 1, 2), "", "", "")));
    EXPECT_THROW(PostSetting::JsonToNoticeData(Json::parse(R"([{"postingDate": "soon"}])")), Error);
}

TEST_F(SettingsTest, InstallingTwiceKeepsWhatIsBound) {
    Container& container = world.ProjectContainer();
    // Bound before the installer runs, so resolving must give back this very object and not one
    // the installer made.
    container.BindInstance(settings.itemSetting);
    GameSettingInstaller::InstallBindings(container);
    container.Resolve<GameSettings>().LoadShippedCharts();
    // The charts are loaded between the two installs. A second install that bound fresh settings
    // would lose the 28 stage rewards counted below.
    GameSettingInstaller::InstallBindings(container);
    EXPECT_EQ(&container.Resolve<ItemSetting>(), &settings.itemSetting);
    EXPECT_EQ(container.Resolve<StageSetting>().stageRewardList.size(), 28u);
}

TEST_F(SettingsTest, ALostFirstBattlePaysForTheFirstUpgrade) {
    settings = GameSettings::Load();
    settings.LoadShippedCharts();
    // Ties two sets of shipped data together: lowering the gold for stage 1 or raising the first
    // upgrade cost can break this without any change to code.
    EXPECT_GE(RemoteConfig::Get().StageRewardInfo.GetRewardGold(1),
              settings.equipmentSetting.EquipmentUpgradeCostList.at(0).goldCost);
}

}  // namespace
}  // namespace ww
