/*
 * Checks that nickname changes, account links and account deletion leave the player on the right
 * save, whether the service answers, refuses, is slow or is cut off. The fixtures put a known
 * balance into the save, drive the popups, and compare the client, the stored rows and the number
 * of players after a restart. Gold serves as the mark of an account, which tells the guest's save
 * from that of an account linked earlier. The operator injects failures, and the helpers often
 * restart the program because what counts is where the next start arrives.
 */
#include "backend/models/consumable_model.h"
#include "backend/tables/back_end_table_manager.h"
#include "engine/scene/world.h"
#include "engine/text/localization.h"
#include "foundation/popups/popup_base2.h"
#include "lobby/account/account_popup.h"
#include "services/client/back_end_client.h"
#include "services/platform/games_service.h"
#include "support/game_test.h"
#include "support/sign_up.h"

namespace ww {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Runs a change of name from the profile in the lobby, where a change costs 1000 diamonds.
class NicknameChangeTest : public GameTest {
protected:
    void ChangeTo(std::string_view nickname, int dia, const std::function<void()>& beforeSending = {}) {
        SignIn();
        Get<ConsumableModel>().dia = dia;
        EnterLobby();
        Tap("CurrencyBar/Profile");
        // The hook runs after sign-in and after the profile has opened, so an injected failure
        // meets the change itself and not the start of the game.
        if (beforeSending) beforeSending();
        SendNickname(*this, nickname, "Change");
    }
    const std::string& Nickname() { return Get<BackEndClient>().UserNickName(); }
    /// What the player finds at the next start.
    void ExpectReloadToShow(const std::string& nickname, int dia) {
        Restart();
        EnterLobby();
        EXPECT_EQ(Nickname(), nickname);
        EXPECT_EQ(Get<ConsumableModel>().dia.Value(), dia);
    }
};

TEST_F(NicknameChangeTest, TakesItsDiamondsWithTheNameAndOnlyOnceHoweverOftenItIsPressed) {
    // The latency holds the change open while the test presses Change, Close and the back key
    // again.
    Get<BackEndClient>().SetLatency(30);
    ChangeTo("Ember", 1500);
    EXPECT_TRUE(TryFind("LoadingView"));
    // Positions are read before the taps, which go to the screen point even if the loading view
    // covers the buttons.
    const Vec2 change = Find("NicknamePopup/Change").Position(), close = Find("NicknamePopup/Close").Position();
    TapAt(change);
    TapAt(close);
    Back();
    EXPECT_THAT(OpenPopups(), ElementsAre("NicknamePopup"));
    // The old name stays until the service has answered.
    EXPECT_EQ(Nickname(), kNickname);
    Settle();
    EXPECT_EQ(Nickname(), "Ember");
    // 1500 less one price of 1000 leaves 500. The empty messages below also rule out a second
    // request, which would have been refused for too few diamonds or a taken name.
    EXPECT_EQ(StoredRow("consumable")["dia"], "500");
    EXPECT_FALSE(TryFind("LoadingView"));
    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_THAT(TakeMessages(), IsEmpty());
    ExpectReloadToShow("Ember", 500);
}

TEST_F(NicknameChangeTest, ARowWriteThatFailsCannotLeaveTheNameUnpaid) {
    ChangeTo("Ember", 1000, [&] { Operator().FailCall(BackEndOperation::UpdateRow, 500); });
    Wait(1);
    // Either outcome is accepted, but name and price must agree after the restart: "Ember" with 0
    // diamonds, or the old name with 1000.
    const bool renamed = Nickname() == "Ember";
    ExpectReloadToShow(renamed ? "Ember" : kNickname, renamed ? 0 : 1000);
}

TEST_F(NicknameChangeTest, ARefusalSaysWhyCostsNothingAndLeavesThePopupOpen) {
    struct Case {
        std::string nickname;
        int dia;
        std::function<void()> fail;
        const char* message;
    };
    const Case cases[] = {
        {"Ember", 999, {}, "system_NotEnoughDia"},
        {"no way!", 1000, {}, "system_ImpossibleNickname"},
        {kNickname, 1000, {}, "system_OverlapNickname"},
        {"Ember", 1000, [&] { Operator().FailCall(BackEndOperation::UpdateNickname, 500); }, "system_RequestRefused"},
        {"Ember", 1000, [&] { Operator().SetOffline(true); }, "system_NetworkError"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.message);
        // Each case gets a new run of the program, so no popup or message of the case before is
        // left over.
        Restart();
        ChangeTo(test.nickname, test.dia, test.fail);
        Wait(1);
        EXPECT_THAT(TakeMessages(), ElementsAre(test.message));
        // Without a network the connectivity notice comes on top.
        EXPECT_EQ(OpenPopups().front(), "NicknamePopup");
        EXPECT_FALSE(TryFind("LoadingView"));
        EXPECT_EQ(Nickname(), kNickname);
        EXPECT_EQ(Get<ConsumableModel>().dia.Value(), test.dia);
        // The network must be back before the restart below, which needs the service to read the
        // save.
        Operator().SetOffline(false);
        ExpectReloadToShow(kNickname, test.dia);
    }
}

TEST_F(GameTest, TheFirstNicknameIsSentOnceAndCannotBeSkipped) {
    Start();
    SignUpAsGuest(*this);
    WaitForPopup("NicknamePopup");
    // The back key must leave this popup open, since the player needs a name before entering the
    // lobby.
    Find<PopupBase2>("NicknamePopup").OnPressedBackKey();
    Wait(0.5f);
    // Keeps the first request on its way while Ok is tapped again.
    Get<BackEndClient>().SetLatency(10);
    SendNickname(*this, "Ember");
    Tap("NicknamePopup/Ok");
    WaitForArrival("MainScene");
    EXPECT_THAT(TakeMessages(), IsEmpty()) << "a second request would find the name taken";
}

class AccountTest : public GameTest {
protected:
    // Android is the platform on which the popup offers the games account that these tests link.
    AccountTest() { Device::Get().platform = Platform::Android; }

    void OpenAccountView(int gold) {
        SignIn();
        Get<ConsumableModel>().gold = gold;
        EnterLobby();
        Tap("BattleTab/Settings");
        WaitForPopup("SettingPopup");
        Tap("SettingPopup/Account");
    }
    void Link() {
        Tap("AccountPopup/Google");
        // The platform's sheet appears only when it has to ask, so later links in the same test
        // may pass without it.
        if (Get<LocalGamesService>().IsAsking()) Tap("PlatformSheets/SignIn/First");
        Settle();
        EXPECT_FALSE(TryFind("LoadingView"));
    }
    // The account popup must be open, because its button label is read as well as the login type.
    void ExpectLinked(bool linked) {
        EXPECT_EQ(Get<BackEndAuthManager>().CurLoggedInType, linked ? LoginType::GooglePlay : LoginType::Guest);
        EXPECT_EQ(Read("AccountPopup/Google"), linked ? "Games account linked" : "Use a games account");
    }
    /// Lets the sign-in end, and starts the program again, as a player would some days later.
    void StartAfterTheSignInHasEnded() {
        Operator().ExpireTokens();
        Restart();
        Start();
        const auto& platform = Get<LocalGamesService>();
        // Either the game reaches the lobby by itself or the platform asks first, so the wait
        // accepts both and taps the sheet only in the second case.
        WaitUntil([&] { return platform.IsAsking() || World::Current().SceneName() == "MainScene"; },
                  "the lobby or the platform's sheet");
        if (platform.IsAsking()) Tap("PlatformSheets/SignIn/First");
    }
    // The gold shows which account was reached, and an unchanged number of players shows that the
    // start did not create another one.
    void ExpectToReach(int gold, LoginType kind, size_t players) {
        WaitForArrival("MainScene");
        EXPECT_EQ(Get<ConsumableModel>().gold.Value(), gold);
        EXPECT_EQ(Get<BackEndAuthManager>().LastLoginType(), kind);
        EXPECT_EQ(Operator().Players().size(), players) << "no account was made";
    }
    /// Links an account, and then starts over as a new guest.
    void LeaveALinkedAccount(int gold) {
        OpenAccountView(gold);
        Link();
        // The complete logout drops the linked account from the device. The games account stays
        // tied to the first player, so a later link by "Second" meets an identity that is already
        // in use.
        Get<BackEndAuthManager>().GoSplash(LogoutType::CompletelyLogout);
        Restart();
        SignIn("Second");
    }
};

TEST_F(AccountTest, EachDeviceOffersItsOwnPlatformsAccountAndSaysWhetherItCanBeLinked) {
    struct Case {
        Platform platform;
        // The first two tell which buttons appear, and the last picks the message. They are
        // separate because the iOS case has a button but expects the text for a guest who cannot
        // link.
        bool google, apple, links;
    };
    const std::string notLinked[] = {
        "A guest's progress is tied to this device, and is lost with the game's data. On this device it cannot be "
        "linked to another account.",
        "게스트의 진행 상황은 이 기기에만 연결되어, 게임 데이터를 지우면 사라집니다. 이 기기에서는 다른 계정과 "
        "연동할 수 없습니다."};
    const std::string linked[] = {"A linked account keeps your progress safe, and takes it to other devices.",
                                  "계정을 연동하면 진행 상황을 안전하게 지키고 다른 기기에서도 이어 할 수 있습니다."};
    OpenAccountView(10);
    for (const Case& test : {Case{Platform::Desktop, false, false, false}, Case{Platform::IOS, false, true, false},
                             Case{Platform::Android, true, false, true}}) {
        SCOPED_TRACE(ToString(test.platform));
        Device::Get().platform = test.platform;
        // Closes the popup and opens it again, so that it is built for the platform just set.
        Back();
        Tap("SettingPopup/Account");
        EXPECT_TRUE(TryFind("AccountPopup/Delete"));
        EXPECT_EQ(static_cast<bool>(TryFind("AccountPopup/Google")), test.google);
        EXPECT_EQ(static_cast<bool>(TryFind("AccountPopup/Apple")), test.apple);
        for (const int language : {0, 1}) {
            Localization::Select(language == 0 ? "en" : "ko");
            // Gives the open popup a frame in which to show the text of the new language.
            Step();
            EXPECT_EQ(Read("AccountPopup/Message"), (test.links ? linked : notLinked)[language]);
        }
        Localization::Select("en");
    }
}

TEST_F(AccountTest, ARefusedLinkSaysSoAndALaterOneWorks) {
    OpenAccountView(10);
    EXPECT_FALSE(TryFind("AccountPopup/Apple"));
    Operator().FailCall(BackEndOperation::Link, 500);
    Link();
    EXPECT_THAT(TakeMessages(), ElementsAre("system_LoginFail"));
    ExpectLinked(false);

    Link();
    ExpectLinked(true);
    // Linking an account that is already linked must change nothing and say nothing.
    Link();
    ExpectLinked(true);
    EXPECT_THAT(TakeMessages(), IsEmpty());
}

TEST_F(AccountTest, ALinkRefusedForAnEndedSignInSignsInAnewOnTheSameSaveAndThenWorks) {
    OpenAccountView(10);
    Operator().ExpireTokens();
    // Clears earlier messages, so that the empty list below speaks only of the link.
    TakeMessages();
    Link();
    WaitForPopup("NetworkErrorPopup");
    EXPECT_THAT(TakeMessages(), IsEmpty()) << "no word of trying again";
    Tap("NetworkErrorPopup/Retry");
    WaitForArrival("MainScene");
    EXPECT_EQ(Get<ConsumableModel>().gold.Value(), 10);

    // Signing in anew loads the lobby again, so the account popup has to be reached from the
    // start.
    Tap("BattleTab/Settings");
    WaitForPopup("SettingPopup");
    Tap("SettingPopup/Account");
    Link();
    ExpectLinked(true);
}

TEST_F(AccountTest, ALinkThatFailsLeavesTheDeviceOnTheGuestsAccount) {
    struct Case {
        const char* failure;
        // Called with true to bring the trouble about and with false to end it.
        std::function<void(bool)> fail;
        /// What the lobby says, or else the popup that the failure leads to.
        const char *message, *popup;
    };
    const auto status = [this](int code) {
        // The code is captured by value because the returned function outlives this call.
        return [=, this](bool on) {
            if (on) Operator().FailCall(BackEndOperation::Link, code);
        };
    };
    const std::vector<Case> cases = {
        {"a 400", status(400), "system_LoginFail", nullptr},
        {"a 500", status(500), "system_LoginFail", nullptr},
        {"no answer", [&](bool on) { Operator().SetOffline(on); }, "system_NetworkError", nullptr},
        {"an ended sign-in",
         [&](bool on) {
             if (on) Operator().ExpireTokens();
         },
         nullptr, "NetworkErrorPopup"},
        {"a block", [&](bool on) { on ? Operator().Block(kNickname, "cheating") : Operator().Unblock(kNickname); },
         nullptr, "LoginFailPopup"},
        {"maintenance", [&](bool on) { Operator().SetMaintenance(on); }, nullptr, "LoginFailPopup"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.failure);
        Restart();
        // Uses 10 gold in each case, which the last step must find again on the guest's account.
        OpenAccountView(10);
        const size_t players = Operator().Players().size();
        TakeMessages();
        test.fail(true);
        Link();
        if (test.message) {
            EXPECT_THAT(TakeMessages(), ElementsAre(test.message));
            ExpectLinked(false);
        } else {
            // These failures lead out of the lobby to a popup, so the account popup's label is not
            // read here.
            WaitForPopup(test.popup);
        }
        // A block, maintenance or a lost network would also stop the next start, so the trouble
        // ends first.
        test.fail(false);
        EXPECT_EQ(Get<BackEndAuthManager>().LastLoginType(), LoginType::Guest);
        StartAfterTheSignInHasEnded();
        ExpectToReach(10, LoginType::Guest, players);
    }
}

// The second guest has 10 gold and the linked account 777, so the balance after the reconnect
// shows which one was reached.
TEST_F(AccountTest, AQuestionLeftOpenThroughAReconnectLeavesTheGuestOnItsAccount) {
    LeaveALinkedAccount(777);
    OpenAccountView(10);
    const size_t players = Operator().Players().size();
    Link();
    ASSERT_TRUE(TryFind("DuplicatedAccount"));
    EXPECT_EQ(Get<BackEndAuthManager>().CurLoggedInType, LoginType::Guest) << "until the player answers";
    // A failed row write raises the error popup while the question is still open, and Retry then
    // signs in again without an answer to it.
    Operator().FailCall(BackEndOperation::UpdateRow, 500);
    Get<BackEndTableManager>().WriteColumns(TableNames::consumable, {ConsumableParam::gold});
    Tap("NetworkErrorPopup/Retry");
    ExpectToReach(10, LoginType::Guest, players);
    StartAfterTheSignInHasEnded();
    ExpectToReach(10, LoginType::Guest, players);
}

// The parameter says whether the sign-in has also ended before the next start.
class CutLinkTest : public AccountTest, public testing::WithParamInterface<bool> {};

TEST_P(CutLinkTest, ALinkWhoseAnswerAKillCutOffIsFoundByTheNextStart) {
    OpenAccountView(10);
    const size_t players = Operator().Players().size();
    Get<BackEndClient>().SetLatency(30);
    // Taps the buttons directly, because Link settles and would wait for the very answer that must
    // be lost.
    Tap("AccountPopup/Google");
    Tap("PlatformSheets/SignIn/First");
    // The program ends with the link on its way: the service serves it, and the game never hears.
    Restart();
    if (GetParam()) {
        StartAfterTheSignInHasEnded();
    } else {
        Start();
    }
    ExpectToReach(10, LoginType::GooglePlay, players);
    Tap("BattleTab/Settings");
    WaitForPopup("SettingPopup");
    Tap("SettingPopup/Account");
    ExpectLinked(true);
}

// Names the two variants after what they test instead of by index.
INSTANTIATE_TEST_SUITE_P(Account, CutLinkTest, testing::Bool(),
                         [](const auto& ended) { return ended.param ? "SignInEndedSince" : "TokenStillValid"; });

// Goes through the three answers to the question. No and back leave the guest unlinked, and Yes
// moves the device to the older account, known by its nickname and its 777 gold.
TEST_F(AccountTest, AnIdentityThatHasAnAccountAlreadyIsDeclinedOrSwitchedTo) {
    LeaveALinkedAccount(777);
    OpenAccountView(10);
    Link();
    Tap("DuplicatedAccount/No");
    ExpectLinked(false);

    Link();
    Find<AccountPopup>("AccountPopup").OnPressedBackButton();
    EXPECT_FALSE(TryFind("DuplicatedAccount"));
    ExpectLinked(false);

    Link();
    Tap("DuplicatedAccount/Yes");
    WaitForScene("Splash");
    WaitForArrival("MainScene");
    EXPECT_EQ(Get<BackEndClient>().UserNickName(), kNickname);
    EXPECT_EQ(Get<ConsumableModel>().gold.Value(), 777);
}

TEST_F(AccountTest, TheAccountAfterADeletedOneStartsAfresh) {
    SignIn();
    const int freshGold = Get<ConsumableModel>().gold.Value();
    // One gold more than a new account has, so a save carried over from the deleted account would
    // show.
    OpenAccountView(freshGold + 1);
    Operator().FailCall(BackEndOperation::Withdraw, 500);
    Tap("AccountPopup/Delete");
    Tap("DeletePopup/Confirm");
    Settle();
    EXPECT_THAT(TakeMessages(), ElementsAre("system_AccountKept"));

    // The refused withdrawal leaves the confirmation open, so it can be pressed again without
    // reopening it.
    Tap("DeletePopup/Confirm");
    WaitForScene("Splash");
    SignUpAsGuest(*this);
    // Takes the same nickname, which the deleted account must have given up for the sign-up to
    // reach the lobby.
    SendNickname(*this, kNickname);
    WaitForArrival("MainScene");
    EXPECT_EQ(StoredRow("consumable")["gold"], std::to_string(freshGold));
}

}  // namespace
}  // namespace ww
