/*
 * Plays quests, achievements, attendance, mail, ranking and settings against a service that the
 * tests control, and checks that rewards are granted and saved once or not at all. A typical test
 * sets models directly, saves them, acts through the lobby's buttons, then reloads so that what it
 * reads comes from saved data. Operator() sends mail and makes the service fail, lag or shift its
 * clock. TakeMessages() is often called just before a step, so that the next call returns only
 * what that step told the player.
 */
#include "backend/back_end_installer.h"
#include "backend/items/item_data_manager.h"
#include "backend/models/consumable_model.h"
#include "backend/models/equipment_model.h"
#include "backend/models/player_model.h"
#include "backend/models/purchase_model.h"
#include "backend/models/quest_model.h"
#include "backend/models/ranking_model.h"
#include "backend/online/back_end_ranking_manager.h"
#include "backend/online/back_end_util_manager.h"
#include "backend/tables/back_end_table_manager.h"
#include "battle/flow/battle_account.h"
#include "data/config/global_value.h"
#include "data/config/level_data.h"
#include "data/config/remote_config.h"
#include "data/item/item_util.h"
#include "data/rogue_like_util.h"
#include "data/setting/content_setting.h"
#include "data/setting/quest_setting.h"
#include "data/setting/store_setting.h"
#include "engine/device/device.h"
#include "engine/text/localization.h"
#include "engine/text/localized_text.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "lobby/main/noti_manager.h"
#include "services/client/back_end_client.h"
#include "services/embedded/service_operator.h"
#include "services/service_fixture.h"
#include "support/game_test.h"

namespace ww {
namespace {

// Each test body starts signed in and with the lobby open. Changes made directly to a model need
// Save() before a test relies on them after a restart.
class LobbyTest : public GameTest {
protected:
    LobbyTest() {
        SignIn();
        AtTopLevel();
        EnterLobby();
    }

    int Dia() { return Get<ConsumableModel>().dia.Value(); }
    // Settling first lets pending requests finish, so nothing is cut off by the restart; a test
    // that wants an interruption calls Restart() itself. Models must be fetched again with Get
    // afterwards, since references taken earlier belong to the ended run.
    void Reload() {
        Settle();
        Restart();
        EnterLobby();
        Settle();
    }
    void CloseRewards() {
        // Without this wait the Back key could arrive before the rewards are up and close whatever
        // lies beneath them.
        WaitFor("RewardPopup/Panel");
        Back();
    }
    void OpenRanking() {
        Tap("TabStrip/Content");
        // The index picks the second cell of the list; the same path without an index is the gold
        // dungeon's cell.
        Tap("ContentCell[1]");
        WaitForPopup("RankingPopup");
    }
    void OpenMailbox() {
        Tap("BattleTab/Mail");
        WaitForPopup("PostPopup");
        Settle();
    }
    // Empties the mailbox, which lets a later lookup of the first mail find the one a test has
    // sent. The loop ends only when no mail is left, so it counts on each claim to show its
    // rewards and take its mail off the list.
    void ClaimAll() {
        OpenMailbox();
        while (TryFind("MailList/Face")) {
            Tap("MailList/Face");
            Tap("PostInfo/Claim");
            CloseRewards();
        }
        Back();
    }
    /// What a press that the service's content cannot serve leaves: no popup, and the player told so `times` over.
    void ExpectToldInThePlaceOfAPopup(const std::string& message, const std::string& text, size_t times = 1) {
        Settle();
        EXPECT_THAT(OpenPopups(), testing::IsEmpty());
        // Comparing the whole list catches a message too many as well as a missing one.
        EXPECT_EQ(TakeMessages(), std::vector<std::string>(times, message));
        EXPECT_EQ(Read("SystemPopup"), text);
    }
    /// Sends the mail, and opens it, ready for the claim.
    void OpenMail(const ServiceMail& mail) {
        // The mail has to be sent before the mailbox opens, so that the list fetched on opening
        // contains it.
        Operator().SendMail(mail);
        OpenMailbox();
        Tap("MailList/Face");
        Settle();
    }
    /// A mail of gold and a package.
    void OpenGift() { OpenMail({{"Gift"}, {}, {{"item_gold", 7}, {"qv_weekly_1", 1, true}}}); }
    /// After a reload: the gift is still in the mailbox, or its gold and its package are both saved.
    void ExpectTheGiftWhole(int gold, int dia, const std::string& when) {
        const int packageDia = Get<StoreSetting>().packageItemDic.At("qv_weekly_1").itemInfos.ValueOr("item_dia");
        OpenMailbox();
        // Whether the mail is still listed decides which totals are right. Starting from 100 gold,
        // a listed mail requires 100 and a vanished one 107, and the diamonds must agree with the
        // same answer, so a half-granted gift fails either way.
        const bool claimed = !TryFind("MailList/Face");
        Back();
        EXPECT_EQ(Gold(), claimed ? gold + 7 : gold) << when;
        EXPECT_EQ(Dia(), claimed ? dia + packageDia : dia) << when;
    }
    int Gold() { return Get<ConsumableModel>().gold.Value(); }
    /// Presses it once, and again where it was while the first press is still being saved.
    void PressTwice(std::string_view path) {
        // The position is read before the first tap, because that tap may remove or change the
        // button.
        const Vec2 point = Find(path).Position();
        // The client's latency is counted in frames; it keeps the first save unanswered while the
        // second tap lands. It goes back to 0 at the end so that later requests are not delayed.
        Get<BackEndClient>().SetLatency(2);
        Tap(path);
        TapAt(point);
        Settle();
        Get<BackEndClient>().SetLatency(0);
    }
};

TEST_F(LobbyTest, AQuestAndAnAchievementAreEachPaidOnceAndStayClaimed) {
    using enum DailyQuestType;
    QuestModel& quest = Get<QuestModel>();
    for (const DailyQuestType type : EnumValues<DailyQuestType>()) quest.dailyQuestDic.Set(type, 0);
    // With the other quests at 0, the login quest is the only one that can be claimed.
    quest.dailyQuestDic.Set(Login, 1);
    quest.dailyPoint = 0;
    constexpr auto kBoss = AchievementType::BossMonster;
    // Level 0 with exactly its goal value makes one step claimable and leaves nothing towards the
    // next.
    quest.achievementDic.Set(kBoss, {0, Get<QuestSetting>().GetAchievementGoalValue(kBoss, 0)});
    Save();
    const int dia = Dia();
    const int bossDia = Get<QuestSetting>().achievementInfoDic.At(kBoss).RewardDic.ValueOr("item_dia");

    Tap("BattleTab/Quests");
    WaitForPopup("QuestPopup");
    PressTwice("DailyList/Action");
    CloseRewards();
    Tap("QuestPopup/AchievementHeader");
    PressTwice("AchievementList/Action");

    Reload();
    // The quest was pressed twice, so a second payment would show here as 40 instead of 20.
    EXPECT_EQ(Get<QuestModel>().dailyPoint, 20);
    EXPECT_EQ(Get<QuestModel>().dailyQuestDic.At(Login), QuestModel::kClaimed);
    EXPECT_EQ(Get<QuestModel>().achievementDic.At(kBoss).level, 1);
    EXPECT_EQ(Dia(), dia + bossDia);
}

TEST_F(LobbyTest, AClaimOfAllIsSavedOrRefusedWholeAndSaysSoOnce) {
    using enum DailyQuestType;
    QuestModel& quest = Get<QuestModel>();
    for (const DailyQuestType type : EnumValues<DailyQuestType>()) quest.dailyQuestDic.Set(type, 0);
    quest.dailyQuestDic.Set(Login, 1);
    const int plays = Get<QuestSetting>().dailyQuestInfoDic.At(MainStagePlay).goalValue;
    // A count exactly at the goal makes this the second claimable quest, so the claim of all
    // covers two rewards in one go.
    quest.dailyQuestDic.Set(MainStagePlay, plays);
    quest.dailyPoint = 0;
    Save();

    Tap("BattleTab/Quests");
    WaitForPopup("QuestPopup");
    // The service refuses the next row update, which is the write that the claim of all depends
    // on.
    Operator().FailCall(BackEndOperation::UpdateRow, 500);
    TakeMessages();
    Tap("QuestPopup/ReceiveAll");
    WaitForPopup("NetworkErrorPopup");
    EXPECT_EQ(Find<LocalizedText>("NetworkErrorPopup/Message").Key().entry, "NetworkErrorPopup_Change");
    // Two quests were refused together, yet the player is told once and not per quest.
    EXPECT_THAT(TakeMessages(), testing::ElementsAre("system_RequestRefused"));

    Reload();
    // After the reload both quests are claimable again and no points remain, so neither half of
    // the claim reached the service.
    EXPECT_EQ(Get<QuestModel>().dailyPoint, 0);
    EXPECT_EQ(Get<QuestModel>().dailyQuestDic.At(Login), 1);
    EXPECT_EQ(Get<QuestModel>().dailyQuestDic.At(MainStagePlay), plays);
}

TEST_F(LobbyTest, AnAchievementsGaugeShortensLargeCounts) {
    // 12,345 is cut to one decimal of a thousand, 12.3K, while the goal of level 3 is a round
    // number and loses its decimal: 10K.
    Get<QuestModel>().achievementDic.Set(AchievementType::NormalMonster, {3, 12'345});
    Tap("BattleTab/Quests");
    WaitForPopup("QuestPopup");
    Tap("QuestPopup/AchievementHeader");
    EXPECT_THAT(ReadAll("AchievementList"), testing::Contains("12.3K/10K"));
}

TEST_F(LobbyTest, TheDaysAttendanceIsPaidOnceWithTheFirstItemOfItsText) {
    Get<PlayerModel>().attendCount = 0;
    Save();
    // The attendance of a new day can be claimed only once the date has moved on.
    SkipTime(TimeSpan::FromDays(1));
    Tap("StageSelector/Next");
    Tap("BattleTab/Attendance");
    WaitForPopup("DailyAttendancePopup");
    // The first day gives diamonds, and only the first pair of a text counts.
    const auto [itemId, count] = RogueLikeUtil::GetItemList(RemoteConfig::Get().AttendRewardList.at(0)).at(0);
    // The check at the end compares diamonds, so it would mean nothing if the first reward were
    // another item.
    ASSERT_EQ(itemId, "item_dia");
    const int before = Dia();
    Tap("DailyAttendancePopup/Claim");
    // Looked for with no wait in between: the button must be gone at once, leaving nothing to
    // press a second time.
    EXPECT_FALSE(TryFind("DailyAttendancePopup/Claim"));
    Reload();
    EXPECT_EQ(Get<PlayerModel>().attendCount, 1);
    EXPECT_EQ(Dia(), before + count);
}

TEST_F(LobbyTest, AttendanceRewardsThatCannotBeUsedAreToldInThePlaceOfThePopup) {
    RemoteConfig& config = RemoteConfig::Get();
    // A copy, since config refers to the one shared configuration that the cases below damage.
    const RemoteConfig shipped = config;
    // Three ways for the service's content to be unusable: no daily rewards, one day too few, and
    // no rewards for accumulated attendance.
    for (const auto& change : std::vector<std::function<void()>>{[&] { config.AttendRewardList.clear(); },
                                                                 [&] { config.AttendRewardList.pop_back(); },
                                                                 [&] { config.AccAttendRewardList.clear(); }}) {
        // Undoes the previous case first, so that each kind of damage is tested alone.
        config = shipped;
        change();
        SkipTime(TimeSpan::FromDays(1));
        Tap("StageSelector/Next");
        Tap("BattleTab/Attendance");
        // Once for the new day, once for the button.
        ExpectToldInThePlaceOfAPopup("system_AttendanceUnreadable",
                                     "The attendance rewards could not be read from the service.", 2);
    }
}

TEST_F(LobbyTest, QuestsThatTheChartsLackAreToldInThePlaceOfThePopup) {
    QuestSetting& setting = Get<QuestSetting>();
    const QuestSetting shipped = setting;
    // One missing entry in either chart is enough to keep the popup shut, even though the other
    // entries are intact.
    for (const auto& change :
         std::vector<std::function<void()>>{[&] { setting.dailyQuestInfoDic.Remove(DailyQuestType::GachaEquipment); },
                                            [&] { setting.achievementInfoDic.Remove(AchievementType::Login); }}) {
        setting = shipped;
        change();
        Tap("StageSelector/Next");
        Tap("BattleTab/Quests");
        ExpectToldInThePlaceOfAPopup("system_QuestsUnreadable", "The quests could not be read from the service.");
    }
    // With the charts whole again the same button must work in the same run, so an earlier refusal
    // may not stick.
    setting = shipped;
    Tap("BattleTab/Quests");
    WaitForPopup("QuestPopup");
}

TEST_F(LobbyTest, AGoldDungeonThatTheChartGivesNoFloorIsToldInThePlaceOfItsPopup) {
    Get<PlayerModel>().maxStage = 10;
    Save();
    auto& floors = Get<ContentSetting>().contentStageInfoDic.At(ContentType::Gold);
    // Takes the floors out and leaves an empty list in their place. The reference floors still
    // points at the setting, which is how they are put back below.
    const std::vector<ContentStageInfo> shipped = std::exchange(floors, {});
    Tap("TabStrip/Content");
    Tap("ContentCell");
    ExpectToldInThePlaceOfAPopup("system_DungeonUnreadable", "The gold dungeon could not be read from the service.");
    floors = shipped;
    Tap("ContentCell");
    WaitForPopup("ContentPopup");
}

TEST_F(LobbyTest, TheQuickGenerationQuestOpensTheGeneratorAtItsQuickView) {
    QuestModel& quest = Get<QuestModel>();
    for (const DailyQuestType type : EnumValues<DailyQuestType>()) quest.dailyQuestDic.Set(type, QuestModel::kClaimed);
    // The others are all claimed, so the action tapped below belongs to this unfinished quest, and
    // it leads to the generator instead of paying.
    quest.dailyQuestDic.Set(DailyQuestType::QuickGenerate, 0);
    Get<ConsumableModel>().energy = 30;
    Save();
    Tap("BattleTab/Quests");
    WaitForPopup("QuestPopup");
    Tap("DailyList/Action");
    WaitForPopup("ItemGeneratorPopup");
    EXPECT_TRUE(TryFind("ItemGeneratorPopup/QuickView/Energy"));
}

TEST_F(LobbyTest, AnActivePassIsPaidOnTheAttendanceThatFollowsTheDailyOne) {
    // The pass starts at the server's present time, so the skipped day below brings it to a day
    // that it pays for.
    Get<PurchaseModel>().passStartTimes.at(size_t(PassEnum::Gold)) = Get<BackEndUtilManager>().GetServerUtcTime();
    Save();
    SkipTime(TimeSpan::FromDays(1));
    Tap("StageSelector/Next");
    Tap("BattleTab/Attendance");
    WaitForPopup("DailyAttendancePopup");
    // The pass popup comes only after the daily one is closed, so the order of these two steps
    // matters.
    Back();
    WaitForPopup("PassAttendancePopup");
    // The gold pass pays its own day's diamonds, not an empty row.
    EXPECT_THAT(Find<Text>("PassAttendancePopup/Dia/Count").ShownText(), testing::HasSubstr("100"));
}

TEST_F(LobbyTest, AMailOfTwoPackagesOpensBothAndTheyCountAgainstTheLimit) {
    // Mail already waiting is claimed before the diamonds are read; otherwise its rewards would be
    // counted as part of the packages.
    ClaimAll();
    const int dia = Dia();
    const int packageDia = Get<StoreSetting>().packageItemDic.At("qv_weekly_1").itemInfos.ValueOr("item_dia");
    Operator().SendMail({{"Two weeks"}, {"From the keepers"}, {{"qv_weekly_1", 2, true}}});
    ClaimAll();
    Reload();
    // One mail entry with a count of 2 must count as two purchases and pay twice, not as one
    // package.
    EXPECT_EQ(Get<PurchaseModel>().packageBuyCount.ValueOr("qv_weekly_1"), 2);
    EXPECT_EQ(Dia(), dia + 2 * packageDia);
}

TEST_F(LobbyTest, AClaimWhoseLaterWriteFailsLosesNeitherTheMailNorItsPackage) {
    ClaimAll();
    const int gold = Gold(), dia = Dia();
    OpenGift();
    Operator().FailCall(BackEndOperation::Transaction, 500, 2);
    Tap("PostInfo/Claim");
    Reload();
    // Either outcome is accepted here, claimed or still in the mailbox, as long as the gold, the
    // package and the mail agree.
    ExpectTheGiftWhole(gold, dia, "after the failed write");
}

TEST_F(LobbyTest, ARefusedClaimGrantsAndWritesNothingAndKeepsTheMailOpen) {
    const auto tables = {TableNames::player, TableNames::upgrade, TableNames::equipment, TableNames::consumable,
                         TableNames::quest,  TableNames::daily,   TableNames::ranking,   TableNames::purchase};
    // Collects what the models would write, table by table. Together with stored() it tells apart
    // a claim that was not undone in memory and one that reached the service.
    const auto inMemory = [&] {
        Json rows;
        for (const char* table : tables) rows[table] = Get<BackEndTableManager>().GetModel(table).GetParam();
        return rows;
    };
    const auto stored = [&] {
        Json rows;
        for (const char* table : tables) rows[table] = StoredRow(table);
        return rows;
    };
    // Signs in on a second device that shares the service's file but keeps its own database, and
    // claims the last mail of the list there. This device still shows the mail as open, so its own
    // claim comes too late.
    const auto claimElsewhere = [&] {
        const std::filesystem::path folder = Device::Get().dataFolder;
        TestDevice tablet(DefaultServiceFile(folder), {folder / "device.db"}, Clock::UtcNow);
        tablet.SignIn();
        const Json posts = tablet.Ask(&BackEndClient::GetPostList, 10).value["postList"];
        // Makes sure that the other claim really went through, because without it there would be
        // nothing to refuse. A failure here leaves only the lambda; the test itself runs on.
        ASSERT_EQ(tablet
                      .Ask(&BackEndClient::ReceivePostItem, PlainText(posts.back()["inDate"]),
                           std::vector<TransactionValue>{})
                      .status,
                  status::kOk);
    };
    struct Refusal {
        const char* name;
        std::function<void()> refuse;
        const char* told;
    };
    // Each row pairs a cause with the message it must give. An expired mail and one claimed
    // elsewhere are told alike, as gone, while a failing service and a missing answer have
    // messages of their own.
    const std::vector<Refusal> refusals = {
        {"a failing service", [&] { Operator().FailCall(BackEndOperation::ReceivePost, 500); }, "system_PostRefused"},
        {"no answer", [&] { Operator().FailCall(BackEndOperation::ReceivePost, 0); }, "system_NetworkError"},
        {"an expired mail", [&] { Operator().SetClockOffset(std::chrono::days(8)); }, "system_PostGone"},
        {"a mail claimed on another device", claimElsewhere, "system_PostGone"},
    };
    ClaimAll();
    for (const Refusal& refusal : refusals) {
        OpenGift();
        // Taken with the mail open but before anything is refused, so these are the exact states
        // that the refusal must leave behind.
        const Json models = inMemory(), rows = stored();
        const std::string dia = Read("Currencies/Dia");
        refusal.refuse();
        TakeMessages();
        Tap("PostInfo/Claim");
        Settle();
        Wait(1);
        EXPECT_EQ(inMemory(), models) << refusal.name;
        EXPECT_EQ(Read("Currencies/Dia"), dia) << refusal.name;
        EXPECT_THAT(OpenPopups(), testing::ElementsAre("PostPopup")) << refusal.name;
        EXPECT_TRUE(TryFind("PostInfo/Claim")) << refusal.name;
        EXPECT_THAT(TakeMessages(), testing::ElementsAre(refusal.told)) << refusal.name;
        Back();
        EXPECT_TRUE(TryFind("MailList/Face")) << refusal.name;
        // Back to the present before the next write and the next mail; left shifted by eight days,
        // the service would go on treating new rounds as later ones.
        Operator().SetClockOffset({});
        // Nothing of the claim waits to go with a later write.
        Get<ItemDataManager>().AddItemValue("item_dia", 1);
        Settle();
        Get<ItemDataManager>().UpdateTable(true);
        // Expects the rows from before the claim with one change. Diamonds are stored as text, so
        // "120" has to be parsed, raised and written back as "121". Had the claim left its 7 gold
        // behind, the gold in this row would differ.
        Json expected = rows;
        expected["consumable"]["dia"] = std::to_string(std::stoi(rows["consumable"]["dia"].get<std::string>()) + 1);
        EXPECT_EQ(stored(), expected) << refusal.name;
        Back();
        // Clears the gift so that the next refusal starts with an empty mailbox.
        ClaimAll();
    }
}

TEST_F(LobbyTest, ARefusedClaimOfExperiencePaysNoLevelUp) {
    ClaimAll();
    Get<PlayerModel>().exp = 0;
    Save();
    const Json stored = StoredRow(TableNames::consumable);
    // From no experience this amount reaches level 4, so three level-ups and their rewards hang on
    // the refused claim.
    Operator().SendMail({{"Lessons"}, {}, {{"item_exp", LevelData::Get().ExpList.at(3)}}});
    OpenMailbox();
    Tap("MailList/Face");
    Settle();
    Operator().FailCall(BackEndOperation::ReceivePost, 500);
    Tap("PostInfo/Claim");
    Settle();
    // Closes the detail view, the level-up popup that waited behind it, and the mailbox.
    for (int popups = 0; popups < 3 && !OpenPopups().empty(); ++popups) {
        Back();
        Wait(1);
    }
    EXPECT_EQ(Get<PlayerModel>().level, 1);
    // The stored row is the proof that no level-up reward was paid, even after its popup was
    // closed.
    EXPECT_EQ(StoredRow(TableNames::consumable), stored);
}

TEST_F(LobbyTest, ARefusedClaimOfEnergyKeepsTheRefillWait) {
    ClaimAll();
    Get<ConsumableModel>().energy = 20;
    // A wait that began 600 seconds ago, so a wait begun anew by mistake is easy to tell from the
    // old one.
    const DateTime waited = Get<PlayerModel>().energyUpdateTime =
        Get<BackEndUtilManager>().GetServerUtcTime().AddSeconds(-600);
    Save();
    const Json stored = StoredRow(TableNames::player).at(PlayerParam::energyUpdateTime);
    // 20 more would make 40, above the 30 at which the counter is full, so the claim touches the
    // refill wait as well as the energy.
    OpenMail({{"Rest"}, {}, {{"item_energy", 20}}});
    Operator().FailCall(BackEndOperation::ReceivePost, 500);
    Tap("PostInfo/Claim");
    Settle();
    Wait(1);

    EXPECT_EQ(Get<ConsumableModel>().energy.Value(), 20);
    EXPECT_EQ(Get<PlayerModel>().energyUpdateTime, waited);
    // Of the wait a little under five minutes is left; only the start of the text is compared
    // because the seconds go on running. A wait begun anew would show far more.
    EXPECT_THAT(ReadAll("Currencies/Energy"), testing::ElementsAre("20 / 30", testing::StartsWith("04:5")));
    // Nor does the next transaction carry a wait begun anew.
    Get<ItemDataManager>().AddItemValue("item_gold", 1);
    Get<ItemDataManager>().UpdateTable(true);
    EXPECT_EQ(StoredRow(TableNames::player).at(PlayerParam::energyUpdateTime), stored);
}

TEST_F(LobbyTest, TheBackKeyWaitsLikeTapsWhileAClaimIsOnItsWay) {
    ClaimAll();
    OpenGift();
    // Three seconds of delay keep the claim unanswered through both waits below, 1.5 seconds in
    // all.
    Operator().SetLatency(std::chrono::seconds(3));
    Tap("PostInfo/Claim");
    Wait(0.5f);
    Back();
    Wait(1);
    EXPECT_TRUE(TryFind("PostInfo/Claim"));
    EXPECT_THAT(OpenPopups(), testing::ElementsAre("PostPopup"));

    Operator().SetLatency({});
    Settle();
    CloseRewards();
    EXPECT_FALSE(TryFind("MailList/Face"));
    // The same key closes the mailbox now, so it was held back only for as long as the claim was
    // pending.
    Back();
    Wait(1);
    EXPECT_THAT(OpenPopups(), testing::IsEmpty());
}

TEST_F(LobbyTest, WhatAClaimOpensWaitsForItsWriteAndARefusalPutsTheScreenBack) {
    ClaimAll();
    Get<PlayerModel>().level = 1;
    Get<PlayerModel>().exp = 0;
    // Only the daily free package is left, so that its red dot follows that one package.
    Get<PurchaseModel>().packageBuyCount = {{"qv_daily_0", 0}, {"qv_weekly_0", 1}, {"qv_monthly_0", 1}};
    Save();
    // The counters are read from a fresh run, with no popup or animation left over from the
    // changes above.
    Reload();
    const auto packageDot = [&] { return Find<NotiManager>("MainScreen").IsOn(NotiType::Package); };
    // Reads what the player sees, not the models. Of the energy only the first text is taken,
    // since the second is the running countdown and would differ between two readings.
    const auto counters = [&] {
        return std::vector<std::string>{Read("CurrencyBar/Level"), Read("Currencies/Dia"),
                                        ReadAll("Currencies/Energy").at(0),
                                        std::to_string(Find<Image>("CurrencyBar/Exp/Fill").FillAmount())};
    };
    // Each entry shows in a different place: the experience in level and gauge, the diamonds in
    // their counter, the free package in its red dot and the pass in a popup of its own.
    OpenMail({{"Lessons"},
              {},
              {{"item_exp", LevelData::Get().ExpList.at(3)},
               {"item_dia", 50},
               {"qv_daily_0", 1, true},
               {"qv_pass_gold", 1, true}}});
    const std::vector<std::string> before = counters();
    ASSERT_TRUE(packageDot());
    // The refused round comes first and leaves the mail open, so the second round claims the very
    // same mail for good.
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refused" : "saved");
        if (refused) Operator().FailCall(BackEndOperation::ReceivePost, 500);
        TakeMessages();
        Operator().SetLatency(std::chrono::seconds(3));
        Tap("PostInfo/Claim");
        // One second into a delay of three, so the checks that follow see the claim while it is
        // still pending.
        Wait(1);
        // On its way, the counters show what it brings, and nothing celebrates it yet.
        EXPECT_EQ(Read("CurrencyBar/Level"), "4");
        EXPECT_NE(Read("Currencies/Dia"), before[1]);
        EXPECT_THAT(OpenPopups(), testing::ElementsAre("PostPopup"));
        Settle();
        Operator().SetLatency({});
        Wait(1);
        // What follows describes a refusal; the saved claim is checked after the loop.
        if (!refused) break;
        // The counters had already moved ahead, so equality here means that they were taken back,
        // not that they never changed.
        EXPECT_EQ(counters(), before);
        EXPECT_TRUE(packageDot());
        EXPECT_THAT(OpenPopups(), testing::ElementsAre("PostPopup"));
        EXPECT_THAT(TakeMessages(), testing::ElementsAre("system_PostRefused"));
    }
    // Saved: the level-up, which offers its own three levels only, and the pass's day.
    CloseRewards();
    WaitForPopup("PassAttendancePopup");
    EXPECT_THAT(OpenPopups(), testing::ElementsAre("PostPopup", "LevelUpPopup", "PassAttendancePopup"));
    // One level pays 100 diamonds and 5 energy, so levels 2, 3 and 4 together make 300 and 15.
    EXPECT_THAT(ReadAll("LevelUpPopup/ItemList"), testing::ElementsAre("x300", "x15"));
    EXPECT_FALSE(packageDot());
}

TEST_F(LobbyTest, ARefusedClaimWithdrawsOnlyItsOwnLevelUps) {
    ClaimAll();
    const std::vector<int> levels = LevelData::Get().ExpList;
    // The refusal comes while the popup of the other level-up is still opening, or once it is open.
    for (const int latency : {0, 3}) {
        SCOPED_TRACE(fmt::format("answered after {} s", latency));
        Get<PlayerModel>().level = 1;
        Get<PlayerModel>().exp = 0;
        Save();
        Reload();
        const int dia = Dia(), energy = Get<ConsumableModel>().energy.Value();
        // Sized so that it completes the other gain: levels.at(1) from elsewhere reaches level 2,
        // and this difference on top reaches levels.at(3), which is level 4. With the refusal,
        // level 2 must remain.
        OpenMail({{"Lessons"}, {}, {{"item_exp", levels.at(3) - levels.at(1)}}});
        Operator().FailCall(BackEndOperation::ReceivePost, 500);
        Operator().SetLatency(std::chrono::seconds(latency));
        // A level won elsewhere, with a write of its own, in the frame of the claim.
        const Vec2 claim = Find("PostInfo/Claim").Position();
        Get<ItemDataManager>().AddItemValueAndUpdate("item_exp", levels.at(1));
        TapAt(claim);
        Settle();
        Operator().SetLatency({});
        WaitForPopup("LevelUpPopup");
        EXPECT_EQ(Read("LevelUpPopup/Level"), "2");
        // The reward of level 2 alone; the two levels of the refused mail would have made it x300
        // and x15.
        EXPECT_THAT(ReadAll("LevelUpPopup/ItemList"), testing::ElementsAre("x100", "x5"));
        Tap("LevelUpPopup/Take");
        Wait(0.5f);
        Settle();
        // The first round reads the running game, the second the saved data, so a reward paid only
        // in memory or paid again on loading is caught.
        for (const bool reloaded : {false, true}) {
            SCOPED_TRACE(reloaded ? "after a reload" : "taken");
            if (reloaded) Reload();
            EXPECT_EQ(Dia(), dia + 100);
            EXPECT_EQ(Get<ConsumableModel>().energy.Value(), energy + 5);
            EXPECT_EQ(Get<PlayerModel>().level, 2);
            EXPECT_EQ(StoredRow(TableNames::player).at(PlayerParam::level), 2);
        }
        EXPECT_THAT(OpenPopups(), testing::IsEmpty());
    }
}

TEST_F(LobbyTest, AMailThatCannotBeGrantedWholeIsClaimedWithTheRestAndNamesWhatIsMissing) {
    ClaimAll();
    const int gold = Gold();
    // An unknown item and an unknown package surround a known one, so the claim has to skip both
    // kinds and still grant what lies between them.
    OpenMail({{"Mixed"}, {}, {{"item_unheard_of", 1}, {"item_gold", 7}, {"qv_unheard_of", 1, true}}});
    TakeMessages();
    Tap("PostInfo/Claim");
    WaitFor("RewardPopup/Panel");
    EXPECT_THAT(ReadAll("RewardPopup/Panel"), testing::Contains("x7"));
    EXPECT_THAT(TakeMessages(), testing::ElementsAre("system_PostItemMissing"));
    // Both missing entries are named in one message, in the order of the mail.
    EXPECT_THAT(Read("SystemPopup"), testing::HasSubstr("item_unheard_of, qv_unheard_of"));
    Back();
    Settle();
    // The claim succeeded in spite of the gaps, so both the detail view and the mail are gone.
    EXPECT_FALSE(TryFind("PostInfo/Claim"));
    EXPECT_FALSE(TryFind("MailList/Face"));
    Reload();
    EXPECT_EQ(Gold(), gold + 7);
}

TEST_F(LobbyTest, AnSBoxFromAMailHoldsOnlySPieces) {
    ClaimAll();
    const size_t owned = Get<EquipmentModel>().equipmentList.size();
    // Twelve pieces from one mail, because a single draw could be right by chance.
    OpenMail({{"Treasure"}, {}, {{"item_random_equipment_3S", 12}}});
    Tap("PostInfo/Claim");
    CloseRewards();
    Reload();
    const std::vector<EquipmentPtr>& pieces = Get<EquipmentModel>().equipmentList;
    // Has to hold before the loop. New pieces are added at the end of the list, so those from
    // index owned onwards are the mail's.
    ASSERT_EQ(pieces.size(), owned + 12);
    for (size_t i = owned; i < pieces.size(); ++i) {
        EXPECT_TRUE(ItemUtil::IsSEquipment(pieces[i]->equipmentId)) << pieces[i]->equipmentId;
        EXPECT_EQ(pieces[i]->itemRank, ItemRank::Epic1);
    }
}

/// The operations of the requests that the program sends.
struct SentRequests final : BackEndWatcher {
    uint64_t Sent(BackEndOperation operation, const Json&) override {
        operations.push_back(operation);
        return 0;
    }
    void Serving(uint64_t, const BackEndRequest&) override {}
    void Served(uint64_t, const BackEndAnswer&) override {}
    void Answered(uint64_t, const BackEndAnswer&) override {}
    void ForgettingGuest() override {}

    std::vector<BackEndOperation> operations;
};

TEST_F(LobbyTest, AMailOfWhichNothingCanBeGivenIsNotClaimedAndStaysInTheMailbox) {
    ClaimAll();
    const int gold = Gold(), dia = Dia();
    const Json stored = StoredRow(TableNames::consumable);
    SentRequests requests;
    // Watching starts after the mailbox is emptied, since those claims would otherwise appear
    // among the recorded requests.
    Watch(&requests);
    OpenMail({{"From a later version"}, {}, {{"item_unheard_of", 1}, {"qv_unheard_of", 1, true}}});
    // The message key is the same in both languages while the shown text must follow the selected
    // one.
    for (const auto& [locale, told] :
         {std::pair("en",
                    "Nothing in this mail can be given by this version of the game, so it is kept in your mailbox."),
          std::pair("ko", "이 버전의 게임에서는 이 우편의 어떤 것도 지급할 수 없어, 우편함에 그대로 보관합니다.")}) {
        Localization::Select(locale);
        TakeMessages();
        Tap("PostInfo/Claim");
        Settle();
        EXPECT_THAT(TakeMessages(), testing::ElementsAre("system_PostNothingGiven")) << locale;
        EXPECT_EQ(Read("SystemPopup"), told) << locale;
        EXPECT_EQ(Gold(), gold) << locale;
        EXPECT_EQ(Dia(), dia) << locale;
        // Opens the mail again for the next language, which also shows that it is still in the
        // list.
        Tap("MailList/Face");
        Settle();
    }
    Localization::Select("en");
    // Ends the watch before the reload, so the list holds only what the two attempts sent, and
    // before the local watcher goes out of scope.
    Watch(nullptr);
    EXPECT_THAT(requests.operations, testing::Not(testing::Contains(BackEndOperation::ReceivePost)));
    EXPECT_EQ(StoredRow(TableNames::consumable), stored);
    Reload();
    OpenMailbox();
    EXPECT_TRUE(TryFind("MailList/Face"));
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Dia(), dia);
}

TEST_F(LobbyTest, AProgramThatEndsDuringAClaimLosesNeitherTheMailNorItsItems) {
    ClaimAll();
    // The answer is due after three frames, so 0 to 2 frames end the program before it and 3
    // frames end it just as it arrives.
    for (int frames = 0; frames < 4; ++frames) {
        const int gold = Gold(), dia = Dia();
        OpenGift();
        // The claim is answered in the third frame, so that the program can end before, at and after it.
        Get<BackEndClient>().SetLatency(3);
        Tap("PostInfo/Claim");
        Step(frames);
        // Restarts without settling first, since settling would let the claim finish and remove
        // the interruption being tested.
        Restart();
        EnterLobby();
        Settle();
        ExpectTheGiftWhole(gold, dia, fmt::format("ended {} frames after the claim", frames));
        // Claims the gift if it survived, so that the next round begins with an empty mailbox and
        // new totals.
        ClaimAll();
    }
}

TEST_F(LobbyTest, TwoPlayersShareTheRankingWhoseBattleTakesItsEnergyOnce) {
    Get<PlayerModel>().maxStage = 9;
    Get<ConsumableModel>().energy = 30;
    Get<RankingModel>().rankingValue = 110'345;
    Save();
    Operator().AddEntrants("Ranking", {{"Ember", 150'599}});
    Reload();
    Get<BackEndRankingManager>().UpdateRanking(UserRankingType::Ranking, true, false);
    Settle();
    OpenRanking();
    // A won floor pays the diamonds that the preview shows.
    EXPECT_THAT(ReadAll("RankingPopup/Reward"), testing::Contains(fmt::format("x{}", kRankingFloorDiamonds)));
    Tap("RankingPopup/ShowBoard");
    Wait(1);
    EXPECT_THAT(ReadAll("RankPopup/Leaders"), testing::IsSupersetOf(std::vector<std::string>{"Ember", kNickname}));
    Back();

    // Read from the button itself, so the test holds for whatever price the game asks.
    const int price = std::stoi(Read("RankingPopup/Battle/Price"));
    // The battle must not take its energy when its write is refused; all 30 are still there after
    // the reload.
    Operator().FailCall(BackEndOperation::Transaction, 500);
    Tap("RankingPopup/Battle");
    WaitForPopup("NetworkErrorPopup");
    Reload();
    EXPECT_EQ(Get<ConsumableModel>().energy.Value(), 30);

    OpenRanking();
    PressTwice("RankingPopup/Battle");
    WaitForScene("V2");
    Restart();
    SignIn();
    // The second press must not pay again: 30 less one price, read from saved data after a restart
    // instead of from the battle's memory.
    EXPECT_EQ(Get<ConsumableModel>().energy.Value(), 30 - price);
}

TEST_F(LobbyTest, TheOpacityIsShownAsStoredAndChangedOnlyByTheSlider) {
    // Neither value is a multiple of 5 or 10, so rounding when the popup opens or closes would
    // show: to the nearest ten, 53 would become 50 and 59 would become 60.
    for (const int stored : {53, 59}) {
        GlobalValue::Get().EffectOpacity = stored;
        Tap("BattleTab/Settings");
        WaitForPopup("SettingPopup");
        EXPECT_EQ(Read("Effects/Percent"), fmt::format("{}%", stored));
        Back();
        Settle();
        EXPECT_EQ(GlobalValue::Get().EffectOpacity, stored);
    }
}

TEST_F(LobbyTest, OnlyADevelopersRunOffersTheGrantsWhichAreSavedAtOnce) {
    EXPECT_FALSE(TryFind("BattleTab/Admin"));
    Settle();
    Restart();
    // Set after the restart and before the lobby is entered, so that the new screen already finds
    // the run to be a developer's.
    Device::Get().developer = true;
    EnterLobby();
    Tap("BattleTab/Admin");
    WaitForPopup("AdminPopup");
    Tap("AdminPopup/RandomMergepart");
    Settle();
    // No Save() comes before this restart, so the parts survive only if the grant wrote them
    // itself.
    Restart();
    SignIn();
    int parts = 0;
    // Which parts are granted is left to chance, so only the sum over all kinds can be checked.
    for (const auto& [key, count] : Get<ConsumableModel>().equipmentMergePartsDic) parts += count;
    EXPECT_EQ(parts, 10);
}

}  // namespace
}  // namespace ww
