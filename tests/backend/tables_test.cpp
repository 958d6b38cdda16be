/*
 * Checks how table writes are queued, sent, refused and forgotten. The tests change a model, queue
 * its column or write it directly, and make the service refuse chosen calls. They then reload to
 * compare the models with the stored rows. The last test begins without rows, to follow loading
 * and inserting from the first sign-in on.
 */
#include "back_end_test.h"

namespace ww {
namespace {

using Op = BackEndOperation;
using testing::ElementsAre;
using testing::HasSubstr;

class Tables : public SignedInTest {
protected:
    // Changes the model and marks the column for the next transaction. Nothing is sent before
    // RunTransactionWrite.
    void QueueGold(int gold) {
        consumable->gold = gold;
        tables->QueueColumns(TableNames::consumable, {ConsumableParam::gold});
    }
    void QueueStage(int stage) {
        player->maxStage = stage;
        tables->QueueColumns(TableNames::player, {PlayerParam::maxStage});
    }

    // Read while the fixture is built, before a test changes the gold, so it can stand for the
    // stored amount.
    const int startingGold = consumable->gold.Value();
};

TEST_F(Tables, WhatIsGatheredWhileATransactionIsInFlightGoesWithTheNext) {
    QueueGold(1);
    const Promise<> first = tables->RunTransactionWrite();
    // The first transaction has left by now, so these changes must wait for the second, which
    // carries the later value, 3.
    QueueStage(2);
    QueueStage(3);
    Await(first);
    Await(tables->RunTransactionWrite());
    Reload();
    EXPECT_EQ(consumable->gold.Value(), 1);
    EXPECT_EQ(player->maxStage, 3);
}

TEST_F(Tables, AQueuedColumnDoesNotUndoALaterSingleUpdate) {
    QueueGold(1);
    consumable->gold = 2;
    // This sends 2 at once while the column is still queued from the time when it was 1. The
    // transaction after it must not bring the 1 back.
    tables->WriteColumns(TableNames::consumable, {ConsumableParam::gold});
    Await(tables->RunTransactionWrite());
    Reload();
    EXPECT_EQ(consumable->gold.Value(), 2);
}

TEST_F(Tables, AFailedWriteReachesTheHookFirstAndIsNeverSentAgain) {
    std::vector<std::string> events;
    tables->OnUpdateErrorAction.Subscribe(this, [&](const std::exception& error, int tries, const auto&) {
        // The cast is to a reference, so an error of another type would throw here instead of
        // passing unnoticed.
        events.push_back(fmt::format("{} {}", dynamic_cast<const BackEndException&>(error).StatusCode, tries));
    });
    const auto note = [&](const std::exception& error) { events.push_back(error.what()); };
    admin->FailCall(Op::Transaction, 429);
    admin->FailCall(Op::UpdateRow, 500);
    QueueGold(1);
    QueueStage(2);
    tables->RunTransactionWrite().Catch(this, note);
    tables->WriteColumns(TableNames::player, {PlayerParam::maxStage}).Catch(this, note);
    Settle();

    // For both writes the hook hears of the failure before the caller's own Catch does. It is
    // given the number 1 for the transaction and 4 for the single update.
    EXPECT_THAT(events, ElementsAre("429 1", "TransactionErr", "500 4", "테이블 Update 실패player"));
    EXPECT_EQ(tables->FailedTransaction().size(), 2);
    // The failed columns did not return to the queue, so this call has nothing to send and is
    // resolved at once.
    EXPECT_TRUE(tables->RunTransactionWrite().IsResolved());
    Reload();
    EXPECT_EQ(consumable->gold.Value(), startingGold);
    EXPECT_EQ(player->maxStage, 0);
}

TEST_F(Tables, AFailureThatNobodyHeardWaitsForAHandlerUntilTheNextLoad) {
    int heard = 0;
    const auto failThenListen = [&](const std::function<void()>& between) {
        admin->FailCall(Op::UpdateRow, 500);
        tables->WriteColumns(TableNames::player, {PlayerParam::level});
        between();
        // The handler belongs to this object and goes with it, so the second failure again finds
        // nobody listening.
        const Tracked scene;
        tables->AddUpdateErrorHandler(&scene, [&](auto&&...) { ++heard; });
    };
    failThenListen([&] { Settle(); });
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(tables->HasWriteFailedSinceLoad());
    // The load drops the waiting failure and the flag with it, so the new handler is not called
    // and the count stays at 1.
    failThenListen([&] { Reload(); });
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(tables->HasWriteFailedSinceLoad());
}

TEST_F(Tables, AWithdrawnPlayerLeavesNothingToTheNextAccount) {
    const Param starting = equipment->GetParam();
    player->stageDataList[0].totalSecond = 99;
    equipment->equipmentList[0]->level = 9;
    items->AddItemValue("item_mergePart_0", 1);
    items->AddItemValue({ItemType::Package, "qv_daily_1"}, 1);
    // Builds the list of merge parts for this account, so that the check after the next sign-in
    // would find a list that was kept.
    consumable->GetMergePartToEquipmentInfo();
    QueueGold(1);

    Await(auth->SignOut());
    // With the clock moved, a time left over from the first account would differ from now.
    now = now.AddHours(5);
    SignIn();

    RecordingStore store;
    EXPECT_FALSE(items->OpenPackage(store));
    EXPECT_TRUE(items->UpdateTable(true).IsResolved());
    EXPECT_TRUE(consumable->GetMergePartToEquipmentInfo().empty());
    Reload();
    EXPECT_EQ(equipment->GetParam(), starting);
    // The worn weapon has to be the piece in the newly loaded list, not one of the former account.
    EXPECT_EQ(equipment->EquippedEquipmentDic().At(EquipmentParts::Weapon), equipment->equipmentList[0]);
    EXPECT_EQ(consumable->gold.Value(), startingGold);
    EXPECT_EQ(player->stageDataList[0].totalSecond, 0);
    EXPECT_EQ(player->generatorReceivedTime, now);
}

TEST_F(Tables, AFailedOrMalformedLoadRejectsAndIsNotTakenForAnEmptyTable) {
    // Stores a row whose gold can be read but whose dia cannot. The load must refuse it whole, so
    // the model's gold does not become 1.
    Await(tables->UpdateMyTable(TableNames::consumable, {{"gold", "1"}, {"dia", "many"}}));
    admin->FailCall(Op::GetRow, 500);
    const std::vector<Promise<>> loads = tables->LoadAllTables();
    EXPECT_EQ(Failure(loads[0]), "테이블 로드 실패");
    EXPECT_THAT(Failure(loads[3]), HasSubstr(R"(table "consumable": column "dia")"));
    EXPECT_EQ(consumable->gold.Value(), startingGold);
    // A table whose load failed may well have a row, so no insert is made for it.
    EXPECT_TRUE(tables->InsertTablesIfEmpty().empty());
    EXPECT_EQ(Failure(tables->WriteColumns("consumable", {"gold"})),
              "일치하는 inDate가 없습니다. tableName: consumable");
}

TEST_F(Tables, AWriteForATableWithoutARowIsNotSentAndFailsAsARefusedOne) {
    std::vector<int> heard;
    tables->OnUpdateErrorAction.Subscribe(
        this, [&](const std::exception&, int tries, const auto&) { heard.push_back(tries); });
    // Until its answers come, the load has found no row.
    const Promise<> load = WhenAll(tables->LoadAllTables());
    QueueGold(1);
    QueueStage(2);
    const Promise<> transaction = tables->RunTransactionWrite();
    const Promise<> update = tables->WriteColumns(TableNames::player, {PlayerParam::maxStage});
    QueueGold(4);
    // The last argument makes a write quiet: its promise is rejected, but the hook is not told.
    for (const Promise<>& quiet : {tables->UpdateMyTable(TableNames::player, {{"maxStage", 3}}, 3, true),
                                   tables->RunTransactionWrite(0, {}, true)})
        EXPECT_TRUE(quiet.IsRejected());
    EXPECT_THAT(heard, ElementsAre(1, 4)) << "the callers of quiet writes put the models back themselves";
    // These are still the two columns of the first transaction. The quiet one, which carried the
    // later gold, leaves no trace here.
    EXPECT_EQ(tables->FailedTransaction().size(), 2);
    EXPECT_TRUE(tables->HasWriteFailedSinceLoad());
    EXPECT_EQ(Failure(transaction), "일치하는 inDate가 없습니다. tableName: consumable");
    EXPECT_EQ(Failure(update), "일치하는 inDate가 없습니다. tableName: player");
    Await(load);
    EXPECT_TRUE(tables->RunTransactionWrite().IsResolved()) << "nothing of it waits";
    Reload();
    EXPECT_EQ(consumable->gold.Value(), startingGold);
    EXPECT_EQ(player->maxStage, 0);
}

using FirstLoad = BackEndTest;

TEST_F(FirstLoad, ASupersededLoadAddsNoInsertsAndAFailedInsertIsMadeUpFor) {
    Await(auth->TryLogin(LoginType::Guest));
    // The next load takes the place of this one. Were both answers counted, the inserts below
    // would be 16 and not 8.
    tables->LoadAllTables();
    Await(WhenAll(tables->LoadAllTables()));
    admin->FailCall(Op::InsertRow, 500, 3);
    const std::vector<Promise<>> inserts = tables->InsertTablesIfEmpty();
    EXPECT_EQ(inserts.size(), 8);
    EXPECT_EQ(Failure(WhenAll(inserts)), "테이블 Insert 실패");
    Await(WhenAll(tables->LoadAllTables()));
    // Seven of the eight rows were made, so the new load leaves a single table to insert.
    EXPECT_EQ(tables->InsertTablesIfEmpty().size(), 1);
}

}  // namespace
}  // namespace ww
