#include <fstream>
#include <set>

#include "backend/back_end_installer.h"
#include "driver/write_journal.h"
#include "support/game_test.h"

namespace ww {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using Op = BackEndOperation;

const std::string kPurse = "purse-row", kPlayer = "player-row";

Json Update(const std::string& table, const std::string& inDate, Json columns) {
    return {{"table", table}, {"inDate", inDate}, {"columns", std::move(columns)}};
}

/// A game's writes up to a kill: what it sent, what was answered, and a line the kill cut short.
class Journal : public testing::Test {
protected:
    Journal() {
        {
            WriteJournal journal(file);
            const auto send = [&](Op operation, Json arguments) { return journal.Sent(operation, arguments); };
            const uint64_t gold = send(Op::UpdateRow, Update("consumable", kPurse, {{"gold", 100}}));
            const uint64_t failed = send(
                Op::Transaction,
                {{"updates", {Update("consumable", kPurse, {{"dia", 1}}), Update("player", kPlayer, {{"exp", 99}})}}});
            const uint64_t energy = send(Op::UpdateRow, Update("consumable", kPurse, {{"energy", 5}}));
            const uint64_t claim = send(Op::ReceivePost, {{"inDate", "mail-1"}});
            const uint64_t refusedClaim =
                send(Op::ReceivePost,
                     {{"inDate", "mail-3"},
                      {"updates",
                       {Update("consumable", kPurse, {{"gold", 150}}), Update("player", kPlayer, {{"level", 3}})}}});
            journal.Sent(Op::GetRow, {{"table", "consumable"}});
            journal.Answered(gold, BackEndAnswer::Success());
            journal.Answered(failed, BackEndAnswer::Failure(status::kServerError, "refused"));
            journal.Answered(energy, BackEndAnswer::Success());
            journal.Answered(claim, BackEndAnswer::Success());
            journal.Answered(refusedClaim, BackEndAnswer::Failure(status::kNotFound, "refused"));
            // In flight at the kill: a later energy, a transaction, and a claim that writes what the mail holds, which
            // is also some of what the refused claim held.
            send(Op::UpdateRow, Update("consumable", kPurse, {{"energy", 9}}));
            send(Op::Transaction,
                 {{"updates", {Update("consumable", kPurse, {{"dia", 7}}), Update("player", kPlayer, {{"exp", 10}})}}});
            send(Op::ReceivePost, {{"inDate", "mail-2"}, {"updates", {Update("consumable", kPurse, {{"gold", 150}})}}});
        }
        std::ofstream(file, std::ios::app) << R"({"sent":9,"operation":"UpdateRow","argum)";

        before.rows[{"consumable", kPurse}] = {{"gold", 0}, {"dia", 3}, {"energy", 0}};
        before.rows[{"player", kPlayer}] = {{"exp", 2}, {"level", 1}};
        before.mail = {"mail-1", "mail-2", "mail-3"};
    }

    JournalCheck Check() { return CheckJournal(ReadJournal(file), before, after); }
    /// With the purse, the player and the mail that can still be claimed as they are after the kill.
    JournalCheck CheckAfter(const Json& purse, const Json& player, const std::set<std::string>& mail) {
        after = before;
        after.rows[{"consumable", kPurse}] = purse;
        after.rows[{"player", kPlayer}] = player;
        after.mail = mail;
        return Check();
    }

    TempFolder folder;
    std::filesystem::path file = folder / "journal";
    ServiceState before, after;
};

TEST_F(Journal, PassesEveryStateThatTheWritesCanHaveLeft) {
    struct Case {
        const char* served;
        Json purse, player;
        std::set<std::string> mail;
    };
    const Case cases[] = {
        {"nothing in flight",
         {{"gold", 100}, {"dia", 3}, {"energy", 5}},
         {{"exp", 2}, {"level", 1}},
         {"mail-2", "mail-3"}},
        {"the later energy",
         {{"gold", 100}, {"dia", 3}, {"energy", 9}},
         {{"exp", 2}, {"level", 1}},
         {"mail-2", "mail-3"}},
        {"the energy and the transaction",
         {{"gold", 100}, {"dia", 7}, {"energy", 9}},
         {{"exp", 10}, {"level", 1}},
         {"mail-2", "mail-3"}},
        {"everything", {{"gold", 150}, {"dia", 7}, {"energy", 9}}, {{"exp", 10}, {"level", 1}}, {"mail-3"}},
    };
    for (const Case& state : cases) {
        const JournalCheck check = CheckAfter(state.purse, state.player, state.mail);
        EXPECT_EQ(check.lost, 0) << state.served << ": " << testing::PrintToString(check.findings);
        EXPECT_EQ(check.torn, 0) << state.served << ": " << testing::PrintToString(check.findings);
        EXPECT_EQ(check.acknowledged, 3);
        EXPECT_EQ(check.acknowledgedBy, (std::map<std::string, int>{{"ReceivePost", 1}, {"UpdateRow", 2}}));
    }
}

TEST_F(Journal, FindsWhatShowsOfARefusedWrite) {
    struct Case {
        const char* shown;
        Json purse, player;
        std::set<std::string> mail;
        const char* finding;
    };
    const Case cases[] = {
        {"half of the refused transaction",
         {{"gold", 100}, {"dia", 3}, {"energy", 5}},
         {{"exp", 99}, {"level", 1}},
         {"mail-2", "mail-3"},
         "torn: Transaction 2: refused, but player.exp written"},
        {"all of the refused transaction",
         {{"gold", 100}, {"dia", 1}, {"energy", 5}},
         {{"exp", 99}, {"level", 1}},
         {"mail-2", "mail-3"},
         "torn: Transaction 2: refused, but consumable.dia, player.exp written"},
        {"the mail of the refused claim gone",
         {{"gold", 100}, {"dia", 3}, {"energy", 5}},
         {{"exp", 2}, {"level", 1}},
         {"mail-2"},
         "torn: ReceivePost 5: refused, but the mail written"},
        {"a row of the refused claim",
         {{"gold", 100}, {"dia", 3}, {"energy", 5}},
         {{"exp", 2}, {"level", 3}},
         {"mail-2", "mail-3"},
         "torn: ReceivePost 5: refused, but player.level written"},
    };
    for (const Case& state : cases) {
        const JournalCheck check = CheckAfter(state.purse, state.player, state.mail);
        EXPECT_EQ(check.torn, 1) << state.shown << ": " << testing::PrintToString(check.findings);
        EXPECT_EQ(check.lost, 0) << state.shown << ": " << testing::PrintToString(check.findings);
        EXPECT_THAT(check.findings, Contains(state.finding)) << state.shown;
    }
}

TEST_F(Journal, FindsALostWriteAClaimThatCameBackAndTornWrites) {
    after = before;
    after.rows[{"consumable", kPurse}] = {{"gold", 0}, {"dia", 3}, {"energy", 5}};
    after.rows[{"player", kPlayer}] = {{"exp", 10}, {"level", 1}};
    after.mail = {"mail-1", "mail-3"};
    const JournalCheck check = Check();
    EXPECT_EQ(check.lost, 2);
    EXPECT_EQ(check.torn, 2);
    EXPECT_THAT(check.findings, Contains(AllOf(HasSubstr("lost"), HasSubstr("consumable.gold holds 0, not 100"))));
    EXPECT_THAT(check.findings, Contains(AllOf(HasSubstr("lost"), HasSubstr("mail"))));
    EXPECT_THAT(check.findings,
                Contains(AllOf(HasSubstr("torn: Transaction"), HasSubstr("player.exp written, consumable.dia not"))));
    EXPECT_THAT(check.findings,
                Contains(AllOf(HasSubstr("torn: ReceivePost"), HasSubstr("the mail written, consumable.gold not"))));
}

TEST_F(Journal, FindsAcknowledgedRowsThatAreGone) {
    after = before;
    after.rows.erase({"player", kPlayer});
    after.rows.erase({"consumable", kPurse});
    after.mail = {"mail-2", "mail-3"};
    EXPECT_EQ(Check().lost, 2);
}

class JournalOfAGame : public GameTest {};

TEST_F(JournalOfAGame, HoldsEveryWriteOfASignInAndASave) {
    const std::filesystem::path file = dataFolder / "journal";
    WriteJournal journal(file);
    Watch(&journal);
    SignIn();
    Get<PlayerModel>().exp = 12;
    Save();
    Restart();
    SignIn();
    Get<PlayerModel>().exp = 34;
    Save();

    const auto writes = ReadJournal(file);
    const auto count = [&](Op operation) {
        return std::ranges::count_if(writes, [&](const JournalWrite& write) {
            return write.operation == operation && write.outcome == JournalWrite::Succeeded;
        });
    };
    EXPECT_EQ(count(Op::InsertRow), 8);
    EXPECT_GE(count(Op::Transaction), 2);
    const JournalCheck check = CheckJournal(writes, {}, ReadServiceState(DefaultServiceFile(dataFolder.Path())));
    EXPECT_EQ(check.lost, 0) << testing::PrintToString(check.findings);
    EXPECT_EQ(check.torn, 0);
    EXPECT_GE(check.acknowledged, 10);
}

}  // namespace
}  // namespace ww
