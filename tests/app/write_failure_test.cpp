#include "backend/models/consumable_model.h"
#include "backend/online/back_end_auth_manager.h"
#include "backend/tables/back_end_table_manager.h"
#include "lobby/system/network_error_popup.h"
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
        Get<ConsumableModel>().gold = 999;
        Get<BackEndTableManager>().WriteColumns(TableNames::consumable, {ConsumableParam::gold});
    }
    NetworkErrorPopup& FailAWrite(int status = 500) {
        Operator().FailCall(BackEndOperation::UpdateRow, status);
        WriteGold();
        WaitForPopup("NetworkErrorPopup");
        return Find<NetworkErrorPopup>("NetworkErrorPopup");
    }
    void ExpectToStartOverOnTheSave() {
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
    Wait(4.6f);
    EXPECT_EQ(World::Current().SceneName(), "MainScene");
    ExpectToStartOverOnTheSave();
}

TEST_F(WriteFailureTest, TheBackKeyMakesItWaitForTheButton) {
    const NetworkErrorPopup& popup = FailAWrite(429);
    EXPECT_EQ(popup.errorType, ErrorType::ForceError);
    EXPECT_EQ(popup.triedCount, 3);
    Back();
    Wait(7);
    Tap("NetworkErrorPopup/Retry");
    ExpectToStartOverOnTheSave();
}

TEST_F(WriteFailureTest, ALinkedPlayerWhoseTokenHasExpiredComesBackToTheSameAccount) {
    Get<BackEndAuthManager>().ChangeGuestToFederation(LoginType::GooglePlay);
    Get<LocalGamesService>().Choose(0);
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
    WaitForScene("Splash", 0.1f);
    WaitForPopup("LoginFailPopup");
}

TEST_F(WriteFailureTest, OneInABattleIsReportedByTheNextMainScene) {
    EnterBattle();
    Operator().FailCall(BackEndOperation::UpdateRow, 500);
    WriteGold();
    Wait(1);
    Start("MainScene");
    Tap("NetworkErrorPopup/Retry");
    ExpectToStartOverOnTheSave();
}

}  // namespace
}  // namespace ww
