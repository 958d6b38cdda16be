/*
 * Follows what happens when the service refuses a save or another request during play. The fixture
 * stores 100 gold and enters the lobby; a test then makes a write of 999 fail, which brings up
 * NetworkErrorPopup, and the way out of it leads through Splash to a new sign-in. Finding 100
 * again shows that the unsaved value was dropped in favour of the stored one. A block or
 * maintenance skips the popup and leads to the title's notice.
 */
#include "backend/models/consumable_model.h"
#include "backend/models/purchase_model.h"
#include "backend/online/back_end_auth_manager.h"
#include "backend/tables/back_end_table_manager.h"
#include "engine/text/localized_text.h"
#include "lobby/system/network_error_popup.h"
#include "services/client/back_end_client.h"
#include "services/platform/games_service.h"
#include "support/game_test.h"

namespace ww {
namespace {

class WriteFailureTest : public GameTest {
protected:
    void SetUp() override {
        SignIn();
        Get<ConsumableModel>().gold = 100;
        EnterLobby();
    }

    void WriteGold() {
        // The model is changed before the write, so after a failure memory holds 999 while the
        // service still has 100.
        Get<ConsumableModel>().gold = 999;
        Get<BackEndTableManager>().WriteColumns(TableNames::consumable, {ConsumableParam::gold});
    }
    NetworkErrorPopup& FailAWrite(int status = 500) {
        // The failure has to be in place before the write is sent. The status decides the popup's
        // errorType and triedCount, as the first two tests show.
        Operator().FailCall(BackEndOperation::UpdateRow, status);
        WriteGold();
        WaitForPopup("NetworkErrorPopup");
        return Find<NetworkErrorPopup>("NetworkErrorPopup");
    }
    void ExpectToStartOverOnTheSave() {
        // The short limit makes sure that the return is already under way when this is called; no
        // tap is made afterwards, so the sign-in has to run by itself.
        WaitForScene("Splash", 0.3f);
        WaitForArrival("MainScene");
        EXPECT_EQ(Get<ConsumableModel>().gold.Value(), 100);
        EXPECT_THAT(OpenPopups(), testing::IsEmpty());
    }
};

TEST_F(WriteFailureTest, ReturnsToTheTitleScreenByItselfAfterFiveSeconds) {
    const NetworkErrorPopup& popup = FailAWrite();
    EXPECT_EQ(popup.errorType, ErrorType::Table);
    EXPECT_EQ(popup.triedCount, 4);
    // The lobby must still be there after 4.6 s, and the helper then allows 0.3 s more, which pins
    // the moment of leaving to a narrow window.
    Wait(4.6f);
    EXPECT_EQ(World::Current().SceneName(), "MainScene");
    ExpectToStartOverOnTheSave();
}

TEST_F(WriteFailureTest, TheBackKeyMakesItWaitForTheButton) {
    const NetworkErrorPopup& popup = FailAWrite(429);
    // A 429 is sorted differently from the 500 above: ForceError after 3 tries instead of Table
    // after 4.
    EXPECT_EQ(popup.errorType, ErrorType::ForceError);
    EXPECT_EQ(popup.triedCount, 3);
    Back();
    // Longer than the five seconds after which the popup leaves by itself. Had Back not stopped
    // that, there would be no Retry left to tap.
    Wait(7);
    Tap("NetworkErrorPopup/Retry");
    ExpectToStartOverOnTheSave();
}

TEST_F(WriteFailureTest, ALinkedPlayerWhoseTokenHasExpiredComesBackToTheSameAccount) {
    Get<BackEndAuthManager>().ChangeGuestToFederation(LoginType::GooglePlay);
    Get<LocalGamesService>().Choose(0);
    // The link must be complete before the tokens expire, or the account would still be a guest's
    // when the write fails.
    Settle();
    Operator().ExpireTokens();
    WriteGold();
    Tap("NetworkErrorPopup/Retry");
    ExpectToStartOverOnTheSave();
    EXPECT_EQ(Get<BackEndAuthManager>().CurLoggedInType, LoginType::GooglePlay);
}

TEST_F(WriteFailureTest, MaintenanceLeadsStraightToItsNotice) {
    Operator().SetMaintenance(true);
    WriteGold();
    // The tight limit rules out the popup's five-second wait.
    WaitForScene("Splash", 0.1f);
    WaitForPopup("LoginFailPopup");
}

TEST_F(WriteFailureTest, ARequestRefusedUntilANewSignInGoesTheWayOfAFailedSave) {
    // Split in two because open needs a service that still answers: it goes up to the last screen,
    // the refusal is set, and only send makes the request that is refused.
    struct Request {
        const char* name;
        std::function<void()> open, send;
        /// Whether the request was carried out, as the screen shows it.
        std::function<bool()> isDone;
    };
    const std::vector<Request> requests = {
        {"a mail's claim",
         [&] {
             Tap("BattleTab/Mail");
             WaitForPopup("PostPopup");
             Settle();
             Tap("MailList/Face");
             Settle();
         },
         [&] { Tap("PostInfo/Claim"); }, [&] { return !TryFind("PostInfo/Claim"); }},
        {"a draw",
         [&] {
             Tap("TabStrip/Store");
             Wait(0.5f);
         },
         [&] { Tap("Gacha/One"); }, [&] { return Get<PurchaseModel>().gachaCount == 1; }},
        {"an account's deletion",
         [&] {
             Tap("BattleTab/Settings");
             WaitForPopup("SettingPopup");
             Tap("SettingPopup/Account");
             Tap("AccountPopup/Delete");
         },
         [&] { Tap("DeletePopup/Confirm"); }, [&] { return World::Current().SceneName() == "Splash"; }},
        {"a nickname's change",
         [&] {
             Tap("CurrencyBar/Profile");
             WaitForPopup("NicknamePopup");
             Tap("NicknamePopup/InputField");
             Type("Ember");
         },
         [&] { Tap("NicknamePopup/Change"); },
         [&] { return Get<BackEndClient>().UserNickName() == "Ember" && StoredRow("consumable")["dia"] == "0"; }},
    };
    struct Refusal {
        const char* name;
        std::function<void(bool)> refuse;
        /// The notice of the start-up screen; none for an ended sign-in, which is made anew.
        const char* notice;
    };
    const std::vector<Refusal> refusals = {
        {"an ended sign-in", [&](bool) { Operator().ExpireTokens(); }, nullptr},
        {"a block",
         [&](bool on) {
             // The name is asked for at each call, since a round of the nickname request can
             // change it.
             const std::string player = Get<BackEndClient>().UserNickName();
             on ? Operator().Block(player, "cheating") : Operator().Unblock(player);
         },
         "Account blocked"},
        {"maintenance", [&](bool on) { Operator().SetMaintenance(on); }, "Maintenance"},
    };
    // Each of the four requests meets each of the three refusals, twelve rounds in all.
    for (const Request& request : requests) {
        for (const Refusal& refusal : refusals) {
            SCOPED_TRACE(fmt::format("{} after {}", request.name, refusal.name));
            Restart();
            SignIn();
            Get<ConsumableModel>().gold = 100;
            // Pays for the nickname's change: its isDone expects the stored row to have gone from
            // 1000 to 0, so the charge is checked along with the name.
            Get<ConsumableModel>().dia = 1000;
            // A draw carried out in an earlier round would otherwise still count, and isDone looks
            // for exactly 1.
            Get<PurchaseModel>().gachaCount = 0;
            EnterLobby();
            // Sent anew in each round, so that there is a mail to claim even after an earlier one
            // was taken.
            Operator().SendMail({{"Gift"}, {}, {{"item_gold", 7}}});
            request.open();
            refusal.refuse(true);
            // Discards what opening the screen may have said, so the check after send judges only
            // the refusal.
            TakeMessages();
            request.send();
            if (refusal.notice) {
                WaitForScene("Splash");
                WaitForPopup("LoginFailPopup");
                EXPECT_EQ(Read("LoginFailPopup/Ribbon"), refusal.notice);
                // Lifted before going on, because the next round begins with a sign-in of its own.
                refusal.refuse(false);
                continue;
            }
            WaitForPopup("NetworkErrorPopup");
            EXPECT_THAT(TakeMessages(), testing::IsEmpty()) << "no word of trying again";
            EXPECT_EQ(Find<LocalizedText>("NetworkErrorPopup/Message").Key().entry, "NetworkErrorPopup_SignInEnded");
            Tap("NetworkErrorPopup/Retry");
            WaitForArrival("MainScene");
            // The restart closed the screen, so it is opened again. The check before the second
            // send then shows that the refused request left no trace.
            request.open();
            EXPECT_FALSE(request.isDone()) << "nothing of it was saved";
            request.send();
            Settle();
            Wait(1);
            EXPECT_TRUE(request.isDone());
        }
    }
}

TEST_F(WriteFailureTest, AStartWhileTheRowsAreNotYetLoadedFailsAsARefusedWriteAndGivesTheEnergyBack) {
    const int energy = Get<ConsumableModel>().energy.Value();
    // The load of a second sign-in, whose answers have not yet come.
    Operator().SetLatency(std::chrono::seconds(2));
    Get<BackEndTableManager>().LoadAllTables();
    Tap("BattleButton");
    WaitForPopup("NetworkErrorPopup");
    EXPECT_EQ(Get<ConsumableModel>().energy.Value(), energy);
    EXPECT_EQ(World::Current().SceneName(), "MainScene");
    // Removed before the retry, so that the new sign-in is not slowed down.
    Operator().SetLatency({});
    Tap("NetworkErrorPopup/Retry");
    ExpectToStartOverOnTheSave();
    // The model was checked above; this checks the stored row too, so the energy was not spent on
    // the service's side either.
    EXPECT_EQ(StoredRow("consumable")["energy"], std::to_string(energy));
    Tap("BattleButton");
    WaitForScene("V2");
}

TEST_F(WriteFailureTest, OneInABattleIsReportedByTheNextMainScene) {
    EnterBattle();
    Operator().FailCall(BackEndOperation::UpdateRow, 500);
    WriteGold();
    // Lets the write use up its tries while the battle is still running, so the failure is already
    // settled when the lobby scene starts.
    Wait(1);
    Start("MainScene");
    Tap("NetworkErrorPopup/Retry");
    ExpectToStartOverOnTheSave();
}

}  // namespace
}  // namespace ww
