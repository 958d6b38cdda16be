#include <fstream>
#include <functional>
#include <optional>

#include "backend/back_end_installer.h"
#include "driver/write_journal.h"
#include "services/client/device_store.h"
#include "services/embedded/embedded_server.h"
#include "services/embedded/secrets.h"
#include "services/embedded/service_database.h"
#include "services/embedded/service_operator.h"
#include "support/game_test.h"

namespace ww {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using Op = BackEndOperation;

const ServiceMail kLetter = {.title = {"Welcome"}, .items = {{"item_dia", 50}}};

/// A device's writes against a service file up to a kill, written in the journal as the game writes it, and the files
/// that the round leaves behind. A request is acknowledged once its answer was polled, in flight when the queue was
/// paused (the service has served it, the game has not seen the answer), and only sent when the journal alone has it.
struct Round {
    Round() {
        // The service keeps to the game's clock, which stands still while it serves.
        Clock::SetSource([this] { return now; });
        {
            ServiceDatabase setup(files.serviceAfter);
            ServiceOperator(setup).PublishRanking({.title = "Ranking", .table = "ranking", .column = "rankingValue"});
        }
        // Before the round: a guest with a purse, a player row, a ranking row and a letter.
        Connect();
        Ask(&BackEndClient::GuestLogin, "test");
        purse = Ask(&BackEndClient::InsertRow, "consumable", Json{{"gold", 100}, {"exp", 2}}).value.at("inDate");
        playerRow = Ask(&BackEndClient::InsertRow, "player", Json{{"level", 1}}).value.at("inDate");
        rankingRow = Ask(&BackEndClient::InsertRow, "ranking", Json{{"rankingValue", 0}}).value.at("inDate");
        player = client->GetUserInfo().value["row"]["gamerId"];
        ServiceOperator(*db).SendMail(kLetter, player);
        mail = db->QueryOne("SELECT inDate FROM mail").value().at("inDate");
        ranking = db->QueryOne("SELECT uuid FROM rankings").value().at("uuid");
        db->SetSetting(service_setting::kWelcomeMail, Json::array({kLetter}));
        client.reset();
        db.reset();
        CopyServiceFile(files.serviceAfter, files.serviceBefore);

        // The round: the game opens again, with its journal, and signs in with its token.
        Connect(&journal);
        Ask(&BackEndClient::LoginWithStoredToken);
    }

    ~Round() { Clock::SetSource({}); }

    void Connect(WriteJournal* watcher = nullptr) {
        db = std::make_shared<ServiceDatabase>(files.serviceAfter, Clock::UtcNow,
                                               watcher ? watcher->Draws() : ServiceDraws());
        client.emplace(std::make_unique<EmbeddedServer>(db, 1, EmbeddedServer::Waiting::GameClock),
                       BackEndClient::Options{.deviceFile = files.device});
        client->Initialize();
        client->Watch(watcher);
    }

    /// Acknowledged.
    template <class Method, class... Args>
    BackEndAnswer Ask(Method method, const Args&... arguments) {
        std::optional<BackEndAnswer> answer;
        ((*client).*method)(arguments..., [&](const BackEndAnswer& given) { answer = given; });
        while (!answer) {
            now = now + TimeSpan::FromSeconds(1);
            client->Poll();
        }
        return *answer;
    }
    /// Served, and its answer held back, as by a kill before the game polled it.
    template <class Method, class... Args>
    void Serve(Method method, const Args&... arguments) {
        ((*client).*method)(arguments..., [](const BackEndAnswer&) {});
        client->Pause();
    }

    std::vector<TransactionValue> Grant(int gold) const { return {{"consumable", purse, {{"gold", gold}}}}; }
    void Operate(const Json& control) {
        ServiceOperator service(*db);
        journal.Operate(service, control);
    }
    /// Changes the file behind the service's back.
    void Tamper(const std::string& sql) { db->Execute(sql.c_str()); }

    JournalCheck Check() { return CheckRound(ReadJournal(journalFile), files); }
    /// As if the kill came after the service had done its work, before the journal heard of it.
    void ForgetLastLine() {
        std::string text = ContentOf(journalFile);
        text.erase(text.rfind('\n', text.size() - 2) + 1);
        std::ofstream(journalFile, std::ios::trunc) << text;
    }

    TempFolder folder;
    fs::path journalFile = folder / "journal";
    RoundFiles files{.serviceBefore = folder / "before.db",
                     .serviceAfter = folder / "service.db",
                     .device = folder / "device.db",
                     .identities = folder / "service.db.identities"};
    WriteJournal journal{journalFile};
    std::string purse, playerRow, rankingRow, player, mail, ranking;
    DateTime now{2026, 3, 11, 9, 0, 0};
    std::shared_ptr<ServiceDatabase> db;
    std::optional<BackEndClient> client;
};

Json Update(const std::string& table, const std::string& inDate, Json columns) {
    return {{"table", table}, {"inDate", inDate}, {"columns", std::move(columns)}};
}

TEST(RoundReplay, PassesEveryStateThatTheServiceCanHaveLeft) {
    struct Case {
        const char* name;
        std::function<void(Round&)> play;
    };
    const Case cases[] = {
        {"all acknowledged",
         [](Round& r) {
             r.Ask(&BackEndClient::UpdateRow, "consumable", r.purse, Json{{"gold", 50}});
             r.Ask(&BackEndClient::TransactionWrite,
                   std::vector<TransactionValue>{{"consumable", r.purse, {{"gold", 70}}},
                                                 {"player", r.playerRow, {{"level", 2}}}});
             r.Ask(&BackEndClient::ReceivePostItem, r.mail, r.Grant(120));
             r.Ask(&BackEndClient::UpdateNickname, std::string("Keeper"));
             r.Ask(&BackEndClient::UpdateCountryCode, std::string("KR"));
             r.Ask(&BackEndClient::UpdateUserScore, r.ranking,
                   TransactionValue{"ranking", r.rankingRow, {{"rankingValue", 30}}});
             r.Ask(&BackEndClient::InsertLog, std::string("BuyGold"), Json{{"buyGold", 5}});
             r.Ask(&BackEndClient::InsertRow, "daily", Json{{"a", 1}});
             r.Ask(&BackEndClient::GuestLogin, "again");
         }},
        {"a prefix in flight served: the claim and the insert, not the update",
         [](Round& r) {
             r.Ask(&BackEndClient::UpdateRow, "consumable", r.purse, Json{{"gold", 50}});
             r.Serve(&BackEndClient::ReceivePostItem, r.mail, r.Grant(100));
             r.Serve(&BackEndClient::InsertRow, "daily", Json{{"a", 1}});
             r.journal.Sent(Op::UpdateRow, Update("consumable", r.purse, {{"gold", 7}}));
         }},
        {"the request that was being served at the kill, done, with the id it drew",
         [](Round& r) {
             r.Serve(&BackEndClient::InsertRow, "daily", Json{{"a", 1}});
             r.ForgetLastLine();
         }},
        {"the request that was being served at the kill, not done",
         [](Round& r) {
             const uint64_t sent = r.journal.Sent(Op::InsertRow, {{"table", "daily"}, {"columns", {{"a", 1}}}});
             r.journal.Serving(sent, {Op::InsertRow, {{"table", "daily"}, {"columns", {{"a", 1}}}}});
         }},
        {"refused writes: a second claim, a row that is not the player's, a nickname that is taken",
         [](Round& r) {
             r.Ask(&BackEndClient::ReceivePostItem, r.mail, r.Grant(150));
             r.Ask(&BackEndClient::ReceivePostItem, r.mail, r.Grant(200));
             r.Ask(&BackEndClient::UpdateRow, "player", std::string("another row"), Json{{"level", 9}});
             r.Ask(&BackEndClient::InsertRow, "player", Json{{"level", 9}});
             r.Ask(&BackEndClient::UpdateNickname, std::string("'; --"));
         }},
        {"writes refused by the operator's faults, and an account ended",
         [](Round& r) {
             r.Operate({{"control", "FailCall"}, {"operation", "Transaction"}, {"status", 500}});
             r.Ask(&BackEndClient::TransactionWrite,
                   std::vector<TransactionValue>{{"consumable", r.purse, {{"gold", 1}}}});
             r.Ask(&BackEndClient::TransactionWrite,
                   std::vector<TransactionValue>{{"consumable", r.purse, {{"gold", 2}}}});
             r.Operate({{"control", "SetMaintenance"}, {"on", true}});
             r.Ask(&BackEndClient::UpdateRow, "player", r.playerRow, Json{{"level", 3}});
             r.Operate({{"control", "SetMaintenance"}, {"on", false}});
             r.Operate({{"control", "ExpireTokens"}});
             r.Ask(&BackEndClient::LoginWithStoredToken);
             r.Ask(&BackEndClient::GuestLogin, "again");
             r.Serve(&BackEndClient::WithdrawAccount);
         }},
        {"a new guest, who claims the mail of their welcome, links an account and signs out",
         [](Round& r) {
             DeviceStore(r.files.device).Remove("guest");
             r.Ask(&BackEndClient::GuestLogin, "new");
             const std::string welcome =
                 r.db->QueryOne("SELECT inDate FROM mail ORDER BY serial DESC").value().at("inDate");
             const std::string row =
                 r.Ask(&BackEndClient::InsertRow, "consumable", Json{{"gold", 0}}).value.at("inDate");
             r.Ask(&BackEndClient::ReceivePostItem, welcome,
                   std::vector<TransactionValue>{{"consumable", row, {{"gold", 10}}}});
             DeviceStore identities(r.files.identities);
             identities.Set("identity/0", secrets::NewSecret());
             r.Ask(&BackEndClient::ChangeCustomToFederation,
                   secrets::IssueIdToken(identities.Get("identity/0").value()), FederationType::Google);
             r.client->Logout();
             r.Ask(&BackEndClient::FederatedLogin, secrets::IssueIdToken(identities.Get("identity/0").value()),
                   FederationType::Google);
         }},
    };
    for (const Case& state : cases) {
        SCOPED_TRACE(state.name);
        Round round;
        state.play(round);
        const JournalCheck check = round.Check();
        EXPECT_EQ(check.lost, 0) << testing::PrintToString(check.findings);
        EXPECT_EQ(check.torn, 0) << testing::PrintToString(check.findings);
        EXPECT_GE(check.acknowledged, 1);
    }
}

TEST(RoundReplay, FindsWhatTheServiceLostOrHalfApplied) {
    struct Case {
        const char* name;
        std::function<void(Round&)> play;
        const char* finding;
        /// Whether an acknowledged write lost something.
        bool lost;
    };
    /// Sets the body of a row of the player's.
    const auto setRow = [](const char* table, const char* body) {
        return fmt::format("UPDATE playerRows SET body = {} WHERE name = '{}'", body, table);
    };
    const Case cases[] = {
        {"a value that recurs: an acknowledged gold 50, then gold 100 and exp 7 in flight, left with gold 100 alone",
         [&](Round& r) {
             r.Ask(&BackEndClient::UpdateRow, "consumable", r.purse, Json{{"gold", 50}});
             r.Serve(&BackEndClient::TransactionWrite,
                     std::vector<TransactionValue>{{"consumable", r.purse, {{"gold", 100}, {"exp", 7}}}});
             r.Tamper(setRow("consumable", "json_set(body, '$.exp', 2)"));
         },
         "body.exp is 2, not 7", true},
        {"a column that changes though no write touched it",
         [&](Round& r) { r.Tamper(setRow("player", "json_set(body, '$.level', 9)")); }, "body.level is 9, not 1",
         false},
        {"a row that vanishes though no write touched it",
         [](Round& r) { r.Tamper("DELETE FROM playerRows WHERE name = 'player'"); }, "is missing", false},
        {"a mail that vanishes though no write touched it", [](Round& r) { r.Tamper("DELETE FROM mail"); }, "mail",
         false},
        {"a refused insert whose row is there",
         [](Round& r) {
             r.Operate({{"control", "FailCall"}, {"operation", "InsertRow"}, {"status", 500}});
             r.Ask(&BackEndClient::InsertRow, "daily", Json{{"a", 1}});
             r.Tamper(fmt::format("INSERT INTO playerRows VALUES ('{}', 'daily', 'made up', '{{\"a\":1}}')", r.player));
         },
         "is there, where the replay has none", false},
        {"a refused transaction of which a column shows",
         [&](Round& r) {
             r.Operate({{"control", "FailCall"}, {"operation", "Transaction"}, {"status", 429}});
             r.Ask(&BackEndClient::TransactionWrite,
                   std::vector<TransactionValue>{{"consumable", r.purse, {{"gold", 1}}},
                                                 {"player", r.playerRow, {{"level", 4}}}});
             r.Tamper(setRow("player", "json_set(body, '$.level', 4)"));
         },
         "body.level is 4, not 1", false},
        {"a claim refused by a fault whose mail is gone",
         [](Round& r) {
             r.Operate({{"control", "FailCall"}, {"operation", "ReceivePost"}, {"status", 500}});
             r.Ask(&BackEndClient::ReceivePostItem, r.mail, r.Grant(150));
             r.Tamper("DELETE FROM mail");
         },
         "is missing", false},
        {"an acknowledged claim whose mail came back",
         [](Round& r) {
             r.Ask(&BackEndClient::ReceivePostItem, r.mail, r.Grant(150));
             r.Tamper(fmt::format("INSERT INTO mail (inDate, player, expires, body) VALUES ('{}', '{}', 1e15, '{{}}')",
                                  r.mail, r.player));
         },
         "is there, where the replay has none", true},
        {"an acknowledged insert whose row is gone",
         [](Round& r) {
             r.Ask(&BackEndClient::InsertRow, "daily", Json{{"a", 1}});
             r.Tamper("DELETE FROM playerRows WHERE name = 'daily'");
         },
         "is missing (written by InsertRow", true},
        {"an insert in flight with half its columns",
         [&](Round& r) {
             r.Serve(&BackEndClient::InsertRow, "daily", Json{{"a", 1}, {"b", 2}});
             r.Tamper(setRow("daily", "json_remove(body, '$.b')"));
         },
         "body.b is missing", false},
        {"the request that was being served at the kill, half done",
         [&](Round& r) {
             r.Serve(&BackEndClient::TransactionWrite,
                     std::vector<TransactionValue>{{"consumable", r.purse, {{"gold", 5}}},
                                                   {"player", r.playerRow, {{"level", 5}}}});
             r.ForgetLastLine();
             r.Tamper(setRow("player", "json_set(body, '$.level', 1)"));
         },
         "playerRows", false},
        {"two claims in flight of one mail, the mail gone and nothing granted",
         [&](Round& r) {
             r.Serve(&BackEndClient::ReceivePostItem, r.mail, r.Grant(150));
             r.Serve(&BackEndClient::ReceivePostItem, r.mail, r.Grant(150));
             r.Tamper(setRow("consumable", "json_set(body, '$.gold', 100)"));
         },
         "body.gold is 100, not 150", false},
        {"an acknowledged claim that granted nothing, and a later write of the old gold that was never served",
         [&](Round& r) {
             r.Ask(&BackEndClient::ReceivePostItem, r.mail, r.Grant(150));
             r.journal.Sent(Op::Transaction,
                            {{"updates", {Update("consumable", r.purse, {{"gold", 100}, {"exp", 7}})}}});
             r.Tamper(setRow("consumable", "json_set(body, '$.gold', 100)"));
         },
         "body.gold is 100, not 150", true},
        {"a withdrawal half done",
         [](Round& r) {
             r.Ask(&BackEndClient::UpdateRow, "consumable", r.purse, Json{{"gold", 50}});
             r.Serve(&BackEndClient::WithdrawAccount);
             r.Tamper("PRAGMA foreign_keys = OFF");
             r.Tamper(
                 fmt::format("INSERT INTO playerRows VALUES ('{}', 'player', '{}', '{{}}')", r.player, r.playerRow));
         },
         "is there, where the replay has none", false},
        {"a withdrawal sent but never served, with a row gone",
         [](Round& r) {
             r.Ask(&BackEndClient::UpdateRow, "consumable", r.purse, Json{{"gold", 50}});
             r.journal.Sent(Op::Withdraw, Json::object());
             r.Tamper("DELETE FROM playerRows WHERE name = 'consumable'");
         },
         "is missing (written by UpdateRow", true},
        {"a later write in flight served while an earlier one was not",
         [&](Round& r) {
             r.journal.Sent(Op::UpdateRow, Update("consumable", r.purse, {{"gold", 1}}));
             r.journal.Sent(Op::UpdateRow, Update("player", r.playerRow, {{"level", 2}}));
             r.Tamper(setRow("player", "json_set(body, '$.level', 2)"));
         },
         "body.level is 2, not 1", false},
        {"an acknowledged country that is gone",
         [](Round& r) {
             r.Ask(&BackEndClient::UpdateCountryCode, std::string("KR"));
             r.Tamper("UPDATE players SET country = ''");
         },
         "country is , not KR", true},
        {"an acknowledged score that is gone",
         [](Round& r) {
             r.Ask(&BackEndClient::UpdateUserScore, r.ranking,
                   TransactionValue{"ranking", r.rankingRow, {{"rankingValue", 30}}});
             r.Tamper("DELETE FROM scores");
         },
         "scores", true},
        {"an acknowledged sign-out whose session is still there",
         [](Round& r) {
             const std::string digest = r.db->QueryOne("SELECT digest FROM sessions").value().at("digest");
             r.client->Logout();
             r.Tamper(fmt::format("INSERT INTO sessions VALUES ('{}', '{}', 0)", digest, r.player));
         },
         "sessions", true},
        {"an acknowledged sign-in whose session is gone", [](Round& r) { r.Tamper("DELETE FROM sessions"); },
         "sessions", true},
        {"a device that lost its token", [](Round& r) { DeviceStore(r.files.device).Remove("token"); },
         "the device device.db holds no token", true},
    };
    for (const Case& state : cases) {
        SCOPED_TRACE(state.name);
        Round round;
        state.play(round);
        const JournalCheck check = round.Check();
        EXPECT_THAT(check.findings, Contains(HasSubstr(state.finding)));
        EXPECT_EQ(check.lost > 0, state.lost) << testing::PrintToString(check.findings);
        EXPECT_EQ(check.torn > 0, !state.lost) << testing::PrintToString(check.findings);
    }
}

/// The game's own writes, replayed.
class JournalOfAGame : public ErrorFreeTest, public WithDataFolder {
protected:
    fs::path serviceFile = DefaultServiceFile(dataFolder.Path());
    RoundFiles files{.serviceBefore = dataFolder / "before.db",
                     .serviceAfter = serviceFile,
                     .device = dataFolder / "device.db",
                     .identities = serviceFile.string() + ".identities"};
    fs::path journalFile = dataFolder / "journal";
    WriteJournal journal{journalFile};
};

TEST_F(JournalOfAGame, ReplaysEveryWriteOfASignInAndASave) {
    {
        GameDriver game(ProgramOptions{.dataFolder = dataFolder.Path(), .seed = 1});
        game.Get<BackEndClient>();
    }
    CopyServiceFile(serviceFile, files.serviceBefore);
    GameDriver game(ProgramOptions{.dataFolder = dataFolder.Path(), .seed = 1, .backEnd = {.draws = journal.Draws()}});
    game.Watch(&journal);
    game.SignIn();
    game.Get<PlayerModel>().exp = 12;
    game.Save();
    game.Restart();
    game.SignIn();
    game.Get<PlayerModel>().exp = 34;
    game.Save();
    game.Settle();

    const Journal written = ReadJournal(journalFile);
    const auto count = [&](Op operation) {
        return std::ranges::count_if(written.writes, [&](const JournalWrite& write) {
            return write.operation == operation && write.outcome == JournalWrite::Succeeded;
        });
    };
    EXPECT_EQ(count(Op::InsertRow), 8);
    EXPECT_GE(count(Op::Transaction), 2);
    EXPECT_EQ(count(Op::GuestSignIn) + count(Op::TokenSignIn), 2);
    const JournalCheck check = CheckRound(written, files);
    EXPECT_EQ(check.lost, 0) << testing::PrintToString(check.findings);
    EXPECT_EQ(check.torn, 0) << testing::PrintToString(check.findings);
    EXPECT_GE(check.acknowledged, 12);
}

}  // namespace
}  // namespace ww
