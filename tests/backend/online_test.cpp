/*
 * Tests sign-in and account linking, charts, draws, the ranking, the server clock and the client's
 * handling of a slow or unreachable service. The admin object plays the service's side: it arms
 * failures, blocks players, publishes charts and adds latency. An armed failure hits one matching
 * call, so a test can see a request fail and then repeat it with success. Requests are answered
 * while frames run, which is why most steps go through Await or Failure.
 */
#include "back_end_test.h"
#include "backend/online/back_end_gacha_manager.h"
#include "backend/online/back_end_log_manager.h"
#include "backend/online/back_end_ranking_manager.h"
#include "backend/signals.h"
#include "data/config/global_value.h"
#include "data/config/level_data.h"
#include "data/rogue_like_util.h"
#include "engine/device/preferences.h"
#include "services/client/device_store.h"
#include "services/client/typed_value.h"
#include "services/embedded/service_database.h"
#include "services/platform/games_service.h"

namespace ww {
namespace {

using Op = BackEndOperation;
using testing::HasSubstr;

class Account : public SignedInTest {
protected:
    std::string Id() { return client->GetUserInfo().value["row"]["gamerId"]; }

    // Signing out first leaves the link waiting for an identity, which Choose then supplies, so
    // the order of the three calls matters. The same number stands for the same platform account
    // each time, and the promise may still be pending on return.
    Promise<> Link(int identity) {
        games->SignOut();
        const Promise<> link = auth->ChangeGuestToFederation(LoginType::GooglePlay);
        games->Choose(identity);
        return link;
    }

    Inject<LocalGamesService> games;
};

TEST(FailedRequestSignal, TellsARefusalAMissingAnswerAndAnErrorOfTheGameApart) {
    const auto told = [](const std::exception& error) { return FailedRequestSignal(error, "refused").localizeKey; };
    // An answer with a status keeps the caller's message. Status 0 means that no answer came, and
    // any other exception counts as an error of the game unless a third argument names its own
    // message.
    EXPECT_EQ(told(BackEndException("failed", BackEndAnswer::Failure(500, "broken"))), "refused");
    EXPECT_EQ(told(BackEndException("failed", BackEndAnswer::Failure(0, "unreachable"))), "system_NetworkError");
    EXPECT_EQ(told(Error("the table has no row")), "system_GameError");
    EXPECT_EQ(FailedRequestSignal(Error("void"), "refused", "broken").localizeKey, "broken");
}

TEST_F(Account, AVoidTokenFallsBackToTheSameGuestAndOtherFailuresDoNot) {
    const std::string id = Id();
    EXPECT_EQ(Preferences::GetInt("LastLoginType"), 1);
    // A server error says nothing about the token, so there is no fallback to the guest credential
    // and nobody is signed in. Expired tokens, further down, do lead to it and to the same id.
    admin->FailCall(Op::TokenSignIn, 500);
    EXPECT_EQ(Failure(auth->TryLogin(LoginType::Guest)), "Backend Token Login Fail");
    EXPECT_EQ(auth->CurLoggedInType, LoginType::None);

    admin->ExpireTokens();
    Await(auth->TryLogin(LoginType::Guest));
    EXPECT_EQ(Id(), id);
    EXPECT_EQ(Preferences::GetInt("VL_CreatedAccount"), 1);
    GlobalValue::Get().LocaleCode = "zh-TW";
    Await(auth->TryUpdateCountryCode());
    // The country is the part of the locale after the hyphen.
    EXPECT_EQ(admin->Players().at(0).country, "TW");
}

TEST_F(Account, AFailedLinkLeavesAGuestAGuest) {
    const Promise<> cancelled = auth->ChangeGuestToFederation(LoginType::GooglePlay);
    games->Cancel();
    EXPECT_THAT(Failure(cancelled), HasSubstr("games-service"));
    admin->FailCall(Op::Link, 500);
    EXPECT_EQ(Failure(Link(0)), "게스트->페더레이션 전환 실패");
    EXPECT_EQ(Failure(auth->ChangeGuestToFederation(LoginType::Apple)), "Is not supported device!");
    // None of the three failures, cancelled, refused and unsupported, may change the current login
    // type or the remembered one.
    EXPECT_EQ(auth->CurLoggedInType, LoginType::Guest);
    EXPECT_EQ(auth->LastLoginType(), LoginType::Guest);
}

TEST_F(Account, ATakenIdentityLeadsToItsOwnAccountAndRows) {
    // The 77 experience marks the first account's rows, which tells them apart from those of the
    // new guest made below.
    items->AddItemValueAndUpdate("item_exp", 77);
    Await(Link(0));
    // As the account view does: the guest's credential leads to the platform's sign-in now.
    client->DeleteGuestInfo();
    client->Logout();
    SignIn();
    EXPECT_EQ(player->exp.Value(), 0);

    // Identity 0 already belongs to the first account, so linking the new guest to it is refused.
    // The chosen identity remains with the games service, and the later platform sign-in reaches
    // the 77 experience through it.
    EXPECT_EQ(Failure(Link(0)), "게스트->페더레이션 전환 실패");
    EXPECT_EQ(auth->CurLoggedInType, LoginType::Guest) << "until the player chooses to switch";
    EXPECT_EQ(auth->LastLoginType(), LoginType::Guest);
    client->Logout();
    Await(auth->TryLogin(LoginType::GooglePlay));
    Reload();
    EXPECT_EQ(player->exp.Value(), 77);
}

TEST_F(Account, ABlockedPlatformAccountIsNotTakenForSignedIn) {
    Await(Link(1));
    // Has to come before the logout, since Id asks for the player signed in now.
    admin->Block(Id(), "Cheating");
    client->Logout();
    bool closed = false;
    // Catch handles the rejection, so Await sees a resolved promise. The block is recognised by
    // the same check as server maintenance.
    Await(auth->TryLogin(LoginType::GooglePlay).Catch(this, [&](const std::exception& error) {
        closed = RogueLikeUtil::IsServerMaintenance(error);
    }));
    EXPECT_TRUE(closed);
    EXPECT_EQ(auth->CurLoggedInType, LoginType::None);
}

TEST_F(Account, LeavingForTheStartUpSceneRemembersWhatItShould) {
    // GoSplash loads this scene, so it must exist first.
    WriteAsset("scenes/Splash.xml", "<scene/>");
    Await(Link(0));
    // A retry keeps the remembered login type, 2 for the platform account. A complete logout sets
    // it to 0 and also signs out of the games service and the back end.
    auth->GoSplash(LogoutType::Retrying);
    EXPECT_TRUE(auth->IsDuplicatedAccount);
    EXPECT_EQ(Preferences::GetInt("LastLoginType"), 2);
    auth->GoSplash(LogoutType::CompletelyLogout);
    RunFrames();
    EXPECT_EQ(world.SceneName(), "Splash");
    EXPECT_EQ(Preferences::GetInt("LastLoginType"), 0);
    EXPECT_FALSE(games->IsAuthenticated());
    EXPECT_EQ(client->GetUserInfo().status, 401);
}

using Online = SignedInTest;

TEST_F(Online, AChartIsFetchedOnlyWhenItChangedOrItsCopyIsLost) {
    const auto load = [&] { return charts->GetLoadAndSaveChart("LevelExpChart", LevelData::LoadExpInfo); };
    // Nothing has changed since the sign-in, so the stored copy serves and the promise is resolved
    // before any frame runs.
    EXPECT_TRUE(load().IsResolved());

    admin->PublishChart("LevelExpChart", Json::parse(R"([{"exp": 0}, {"exp": 7}])"));
    Await(charts->LoadAllChartList());
    // The failed fetch must not mark the chart as up to date: the next load asks again and gets
    // the new list.
    admin->FailCall(Op::ChartContents, 500);
    EXPECT_EQ(Failure(load()), "차트 가져오기 실패");
    Await(load());
    EXPECT_EQ(LevelData::Get().ExpList, (std::vector{0, 7}));

    // Overwrites every stored chart with cut-off JSON. The load is then pending where it was
    // resolved at once before, which shows that it went back to the service.
    DeviceStore device(folder / "save/device.db");
    for (const Json& row : client->GetChartList().FlattenRows())
        device.Set("chart/" + PlainText(row["selectedChartFileId"]), "{\"rows");
    const Promise<> again = load();
    EXPECT_TRUE(again.IsPending());
    Await(again);
}

TEST_F(Online, AnUnknownOrUnparsableChartRejects) {
    EXPECT_THAT(Failure(charts->GetLoadAndSaveChart("Nothing", {})), HasSubstr("fileName: Nothing"));
    admin->PublishChart("LevelExpChart", Json::parse(R"([{"exp": "lots"}])"));
    Await(charts->LoadAllChartList());
    // The second time from the stored copy.
    for (int i = 0; i < 2; ++i)
        EXPECT_THAT(Failure(WhenAll(charts->GetLoadAndSaveAllChart())), HasSubstr("LevelExpChart"));
}

TEST_F(Online, ADrawGivesEquipmentThatCanBeLogged) {
    const Inject<BackEndGachaManager> gacha;
    Await(gacha->LoadAllProbabilityCards());
    EXPECT_EQ(Failure(gacha->TryGacha("Pets", 1, 1)), "가차 타입이 없음 타입: Pets");
    // Ten pieces are drawn, and the log gives each its own column, up to item_9.
    const GachaResultSignal draw = Await(gacha->TryGacha("Equipment", 300, 10));
    Await(Inject<BackEndLogManager>()->Log_GachaLog(draw.gachaResultList));
    const Json columns = admin->ReadLog("GachaLog").at(0).columns;
    EXPECT_EQ(columns.size(), 10);
    EXPECT_TRUE(columns.at("item_9").contains("rank"));
}

TEST_F(Online, TheRankingIsSubmittedAndCached) {
    const Inject<BackEndRankingManager> ranking;
    const auto cached = [] { return Inject<RankingSetting>()->rankingDataDic.At(UserRankingType::Ranking); };
    admin->AddEntrants("Ranking", {{"Best", 50000}, {"Worst", 10001}});
    Await(ranking->InitRankingService());
    EXPECT_EQ(cached().myRankingData->rank, -1);
    EXPECT_EQ(cached().myRankingData->nickname, "unknown");

    // Tower level 2 scores 2 * 10000 = 20000. That lies between the entrants' 50000 and 10001, so
    // the player is second and stands at index 1.
    Inject<RankingModel>()->maxTowerLevel = 2;
    Await(ranking->InitRankingService());
    EXPECT_EQ(cached().myRankingData->rank, 2);
    EXPECT_EQ(cached().topRankingList.at(1).score, 20000);
    EXPECT_EQ(Await(ranking->GetRankingRewardList(UserRankingType::Ranking)).at(0).itemId, "item_dia");
    admin->FailCall(Op::MyRank, 500);
    EXPECT_EQ(Failure(ranking->UpdateRanking(UserRankingType::Ranking, true, false)), "랭킹 업데이트 실패");

    // With the ranking under this title the desktop finds nothing to submit to, while Android
    // does. The title looked for depends on the platform.
    Inject<ServiceDatabase>()->Execute("UPDATE rankings SET title = 'Ranking_Phone'");
    EXPECT_EQ(Failure(ranking->InitRankingService()), "Can't SubmitScore..!");
    Device::Get().platform = Platform::Android;
    Await(ranking->InitRankingService());
}

TEST_F(Online, TheClockRunsOnTheServersTimeAndRefreshesAfterTheBackground) {
    admin->SetClockOffset(std::chrono::hours(1));
    // Meant for the refresh on regaining focus. Until a later one succeeds, the clock has to go on
    // from what it knows.
    admin->FailCall(Op::ServerTime, 500);
    const DateTime start = now;
    Device::Get().SetFocused(false);
    now = now.AddSeconds(1000.6);
    Device::Get().SetFocused(true);
    RunSeconds(59);
    // The 1000.6 seconds in the background count as 1000 whole ones, and the service's hour of
    // offset is not seen yet. A refresh that succeeds brings it in before 61 seconds have passed.
    EXPECT_EQ(clock->GetServerUtcTime(), start.AddSeconds(1000));
    RunSeconds(2);
    EXPECT_EQ(clock->GetServerUtcTime(true), now.AddHours(1));
}

TEST_F(Online, ASlowServiceHoldsEachAnswerOnTheGameClockAndNotTheFrame) {
    admin->SetLatency(std::chrono::seconds(2));
    const auto began = std::chrono::steady_clock::now();
    const Promise<DateTime> time = clock->GetServerTimeFirst();
    // Answers are held one after the other: the first comes after two seconds of now, this one
    // after two more, although both were asked for together.
    const Promise<> version = clock->GetLatestVersion();
    RunFrames(30);
    now = now.AddSeconds(1.99);
    RunFrames();
    EXPECT_TRUE(time.IsPending());
    now = now.AddSeconds(0.01);
    RunFrames();
    EXPECT_TRUE(time.IsResolved());
    EXPECT_TRUE(version.IsPending());
    now = now.AddSeconds(2);
    RunFrames();
    EXPECT_TRUE(version.IsResolved());
    // Four seconds pass on the game clock but less than two in reality, so no call has slept
    // through the latency.
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(2));
}

TEST_F(Online, TheDeviceLearnsWhenTheServiceIsOutOfReach) {
    for (const bool offline : {true, false}) {
        admin->SetOffline(offline);
        // One second is enough for the device to notice, both when the service goes and when it
        // returns.
        RunSeconds(1);
        EXPECT_EQ(Device::Get().reachability == Reachability::NotReachable, offline);
    }
}

/// A service that welcomes every request, as a hosted one may welcome a stored token with any success.
class WelcomingServer : public BackEndServer {
public:
    explicit WelcomingServer(std::vector<Op>& heard) : _heard(heard) {}

    BackEndAnswer Handle(const BackEndRequest& request) override {
        _heard.push_back(request.operation);
        // The answer carries a token and nothing else about the player, so a sign-in must not
        // depend on further fields.
        return BackEndAnswer::Success({{"token", "a token"}});
    }

private:
    std::vector<Op>& _heard;
};

using OtherService = WorldTest;

TEST_F(OtherService, AStoredTokenWelcomedWithAnySuccessSignsIn) {
    std::vector<Op> heard;
    Container& container = world.ProjectContainer();
    auto& client = container.Make<BackEndClient>(std::make_unique<WelcomingServer>(heard), BackEndClient::Options{});
    container.BindInstance<GamesService>(container.Make<LocalGamesService>(""));
    // Comes after the client and the games service, so that both are in the container when the
    // sign-in needs them.
    auto& auth = container.Make<BackEndAuthManager>();
    container.Start();
    const auto signIn = [&] {
        // Forgets the requests of the previous sign-in, so the list checked at the end belongs to
        // the second one alone.
        heard.clear();
        const Promise<> signedIn = auth.TryLogin(LoginType::Guest);
        for (int poll = 0; poll < 5; ++poll) client.Poll();
        return signedIn.IsResolved();
    };

    ASSERT_TRUE(signIn());
    EXPECT_TRUE(signIn());
    // The first sign-in left a token behind, and its welcome is enough: no guest sign-in follows.
    EXPECT_THAT(heard, testing::ElementsAre(Op::TokenSignIn));
    EXPECT_EQ(auth.CurLoggedInType, LoginType::Guest);
}

}  // namespace
}  // namespace ww
