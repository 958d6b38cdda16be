/*
 * Plays the way from the title screen to the lobby against the simulated service, for new and
 * returning players. A test first arranges the device, the stored account and the service's
 * faults, then calls Start and reads the outcome from buttons, popups and recorded messages.
 * Start-up runs as two chains that report their progress through StartUpChains, the sign-in and
 * then the loading, and a failure in either leads back to the title's buttons, from where a press
 * tries again. Faults are set after the returning player has been saved, as that preparation
 * itself needs a working service.
 */
#include "app/start_up/start_up_chains.h"
#include "backend/models/consumable_model.h"
#include "backend/online/back_end_util_manager.h"
#include "backend/tables/back_end_table_manager.h"
#include "data/setting/game_settings.h"
#include "engine/device/preferences.h"
#include "engine/text/localization.h"
#include "engine/ui/rect_transform.h"
#include "services/client/back_end_client.h"
#include "services/platform/attribution_sdk.h"
#include "support/game_test.h"
#include "support/sign_up.h"

namespace ww {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Op = BackEndOperation;

class StartUpTest : public GameTest {
protected:
    static constexpr int kSavedGold = 1234;

    /// A device that has played before, with the program not yet started.
    void BeReturningPlayer() {
        // The order counts: the gold is set on a signed-in player, stored by Save, and dropped
        // from memory by Restart. A later reading of 1234 therefore shows that the stored row was
        // loaded.
        SignIn();
        Get<ConsumableModel>().gold = kSavedGold;
        Save();
        Restart();
    }
    // Needs BeReturningPlayer to have run. The gold shows that the save was loaded, and the count
    // of players, one more than before the test, shows that the sign-in found the old account
    // instead of making a second one.
    void ExpectLobbyOnTheSave() {
        WaitForArrival("MainScene");
        EXPECT_EQ(Get<ConsumableModel>().gold.Value(), kSavedGold);
        EXPECT_EQ(Operator().Players().size(), _othersCount + 1);
    }
    // Counted before the test makes its own player, so that ExpectLobbyOnTheSave can expect
    // exactly one more.
    void SetUp() override { _othersCount = Operator().Players().size(); }

    // Waits until the title offers its buttons, checks that the loading bar has gone, and returns
    // the visible buttons in their order on the screen. Hidden ones are left out, so callers can
    // compare the whole list.
    std::vector<std::string> Buttons() {
        WaitFor("Guest");
        EXPECT_FALSE(TryFind("LoadingBar"));
        std::vector<std::string> names;
        for (const auto& button : Find("Controls/Buttons").Children())
            if (button->Active()) names.push_back(button->name);
        return names;
    }

private:
    size_t _othersCount = 0;
};

TEST_F(GameTest, ANewPlayerAgreesToTheTermsChoosesANameAndIsKnownNextTime) {
    Device::Get().platform = Platform::Android;
    Start();
    Tap("Guest");
    Tap("GuestLoginPopup/Agree");
    WaitForPopup("TermsPopup");
    // Terms is tapped twice and so ends unticked, while Privacy stays ticked; Agree must then
    // leave the popup open.
    for (const char* path : {"Terms/Checkbox", "Privacy/Checkbox", "Terms/Checkbox", "TermsPopup/Agree"}) Tap(path);
    Wait(1);
    EXPECT_THAT(OpenPopups(), ElementsAre("TermsPopup")) << "one tick was taken back";
    Tap("Terms/Checkbox");
    Tap("TermsPopup/Agree");

    SendNickname(*this, " x😀 ");
    Settle();
    EXPECT_THAT(TakeMessages(), ElementsAre("system_ImpossibleNickname"));
    EXPECT_EQ(Read("SystemPopup"), "That nickname cannot be used.");
    EXPECT_FALSE(TryFind("NicknamePopup/Close"));
    // The name read after the restart is "xy": the x of the refused entry is kept and the y joins
    // it, while the emoji and the spaces are gone.
    SendNickname(*this, "y");
    WaitForArrival("MainScene");
    EXPECT_EQ(Preferences::GetInt("IsTermsAgree"), 1);
    EXPECT_EQ(Get<LocalAttribution>().Records().size(), 3u) << "the start, the sign-up and the nickname";

    // Nothing is tapped in this second run, so the arrival shows that the sign-in, the terms and
    // the nickname are all remembered.
    Restart();
    Start();
    WaitForArrival("MainScene");
    EXPECT_EQ(Get<BackEndClient>().UserNickName(), "xy");
}

TEST_F(GameTest, TheGuestNoticeSpeaksOfLinkingOnlyWhereAGuestCanLink) {
    for (const auto& [platform, links] :
         {std::pair(Platform::Desktop, false), std::pair(Platform::IOS, false), std::pair(Platform::Android, true)}) {
        Restart();
        Device::Get().platform = platform;
        Start();
        Tap("Guest");
        WaitForPopup("GuestLoginPopup");
        const std::string notice = Read("GuestLoginPopup/Message");
        EXPECT_THAT(notice, HasSubstr("is lost with the game's data.")) << ToString(platform);
        // Compares presence with the expected flag, so the rows with false check that the sentence
        // about linking is absent, not merely unmentioned.
        EXPECT_EQ(notice.find("link an account") != std::string::npos, links) << ToString(platform);
    }
}

TEST_F(StartUpTest, OffersThePlatformsButtonUnlessTheDeviceBelongsToAGuest) {
    using Names = std::vector<std::string>;
    for (const auto& [platform, names] :
         {std::pair(Platform::Desktop, Names{"Guest"}), std::pair(Platform::IOS, Names{"Apple", "Guest"}),
          std::pair(Platform::Android, Names{"GooglePlay", "Guest"})}) {
        Device::Get().platform = platform;
        Start();
        EXPECT_EQ(Buttons(), names);
    }
    BeReturningPlayer();
    // Without this failure the returning player would be signed in by the start itself and the
    // buttons would not be offered.
    Operator().FailCall(Op::UserInfo, 500);
    Start();
    EXPECT_THAT(Buttons(), ElementsAre("Guest"));
}

TEST_F(StartUpTest, APlatformSignInThatIsCancelledCanBeTriedAgain) {
    Device::Get().platform = Platform::Android;
    Start();
    Tap("GooglePlay");
    AcceptTerms(*this);
    Tap("PlatformSheets/SignIn/Cancel");
    Tap("GooglePlay");
    // The terms are asked for again after the cancel, but no box is tapped this time: Agree alone
    // is enough, so the earlier ticks have been kept.
    Tap("TermsPopup/Agree");
    Tap("PlatformSheets/SignIn/First");
    SendNickname(*this, "Ember");
    WaitForArrival("MainScene");
    EXPECT_EQ(Get<BackEndAuthManager>().LastLoginType(), LoginType::GooglePlay);
}

TEST_F(StartUpTest, TheGaugeFollowsBothChains) {
    BeReturningPlayer();
    Start();
    Step(2);
    const RectTransform& gauge = Find<RectTransform>("Gauge");
    std::vector<int> tenths;
    // Reads where the gauge is drawn, not the progress that is reported: a gauge moved by 0.3 of
    // its width is noted as 3. The two steps before this give the title screen time to create the
    // gauge.
    Get<StartUpChains>().progressed.Subscribe(
        &gauge, [&](float) { tenths.push_back(RoundToInt(10 * gauge.AnchoredPosition().x / gauge.Width())); });
    WaitForScene("MainScene");
    // Whether the first chain's opening 0 comes before or after this subscription is left open, so
    // a leading 0 is dropped. The 0 in the middle must stay, as it marks the second chain starting
    // over after the first reached 10.
    if (tenths.front() == 0) tenths.erase(tenths.begin());
    EXPECT_THAT(tenths, ElementsAre(1, 3, 3, 5, 7, 8, 10, 0, 1, 2, 4, 6, 8, 10));
}

// Runs once for each service call in the list below, covering steps of the sign-in as well as of
// the loading.
class FailingStepTest : public StartUpTest, public testing::WithParamInterface<Op> {};

TEST_P(FailingStepTest, EndsAtTheButtonsAndTheRetryRunsEveryStepThatIsOwed) {
    BeReturningPlayer();
    // Moves the service's clock two days ahead, so that the last check can tell the service's time
    // from the time the test began with.
    Operator().SetClockOffset(std::chrono::hours(48));
    // Meets only the first attempt, which is why the press on Guest below can succeed without the
    // failure being taken away.
    Operator().FailCall(GetParam(), 500);
    Start();
    EXPECT_THAT(Buttons(), ElementsAre("Guest"));
    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_THAT(TakeMessages(), ElementsAre("system_SignInRefused"));

    Tap("Guest");
    ExpectLobbyOnTheSave();
    // The player may reach the lobby only with the service's time taken over. When ServerTime is
    // the step that failed, this shows that the retry asked for it again.
    EXPECT_EQ((Get<BackEndUtilManager>().GetServerUtcTime() - FirstMoment()).Days(), 2);
}

INSTANTIATE_TEST_SUITE_P(StartUp, FailingStepTest,
                         testing::Values(Op::TokenSignIn, Op::UserInfo, Op::LatestVersion, Op::ServerTime, Op::GetRow,
                                         Op::RankingList, Op::CardList, Op::ChartList),
                         [](const auto& step) { return std::string(ToString(step.param)); });

// One way in which storing the first nickname can fail. Each case sets either message or notice
// and leaves the other null, and the test follows a different path for each: a message leaves the
// player at the nickname, a notice needs a restart.
struct FirstNicknameFailure {
    const char* name;
    /// Sets the failure up, or with false takes it away.
    std::function<void(ServiceOperator&, const std::string& player, bool on)> fail;
    /// What the player is told; none when the start-up screen's notice tells it.
    const char* message;
    const char* notice = nullptr;
    /// Presses on Ok while the answer is on its way.
    int pressesMeanwhile = 0;
};

class FirstNicknameTest : public StartUpTest, public testing::WithParamInterface<FirstNicknameFailure> {
protected:
    // Asks the service for the id, so it needs a signed-in player and a service that answers. The
    // test therefore calls it before the failure is set up and again only after recovery.
    std::string PlayerId() { return Get<BackEndClient>().GetUserInfo().value["row"]["gamerId"]; }
};

TEST_P(FirstNicknameTest, SaysWhatHappenedAndTheNextOkWorksOnTheSamePlayer) {
    const FirstNicknameFailure& failure = GetParam();
    Start();
    SignUpAsGuest(*this);
    WaitForPopup("NicknamePopup");
    const std::string player = PlayerId();
    // Counted after the sign-up, so the same number at the end shows that neither the retry nor
    // the restarts made another account.
    const size_t players = Operator().Players().size();
    failure.fail(Operator(), player, true);
    // Keeps the first answer outstanding while the extra presses arrive. The latency is put back
    // before Settle, so that the answer can come in.
    if (failure.pressesMeanwhile > 0) Get<BackEndClient>().SetLatency(20);
    SendNickname(*this, "Ember");
    // The position is taken once and tapped as a bare point, so the extra presses land on that
    // spot whatever lies over the button by then.
    const Vec2 ok = Find("NicknamePopup/Ok").Position();
    for (int press = 0; press < failure.pressesMeanwhile; ++press) TapAt(ok);
    Get<BackEndClient>().SetLatency(1);
    Settle();
    Wait(0.5f);
    // Compares the whole list: three more presses during one slow request must still give a single
    // message, and a case with a notice must give none.
    EXPECT_EQ(TakeMessages(), failure.message ? std::vector<std::string>{failure.message} : std::vector<std::string>{});
    if (failure.notice) {
        WaitForPopup("LoginFailPopup");
        EXPECT_EQ(Read("LoginFailPopup/Ribbon"), failure.notice);
        failure.fail(Operator(), player, false);
        // The notice ends this run, so the player comes back through a fresh start. The account
        // already exists, and the start leads to the nickname popup again without another sign-up.
        Restart();
        Start();
    }
    // In the cases with a notice this is the second lifting, so each fail function must bear being
    // called with false twice.
    failure.fail(Operator(), player, false);
    WaitForPopup("NicknamePopup");
    // A popup that stayed open still holds the name.
    if (Read("NicknamePopup/InputField") == "Ember")
        Tap("NicknamePopup/Ok");
    else
        SendNickname(*this, "Ember");
    WaitForArrival("MainScene");
    EXPECT_THAT(TakeMessages(), IsEmpty());

    // One more start reads the name back from the service, which the lobby alone would not prove.
    Restart();
    Start();
    WaitForArrival("MainScene");
    EXPECT_EQ(Get<BackEndClient>().UserNickName(), "Ember");
    EXPECT_EQ(PlayerId(), player);
    EXPECT_EQ(Operator().Players().size(), players);
}

INSTANTIATE_TEST_SUITE_P(
    StartUp, FirstNicknameTest,
    testing::Values(
        FirstNicknameFailure{"Refused",
                             [](ServiceOperator& service, const std::string&, bool on) {
                                 // The failure is used up by the attempt that meets it, so there
                                 // is nothing to undo when on is false.
                                 if (on) service.FailCall(Op::UpdateNickname, 500);
                             },
                             "system_RequestRefused"},
        FirstNicknameFailure{"RefusedSlowlyAndPressedMeanwhile",
                             [](ServiceOperator& service, const std::string&, bool on) {
                                 if (on) service.FailCall(Op::UpdateNickname, 500);
                             },
                             "system_RequestRefused", nullptr, 3},
        FirstNicknameFailure{"NoAnswer",
                             [](ServiceOperator& service, const std::string&, bool on) { service.SetOffline(on); },
                             "system_NetworkError"},
        FirstNicknameFailure{"EndedSignIn",
                             [](ServiceOperator& service, const std::string&, bool on) {
                                 if (on) service.ExpireTokens();
                             },
                             "system_SignInRenewed"},
        FirstNicknameFailure{"Block",
                             [](ServiceOperator& service, const std::string& player, bool on) {
                                 on ? service.Block(player, "cheating") : service.Unblock(player);
                             },
                             nullptr, "Account blocked"},
        FirstNicknameFailure{"Maintenance",
                             [](ServiceOperator& service, const std::string&, bool on) { service.SetMaintenance(on); },
                             nullptr, "Maintenance"}),
    [](const auto& failure) { return std::string(failure.param.name); });

TEST_F(StartUpTest, ANewAccountGetsPastAFailureAtEachStepThatOnlyItTakes) {
    // All of these failures wait from the outset, and the attempts below run into them in turn.
    // Each retry has to go on from what the earlier ones achieved.
    for (const Op step : {Op::GuestSignIn, Op::UpdateCountry, Op::InsertRow, Op::UpdateNickname, Op::ChartContents})
        Operator().FailCall(step, 500);
    Start();
    SignUpAsGuest(*this);
    Wait(1);
    EXPECT_THAT(TakeMessages(), ElementsAre("system_SignInRefused"));
    Tap("Guest");
    // The first attempt made no account, so the guest's popup and the terms come up again; the
    // ticks are kept and Agree alone is enough.
    Tap("GuestLoginPopup/Agree");
    Tap("TermsPopup/Agree");
    Wait(1);
    EXPECT_THAT(TakeMessages(), ElementsAre("system_SignInRefused"));
    // By now the account exists, so this press leads to the nickname without the guest's popup or
    // the terms.
    Tap("Guest");
    SendNickname(*this, "Ember");
    Settle();
    EXPECT_THAT(TakeMessages(), ElementsAre("system_RequestRefused"));
    Tap("NicknamePopup/Ok");
    Wait(1);
    // The accepted nickname leads into the loading, where the failing ChartContents brings the
    // buttons back once more; this press then gets through.
    Tap("Guest");
    WaitForArrival("MainScene");
    Save();
}

TEST_F(StartUpTest, WithoutANetworkItGivesUpAfterTwoSecondsAndWorksOnceItIsBack) {
    BeReturningPlayer();
    Operator().SetOffline(true);
    Restart();
    Start();
    // Brackets the limit: the loading bar is still there at 1.8 s, and the buttons must appear
    // within the next 0.6 s, so by 2.4 s.
    Wait(1.8f);
    EXPECT_TRUE(TryFind("LoadingBar"));
    WaitFor("Guest", 0.6f);
    EXPECT_THAT(TakeMessages(), ElementsAre("system_NetworkError"));

    Operator().SetOffline(false);
    // The steps are those of a new guest, since no sign-in got through in this run. The count of
    // players in the check below shows that the service still gave back the old account.
    SignUpAsGuest(*this);
    ExpectLobbyOnTheSave();
}

TEST_F(StartUpTest, APressThatMeetsNoAnswerOrARefusalSaysWhichAndKeepsTheButtons) {
    struct Case {
        const char* fault;
        std::function<void()> apply, lift;
        const char* message;
    };
    // With these arguments the failure meets both the sign-in that runs by itself and the first
    // press, and is gone by the second press, so these cases lift nothing. The inner lambda copies
    // step and status because it is called after this one has returned.
    const auto fail = [this](Op step, int status) { return [=, this] { Operator().FailCall(step, status, 1, 2); }; };
    const auto offline = [this](bool on) { return [=, this] { Operator().SetOffline(on); }; };
    const std::vector<Case> cases = {
        {"offline", offline(true), offline(false), "system_NetworkError"},
        {"a 500 to the sign-in", fail(Op::TokenSignIn, 500), [] {}, "system_SignInRefused"},
        {"a 400 to the user's record", fail(Op::UserInfo, 400), [] {}, "system_SignInRefused"},
        {"an ended sign-in while loading", fail(Op::RankingList, 401), [] {}, "system_SignInRefused"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.fault);
        // Each round prepares the same player anew. The check for a single added player holds in
        // the later rounds too, so signing in here does not create another.
        BeReturningPlayer();
        test.apply();
        Start();
        EXPECT_THAT(Buttons(), ElementsAre("Guest"));
        EXPECT_THAT(TakeMessages(), ElementsAre(test.message)) << "the sign-in by itself";
        Tap("Guest");
        EXPECT_THAT(Buttons(), ElementsAre("Guest"));
        EXPECT_THAT(TakeMessages(), ElementsAre(test.message)) << "the press";
        test.lift();
        Tap("Guest");
        ExpectLobbyOnTheSave();
    }
}

TEST_F(StartUpTest, TheTitleTellsAFailedSignInInEitherLanguage) {
    struct Case {
        const char* language;
        bool isOffline;
        const char* words;
    };
    for (const Case& test : {Case{"en", true, "The server could not be reached. Please check your connection."},
                             Case{"en", false, "The server refused the sign-in."},
                             Case{"ko", true, "서버에 연결하지 못했습니다. 네트워크를 확인해 주세요."},
                             Case{"ko", false, "서버가 로그인을 거부했습니다."}}) {
        SCOPED_TRACE(fmt::format("{}, {}", test.language, test.isOffline ? "offline" : "refused"));
        BeReturningPlayer();
        // Set after the restart and before Start, so that the title is shown in this language from
        // the beginning.
        Preferences::SetString("lang", test.language);
        Operator().SetOffline(test.isOffline);
        if (!test.isOffline) Operator().FailCall(Op::TokenSignIn, 500);
        Start();
        WaitFor("Guest");
        EXPECT_EQ(Read("SystemPopup"), test.words);
        // The next round signs in and saves before it sets its own fault, which needs the network
        // back.
        Operator().SetOffline(false);
    }
}

TEST_F(StartUpTest, AGuestWhoseTokenHasExpiredKeepsTheAccount) {
    BeReturningPlayer();
    Operator().ExpireTokens();
    Start();
    // A renewed sign-in and a replaced account both reach the lobby; the saved gold and the count
    // of players tell them apart.
    ExpectLobbyOnTheSave();
}

TEST_F(StartUpTest, ASignInThatTheServiceEndedWhileItWasHeldIsMadeAnewAtTheNextPress) {
    BeReturningPlayer();
    // As a battle left while offline leaves it: signed in, with a write that failed.
    SignIn();
    Operator().FailCall(Op::UpdateRow, 500);
    // The 1 stays in memory only, because its write is refused. The lobby must later show 1234, so
    // the value that was held has to give way to the stored one.
    Get<ConsumableModel>().gold = 1;
    Get<BackEndTableManager>().WriteColumns(TableNames::consumable, {ConsumableParam::gold});
    Settle();
    Operator().ExpireTokens();
    Start();
    Tap("Guest");
    ExpectLobbyOnTheSave();
}

TEST_F(StartUpTest, MaintenanceAndABlockAreExplainedAndEndTheProgram) {
    BeReturningPlayer();
    // Blocks are set by nickname, and kNickname is the one under which the prepared player is
    // known to the service.
    Operator().Block(kNickname, "cheating");
    Start();
    WaitForPopup("LoginFailPopup");
    EXPECT_EQ(Read("LoginFailPopup/Ribbon"), "Account blocked");
    EXPECT_EQ(Read("LoginFailPopup/Reason"), "cheating");
    EXPECT_THAT(TakeMessages(), IsEmpty()) << "the notice says it";
    Tap("LoginFailPopup/Quit");
    EXPECT_TRUE(Device::Get().QuitRequested());

    Operator().Unblock(kNickname);
    Operator().SetMaintenance(true);
    Restart();
    Start();
    WaitForPopup("LoginFailPopup");
    EXPECT_EQ(Read("LoginFailPopup/Ribbon"), "Maintenance");
    EXPECT_FALSE(TryFind("LoginFailPopup/Reason"));
    EXPECT_THAT(TakeMessages(), IsEmpty());

    Operator().SetMaintenance(false);
    // The same account is neither blocked nor under maintenance now; only the call for the user's
    // record answers 403, after the sign-in itself has passed.
    Operator().FailCall(Op::UserInfo, 403);
    Start();
    WaitFor("Guest");
    // Gives a wrongly opened notice time to appear before its absence is checked.
    Wait(1);
    EXPECT_THAT(OpenPopups(), IsEmpty()) << "once signed in, a 403 is no block";
    EXPECT_THAT(TakeMessages(), ElementsAre("system_SignInRefused"));
}

TEST_F(StartUpTest, OnlyARequiredUpdateStopsIt) {
    struct Case {
        const char *app, *latest;
        int type;
        bool passes, asksForUpdate;
    };
    // The player is already signed in for every row, so each start judges the version that the
    // loop puts into curVersionInfo.
    SignIn();
    for (const Case& test : std::vector<Case>{{"1.2.9", "1.2.10", 1, true, false},
                                              {"1.2.9", "1.2.10", 7, true, false},
                                              {"1.2.9", "1.2.10", 2, false, true},
                                              {"1.3.0", "1.2.99", 2, true, false},
                                              {"1.2.3", "1.2.3.4", 2, true, false},
                                              // Versions that cannot be compared hold nobody back.
                                              {"1.2.3", "1.2", 2, true, false},
                                              {"1.2.3", "99999.0.0", 2, true, false},
                                              {"1.2.3", "1.0.40000", 1, true, false},
                                              {"1.2.3", "1.-1.0", 2, true, false},
                                              {"1.x.3", "1.2.3", 2, true, false}}) {
        SCOPED_TRACE(fmt::format("{} against {}, type {}", test.app, test.latest, test.type));
        Device::Get().appVersion = test.app;
        Get<BackEndUtilManager>().curVersionInfo = {test.latest, test.type};
        Start();
        Wait(2);
        // Both outcomes are checked in every row, so a start that hangs without the popup fails as
        // well.
        EXPECT_EQ(World::Current().SceneName() == "MainScene", test.passes);
        EXPECT_EQ(static_cast<bool>(TryFind("UpdatePopup")), test.asksForUpdate);
    }
}

TEST_F(StartUpTest, ContentThatCannotBeReadIsToldAtTheTitle) {
    BeReturningPlayer();
    // Each round breaks one chart by publishing a single row that lacks what its reader needs.
    for (const auto& [chart, rows] : {std::pair<std::string, Json>("StageRewardChart", {{{"itemInfo", "item_dia"}}}),
                                      {"ActiveSkill", {{{"title", "Kunai"}}}}}) {
        SCOPED_TRACE(chart);
        Operator().PublishChart(chart, rows);
        Start();
        EXPECT_THAT(Buttons(), ElementsAre("Guest"));
        EXPECT_THAT(TakeMessages(), ElementsAre("system_ContentUnreadable"));
        EXPECT_EQ(Read("SystemPopup"),
                  "The game data from the service could not be read. Please try again once the service has mended it.");
        Tap("Guest");
        WaitFor("Guest");
        EXPECT_THAT(TakeMessages(), ElementsAre("system_ContentUnreadable")) << "each try is told";
        // Puts the shipped rows back, so that the next round has only its own chart broken and the
        // last start finds them all readable.
        for (const auto& [name, shipped] : ShippedCharts())
            if (name == chart) Operator().PublishChart(name, shipped);
        Restart();
    }
    Start();
    ExpectLobbyOnTheSave();
}

TEST_F(StartUpTest, ARequiredUpdateStopsTheSignInBeforeTheTables) {
    BeReturningPlayer();
    // Type 2 makes the update a required one, and 99.0.0 is far above the app's own version.
    Operator().SetLatestVersion("99.0.0", 2);
    Start();
    WaitForPopup("UpdatePopup");
    Tap("UpdatePopup/Store");
    Tap("UpdatePopup/Community");
    EXPECT_THAT(Device::Get().OpenedPages(), IsEmpty()) << "neither address is set";
    EXPECT_THAT(TakeMessages(), ElementsAre("system_CantOpenPage", "system_CantOpenPage"));
    EXPECT_EQ(Read("SystemPopup"), "This page cannot be opened.");
    // The saved 1234 has not reached the model, which shows that the start stopped before the
    // player's tables were loaded.
    EXPECT_NE(Get<ConsumableModel>().gold.Value(), kSavedGold);
}

TEST_F(StartUpTest, SwitchingThePictureStartsNoSecondChain) {
    BeReturningPlayer();
    // Slows the calls so that the chains are still running while the picture is switched three
    // times.
    Get<BackEndClient>().SetLatency(5);
    int chainCount = 0;
    float shown = 0;
    Tracked listener;
    Get<StartUpChains>().progressed.Subscribe(&listener, [&](float progress) {
        // A chain reports 0 once, when it begins, so counting zeros counts chains. The expected
        // two are the sign-in and the loading; a picture that started its own would add a third.
        chainCount += progress == 0;
        shown = progress;
    });
    Start();
    for (const char* picture : {"Peaks", "Hollow", "Peaks"}) {
        Wait(0.25f);
        Tap("ChangeSplash");
        EXPECT_TRUE(TryFind(fmt::format("{}/LoadingBar", picture)));
        // The new picture brings its own gauge, which must stand at the last reported progress at
        // once and not wait for the next report.
        EXPECT_EQ(Find<RectTransform>("Gauge").AnchoredPosition().x, Find<RectTransform>("Gauge").Width() * shown);
    }
    ExpectLobbyOnTheSave();
    EXPECT_EQ(chainCount, 2);
}

// The parameter tells whether the first sign-in is refused.
class OneSignInTest : public StartUpTest, public testing::WithParamInterface<bool> {};

TEST_P(OneSignInTest, PressesWhileASlowSignInRunsStartNoOtherAndNoTablesLoadUnderTheLobby) {
    const bool isRefused = GetParam();
    if (isRefused) Operator().FailCall(Op::UserInfo, 500);
    // Makes each answer take 0.3 s, so that the second press on Agree falls while the sign-in is
    // still running.
    Operator().SetLatency(std::chrono::milliseconds(300));
    int chains = 0, reloads = 0;
    Tracked listener;
    Get<StartUpChains>().progressed.Subscribe(&listener, [&](float progress) { chains += progress == 0; });
    Start();
    Tap("Guest");
    Tap("GuestLoginPopup/Agree");
    WaitForPopup("TermsPopup");
    // Both boxes are ticked, so the first Agree starts the sign-in and the second is the surplus
    // press that must start nothing.
    for (const char* path : {"Terms/Checkbox", "Privacy/Checkbox", "TermsPopup/Agree", "TermsPopup/Agree"}) Tap(path);
    if (isRefused) {
        EXPECT_THAT(Buttons(), ElementsAre("Guest"));
        Tap("Guest");
        EXPECT_THAT(TakeMessages(), ElementsAre("system_SignInRefused"));
    }
    SendNickname(*this, "Ember");
    WaitForArrival("MainScene");
    // Subscribed only after the arrival, so the regular load of the start-up is not counted. The
    // three seconds that follow are ten times the latency, enough for a late second load to show
    // itself.
    Get<BackEndTableManager>().OnReload.Subscribe(&listener, [&] { ++reloads; });
    Wait(3);
    EXPECT_EQ(reloads, 0);
    // Without a refusal there is one sign-in and one loading, so 2; the refused sign-in adds one,
    // so 3. A surplus press that started a chain would raise either number.
    EXPECT_EQ(chains, isRefused ? 3 : 2) << "each sign-in and the loading";
    EXPECT_EQ(Operator().Players().size(), 1);
    EXPECT_THAT(TakeMessages(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(StartUp, OneSignInTest, testing::Bool(),
                         [](const auto& refused) { return refused.param ? "FirstRefused" : "Through"; });

TEST_F(StartUpTest, ArrivingSignedInReloadsTheTablesOnlyAfterAFailedWrite) {
    BeReturningPlayer();
    SignIn();
    // This 1 is never written, so it works as a marker: it survives into the lobby only if the
    // start does not reload the tables.
    Get<ConsumableModel>().gold = 1;
    Start();
    WaitForArrival("MainScene");
    EXPECT_EQ(Get<ConsumableModel>().gold.Value(), 1);

    Restart();
    SignIn();
    Get<ConsumableModel>().gold = 1;
    Operator().FailCall(Op::UpdateRow, 500);
    // The same marker, but now with a refused write behind it. Memory and service are known to
    // differ, so the start must reload and bring back 1234.
    Get<BackEndTableManager>().WriteColumns(TableNames::consumable, {ConsumableParam::gold});
    Settle();
    Start();
    ExpectLobbyOnTheSave();
    EXPECT_FALSE(TryFind("NetworkErrorPopup"));
}

TEST_F(GameTest, TheChosenLanguageWinsOverTheStoredOneAndThatOverTheDevices) {
    struct Case {
        const char *device, *stored, *chosen, *shown;
    };
    // The first usable code wins, in the order chosen, stored, device. In the third row "xx" is no
    // known language, so the stored "ko" beats the device's "en"; in the second neither "unknown"
    // nor "fi" can be used and English is shown.
    for (const Case& test : std::vector<Case>{{"ko", "unknown", "", "ko"},
                                              {"fi", "unknown", "", "en"},
                                              {"en", "ko", "xx", "ko"},
                                              {"ko", "ko", "en", "en"}}) {
        Restart();
        Device::Get().language = test.device;
        // Both preferences must be in place before Start, which picks the language.
        Preferences::SetString("LocaleCode", test.stored);
        Preferences::SetString("lang", test.chosen);
        Start();
        Step();
        EXPECT_EQ(Localization::Selected().code, test.shown) << test.device << test.stored << test.chosen;
    }
}

}  // namespace
}  // namespace ww
