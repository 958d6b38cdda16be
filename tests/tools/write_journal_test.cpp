/*
 * Checks that the journal of a round, compared with the service and device files before and after
 * it, tells a state that a kill can leave from one that lost or half applied something. Most tests
 * play requests through a real client on an embedded service, then bend the journal, the service
 * file or the device's keys by hand, and pass the files to CheckRound. Its result counts lost and
 * torn findings apart, and the tables of cases say which of the two is due. The last two tests
 * replay what a whole game writes.
 */
#include <fstream>
#include <functional>
#include <optional>

#include <SQLiteCpp/SQLiteCpp.h>

#include "backend/back_end_installer.h"
#include "backend/online/back_end_auth_manager.h"
#include "driver/write_journal.h"
#include "engine/device/preferences.h"
#include "services/client/device_store.h"
#include "services/embedded/embedded_server.h"
#include "services/embedded/secrets.h"
#include "services/embedded/service_database.h"
#include "services/embedded/service_operator.h"
#include "services/platform/local_purchases.h"
#include "support/game_test.h"

namespace ww {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using Op = BackEndOperation;

/// What the game leaves on a device after a guest's first start, on a service file that it shares with another device,
/// whose guest is someone else: made once, and copied for each round.
struct RealSave {
    // Each driver is a temporary that ends with its statement, so the two games never run at once
    // and both are closed before the service file is copied. The second one's nickname, Rival, is
    // what a later case needs to have a nickname refused as taken.
    RealSave() {
        GameDriver(ProgramOptions{.dataFolder = folder.Path(), .seed = 1}).SignIn();
        GameDriver(ProgramOptions{.dataFolder = otherFolder.Path(),
                                  .seed = 2,
                                  .backEnd = {.serviceFile = DefaultServiceFile(folder.Path())}})
            .SignIn("Rival");
        CopyDataFile(DefaultServiceFile(folder.Path()), DefaultServiceFile(freshFolder.Path()));
    }

    /// The other device's token and guest credential.
    std::pair<std::string, std::string> OtherKeys() const {
        // Both keys must be there, since value() throws on an empty optional. The cases put them
        // on the round's device as keys that work, but lead to somebody else's account.
        DeviceStore other(otherFolder / "device.db");
        return {other.Get("token").value(), other.Get("guest").value()};
    }

    /// The service file alone, for a device that starts the game for the first time.
    TempFolder folder, otherFolder, freshFolder;
};

// Built on first use and then shared by the tests of this program, because two whole games are
// slow to run for each case. It is handed out const, and a round changes only its own copies.
const RealSave& Real() {
    static const RealSave save;
    return save;
}

/// A device's writes against a service file up to a kill, written in the journal as the game writes it, and the files
/// that the round leaves behind. A request is acknowledged once its answer was polled, in flight when the queue was
/// paused (the service has served it, the game has not seen the answer), and only sent when the journal alone has it.
/// The round begins on copies of the files of the data folder `from`, with a sign-in by the device's token unless it
/// is told otherwise.
struct Round {
    // The copies of the state before the round are made first and stay as the baseline for the
    // check. The service and the client then work on second copies, so that the difference between
    // the two is what the round did. The identities file is not among those copied.
    explicit Round(const fs::path& from = Real().folder.Path(), bool signIn = true) {
        CopyDataFile(DefaultServiceFile(from), files.serviceBefore);
        CopyDataFile(from / "device.db", files.deviceBefore);
        CopyDataFile(files.serviceBefore, files.serviceAfter);
        CopyDataFile(files.deviceBefore, files.device);
        CopyDataFile(from / "preferences.db", files.preferences);
        // The service keeps to the game's clock, which stands still while it serves.
        Clock::SetSource([this] { return now; });
        // The database draws through the journal, which lets a replay arrive at the same ids as
        // the service did. For this the journal must exist before the database does.
        db = std::make_shared<ServiceDatabase>(files.serviceAfter, Clock::UtcNow, journal.Draws());
        // The player is found as the service finds one, by the digest of the token. A device
        // without a token, such as one begun from the fresh folder, leaves the player empty, and
        // the row names below become empty strings instead of throwing.
        if (const auto token = DeviceStore(files.device).Get("token"))
            player = db->QueryOne("SELECT player FROM sessions WHERE digest = ?", secrets::Digest(*token))
                         .value()
                         .at("player");
        const auto rowOf = [&](const char* table) -> std::string {
            return db->QueryOne("SELECT inDate FROM playerRows WHERE player = ? AND name = ?", player, table)
                .value_or(Json{{"inDate", ""}})
                .at("inDate");
        };
        purse = rowOf("consumable");
        purchaseRow = rowOf("purchase");
        playerRow = rowOf("player");
        rankingRow = rowOf("ranking");
        // The oldest mail of the player, for the cases that claim one. It stays empty if there is
        // none.
        if (const auto letter = db->QueryOne("SELECT inDate FROM mail WHERE player = ? ORDER BY serial", player))
            mail = letter->at("inDate");
        ranking = db->QueryOne("SELECT uuid FROM rankings").value().at("uuid");
        // The server waits by the game's clock, so an answer can come due only when that clock
        // moves, which Ask sees to.
        client.emplace(std::make_unique<EmbeddedServer>(db, 1, EmbeddedServer::Waiting::GameClock),
                       BackEndClient::Options{.deviceFile = files.device});
        client->Initialize();
        // The journal watches from before the sign-in, so that the sign-in is the first request it
        // holds and counts among the acknowledged ones.
        client->Watch(&journal);
        if (signIn) Ask(&BackEndClient::LoginWithStoredToken);
    }

    // The clock's source captures this round, so it has to be taken away before the round's
    // members are gone.
    ~Round() { Clock::SetSource({}); }

    /// Acknowledged.
    template <class Method, class... Args>
    BackEndAnswer Ask(Method method, const Args&... arguments) {
        // The callback writes to this local variable by reference. That holds because the loop
        // below does not end before the callback has run. A refusal is an answer too, so
        // acknowledged does not mean successful.
        std::optional<BackEndAnswer> answer;
        ((*client).*method)(arguments..., [&](const BackEndAnswer& given) { answer = given; });
        while (!answer) {
            // Each turn moves the clock on by one second and then polls. Without the step the
            // clock would stand still and the answer would not come due, so the loop would not
            // end.
            now = now + TimeSpan::FromSeconds(1);
            client->Poll();
        }
        return *answer;
    }
    /// Served, and its answer held back, as by a kill before the game polled it.
    template <class Method, class... Args>
    void Serve(Method method, const Args&... arguments) {
        ((*client).*method)(arguments..., [](const BackEndAnswer&) {});
        // The callback is left unused, for nothing polls after this. Several calls may follow one
        // another to put a run of requests in flight, but no case asks for an answer after it in
        // the same round.
        client->Pause();
    }

    // Sets the gold of the purse and does not add to it: after a successful claim with Grant(150)
    // the purse holds 150, whatever it held before.
    std::vector<TransactionValue> Grant(int gold) const { return {{"consumable", purse, {{"gold", gold}}}}; }
    // Goes through the journal, so that the control stands in order among the requests and the
    // replay can apply it at the same point.
    void Operate(const Json& control) {
        ServiceOperator service(*db);
        journal.Operate(service, control);
    }
    /// Keeps the control in the journal, as a kill before its work leaves it.
    void OperateCutShort(const Json& control) {
        // The control is carried out on a database of its own. The journal gets its entry, while
        // the round's service file stays as it was.
        ServiceDatabase nowhere("");
        ServiceOperator service(nowhere);
        journal.Operate(service, control);
    }
    /// Changes the file behind the service's back.
    void Tamper(const std::string& sql) { db->Execute(sql.c_str()); }
    /// Changes the device's keys behind the client's back; no value removes one.
    void SetKey(const char* key, const std::optional<std::string>& value) {
        // Opens the file a second time, beside the client's own store, so call it after the
        // requests whose answers would write the same keys.
        DeviceStore device(files.device);
        value ? device.Set(key, *value) : device.Remove(key);
    }

    /// Changes what the game keeps for its next start; no value removes it.
    void SetPreference(const char* key, const std::optional<Json>& value) {
        // Opened with the right to create, and the table made if need be, because a device that
        // has not yet run the game may have no preferences.
        SQLite::Database preferences(files.preferences.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        preferences.exec("CREATE TABLE IF NOT EXISTS preference (key TEXT PRIMARY KEY, value NOT NULL)");
        // Only the first parameter is common to both statements. The value is bound below if it is
        // a whole number or a string. Another kind of value would leave the second parameter
        // unbound, which SQLite takes as NULL.
        SQLite::Statement change(
            preferences, value ? "REPLACE INTO preference VALUES (?, ?)" : "DELETE FROM preference WHERE key = ?");
        change.bind(1, key);
        if (value && value->is_number_integer()) change.bind(2, value->get<int>());
        if (value && value->is_string()) change.bind(2, value->get<std::string>());
        change.exec();
    }
    /// The preferences as the game keeps them once it has been given the platform account's answer.
    void KeepPlatformSignIn(int identity) {
        // The three belong together: by the login type the next start picks the platform account,
        // and by the identity it knows which one. A case that links an account without them stands
        // for a kill between the two steps.
        SetPreference("LastLoginType", static_cast<int>(LoginType::GooglePlay));
        SetPreference("VL_CreatedAccount", 1);
        SetPreference("GamesServiceIdentity", identity);
    }
    /// An id token of a practice platform account, made anew if need be.
    std::string IdToken(int identity) {
        // The secret is kept by number, so within a round identity 0 gives the same account each
        // time, first for a link and later for a sign-in. Another number stands for another
        // platform account.
        DeviceStore identities(files.identities);
        const std::string key = fmt::format("identity/{}", identity);
        if (!identities.Get(key)) identities.Set(key, secrets::NewSecret());
        return secrets::IssueIdToken(identities.Get(key).value());
    }
    /// The goods of a paid pack, as the game saves them, and the purchase that the device may still owe.
    std::vector<TransactionValue> Delivery(const char* transactionId, bool naming) const {
        // Both rows go into one transaction, so the goods and the count of the purchase arrive
        // together or not at all. With naming, the purchase row also lists the transaction's id,
        // by which the game can later learn from the service that the goods were delivered.
        Json counts = {{"totalPurchaseDic", Json{{"qv_dia_0", 1}}}};
        if (naming) counts["deliveredPurchaseIds"] = Json::array({transactionId});
        return {{"consumable", purse, {{"dia", 9000}}}, {"purchase", purchaseRow, counts}};
    }
    void Owe(const char* transactionId) {
        // The preference holds the list as text, hence the dump. The list has one object, with the
        // same transaction id that the case gives to the journal, and that is what ties the debt
        // to the delivery.
        SetPreference("UnconfirmedPurchases",
                      Json::array({{{"id", transactionId}, {"product", "qv_dia_0"}, {"revenue", 0.99}}}).dump());
    }

    // Reads only files, so it also works after End. The round may equally still be open.
    JournalCheck Check() { return CheckRound(ReadJournal(journalFile), files); }
    /// As a second writer of the journal would.
    void RepeatLastLine() {
        // The journal ends in a newline, so the search starts one character before it and finds
        // the end of the line before. For "a\nbc\n", of 5 characters, it starts at 3, finds 1, and
        // copies from 2: "bc\n". With a single line it finds nothing, and adding 1 to npos gives
        // 0, so the whole text is copied.
        const std::string text = ContentOf(journalFile);
        std::ofstream(journalFile, std::ios::app) << text.substr(text.rfind('\n', text.size() - 2) + 1);
    }
    /// As if the kill came after the service had done its work, before the journal heard of it.
    void ForgetLastLine() {
        std::string text = ContentOf(journalFile);
        // The same search as in RepeatLastLine, but the line is cut off: "a\nbc\n" becomes "a\n".
        // After a Serve this takes away the word that the request was served, and leaves the word
        // that it was begun. No case writes to the journal after this.
        text.erase(text.rfind('\n', text.size() - 2) + 1);
        std::ofstream(journalFile, std::ios::trunc) << text;
    }
    /// Ends the game, so that its files can be copied.
    void End() {
        // The client goes first, because it was built on a server that works on this database.
        // Afterwards neither Ask, Serve, Operate nor Tamper may be called on the round.
        client.reset();
        db.reset();
    }

    // The order of these members matters: the paths are made from the folder, the journal from its
    // path, and the database and the client use the journal. They are destroyed the other way
    // round, so the journal outlives the client that it watches.
    TempFolder folder;
    fs::path journalFile = folder / "journal";
    // The service, device and preferences files bear the names that the constructor looks for in
    // its folder, so a finished round's folder can be the start of the next round.
    RoundFiles files{.serviceBefore = folder / "before.db",
                     .serviceAfter = DefaultServiceFile(folder.Path()),
                     .deviceBefore = folder / "device-before.db",
                     .device = folder / "device.db",
                     .identities = DefaultServiceFile(folder.Path()).string() + ".identities",
                     .preferences = folder / "preferences.db"};
    WriteJournal journal{journalFile};
    // The first four are the inDate values that name the player's rows in requests. They are those
    // of the account at the start, so a case that makes a new account must ask for new ones.
    std::string purse, purchaseRow, playerRow, rankingRow, player, mail, ranking;
    // Only Ask moves it. Serve and the hand-written journal entries leave the time as it is.
    DateTime now = GameDriver::FirstMoment() + TimeSpan::FromHours(1);
    std::shared_ptr<ServiceDatabase> db;
    // Optional, because it can be made only once the database is open, and because End has to be
    // able to close it early.
    std::optional<BackEndClient> client;
};

// The form in which the journal holds the arguments of an UpdateRow, and also of each entry in the
// updates of a Transaction.
Json Update(const std::string& table, const std::string& inDate, Json columns) {
    return {{"table", table}, {"inDate", inDate}, {"columns", std::move(columns)}};
}

// Each case plays on a fresh round and must end with nothing lost and nothing torn. Many have a
// twin in the next test, which differs by one step and has to be found, so a change to one should
// be weighed against the other.
TEST(RoundReplay, PassesEveryStateThatTheServiceCanHaveLeft) {
    struct Case {
        const char* name;
        std::function<void(Round&)> play;
        /// At least, in the round.
        int acknowledged = 1;
        // Off for the cases in which no sign-in may have been acknowledged. Otherwise the token
        // sign-in is the one acknowledged request that the default minimum counts on.
        bool signIn = true;
    };
    const Case cases[] = {
        {"ten acknowledged writes",
         [](Round& r) {
             // Nine requests follow, which with the sign-in by token make the ten expected. Gold
             // is set to 50, then 70, then 120 by the claim, so the replay must end on the last
             // value and not complain that the earlier ones are gone.
             r.Ask(&BackEndClient::UpdateRow, "consumable", r.purse, Json{{"gold", 50}});
             r.Ask(&BackEndClient::TransactionWrite,
                   std::vector<TransactionValue>{{"consumable", r.purse, {{"gold", 70}}},
                                                 {"player", r.playerRow, {{"level", 2}}}});
             r.Ask(&BackEndClient::ReceivePostItem, r.mail, r.Grant(120));
             r.Ask(&BackEndClient::UpdateNickname, std::string("Lamplighter"), std::vector<TransactionValue>{});
             r.Ask(&BackEndClient::UpdateCountryCode, std::string("KR"));
             r.Ask(&BackEndClient::UpdateUserScore, r.ranking,
                   TransactionValue{"ranking", r.rankingRow, {{"rankingValue", 30}}});
             r.Ask(&BackEndClient::InsertLog, std::string("BuyGold"), Json{{"buyGold", 5}});
             r.Ask(&BackEndClient::InsertRow, "notes", Json{{"a", 1}});
             r.Ask(&BackEndClient::GuestLogin, "again");
         },
         10},
        {"a prefix in flight served: the claim and the insert, not the update",
         [](Round& r) {
             // Three requests are unanswered after this one, and the service did the first two.
             // Gold 100 from the claim and the new note are in its file, and gold 7 is not.
             // Requests are served in the order they were sent, so any such prefix is a proper
             // state.
             r.Ask(&BackEndClient::UpdateRow, "consumable", r.purse, Json{{"gold", 50}});
             r.Serve(&BackEndClient::ReceivePostItem, r.mail, r.Grant(100));
             r.Serve(&BackEndClient::InsertRow, "notes", Json{{"a", 1}});
             // Written to the journal only, so the service never hears of it.
             r.journal.Sent(Op::UpdateRow, Update("consumable", r.purse, {{"gold", 7}}));
         }},
        {"the request that was being served at the kill, done, with the id it drew",
         [](Round& r) {
             r.Serve(&BackEndClient::InsertRow, "notes", Json{{"a", 1}});
             // The journal now ends with the request being served, while the row is in the service
             // file. The check has to try the request as done as well as not done, and with the
             // drawn id the replayed row matches the real one.
             r.ForgetLastLine();
         }},
        {"the request that was being served at the kill, not done",
         [](Round& r) {
             // The opposite of the case before: the journal says that the insert was begun, but
             // the service was never asked, so there is no row.
             const uint64_t sent = r.journal.Sent(Op::InsertRow, {{"table", "notes"}, {"columns", {{"a", 1}}}});
             r.journal.Serving(sent, {Op::InsertRow, {{"table", "notes"}, {"columns", {{"a", 1}}}}});
         }},
        {"a new guest's sign-in that was being served at the kill, done",
         [](Round& r) {
             // The withdrawal is acknowledged, the new guest's sign-in is not. The account of the
             // new guest is in the service file although the journal does not say that it was
             // finished.
             r.Ask(&BackEndClient::WithdrawAccount);
             r.Serve(&BackEndClient::GuestLogin, "new");
             r.ForgetLastLine();
             // The client keeps the keys only once it has the answer.
             r.SetKey("token", std::nullopt);
             // The credential the device began with, since it has not been told of the new one.
             r.SetKey("guest", DeviceStore(r.files.deviceBefore).Get("guest"));
         }},
        {"the control that was being applied at the kill, done",
         [](Round& r) {
             // This case and the next hand the same control to the journal. Here the sessions are
             // really ended, there they are not, and the check must accept both.
             r.Operate({{"control", "ExpireTokens"}});
         }},
        {"the control that was being applied at the kill, not done",
         [](Round& r) {
             r.OperateCutShort({{"control", "ExpireTokens"}});
         }},
        {"refused writes: a second claim, a row that is not the player's, a nickname that is taken",
         [](Round& r) {
             // The first claim takes the mail and sets gold to 150. The second finds no mail, so
             // gold 200 must not show. The refusals after it likewise have to leave no trace in
             // the replay.
             r.Ask(&BackEndClient::ReceivePostItem, r.mail, r.Grant(150));
             r.Ask(&BackEndClient::ReceivePostItem, r.mail, r.Grant(200));
             r.Ask(&BackEndClient::UpdateRow, "player", std::string("another row"), Json{{"level", 9}});
             r.Ask(&BackEndClient::InsertRow, "player", Json{{"level", 9}});
             r.Ask(&BackEndClient::UpdateNickname, std::string("Rival"), std::vector<TransactionValue>{});
         }},
        {"writes refused by the operator's faults, and an account ended",
         [](Round& r) {
             // A fault of this kind strikes one call: gold 1 is refused and the next transaction,
             // with gold 2, goes through.
             r.Operate({{"control", "FailCall"}, {"operation", "Transaction"}, {"status", 500}});
             r.Ask(&BackEndClient::TransactionWrite,
                   std::vector<TransactionValue>{{"consumable", r.purse, {{"gold", 1}}}});
             r.Ask(&BackEndClient::TransactionWrite,
                   std::vector<TransactionValue>{{"consumable", r.purse, {{"gold", 2}}}});
             // Maintenance lasts until it is switched off, so the level of 3 is refused. Level 3
             // must therefore be neither in the file nor in the replay.
             r.Operate({{"control", "SetMaintenance"}, {"on", true}});
             r.Ask(&BackEndClient::UpdateRow, "player", r.playerRow, Json{{"level", 3}});
             r.Operate({{"control", "SetMaintenance"}, {"on", false}});
             // The stored token is refused after this, and the guest sign-in gives the device a
             // new one. The withdrawal at the end needs that sign-in.
             r.Operate({{"control", "ExpireTokens"}});
             r.Ask(&BackEndClient::LoginWithStoredToken);
             r.Ask(&BackEndClient::GuestLogin, "again");
             r.Serve(&BackEndClient::WithdrawAccount);
         }},
        {"a player who withdraws and starts anew as a guest, claims the welcome mail, links an account, signs out and "
         "signs in with it",
         [](Round& r) {
             r.Ask(&BackEndClient::WithdrawAccount);
             r.Ask(&BackEndClient::GuestLogin, "new");
             // The newest mail in the whole file is the one the new guest was just sent. The
             // round's own mail belonged to the account that has been withdrawn.
             const std::string welcome =
                 r.db->QueryOne("SELECT inDate FROM mail ORDER BY serial DESC").value().at("inDate");
             // A new account has no purse yet, so one is inserted, and the claim names the row by
             // the inDate in the answer.
             const std::string row =
                 r.Ask(&BackEndClient::InsertRow, "consumable", Json{{"gold", 0}}).value.at("inDate");
             r.Ask(&BackEndClient::ReceivePostItem, welcome,
                   std::vector<TransactionValue>{{"consumable", row, {{"gold", 10}}}});
             // The same identity is used for the link and for the last sign-in, so the latter
             // leads back to the linked account. The guest credential is given up in between, and
             // the preferences point to the platform by then.
             r.Ask(&BackEndClient::ChangeCustomToFederation, r.IdToken(0), FederationType::Google);
             r.KeepPlatformSignIn(0);
             r.client->DeleteGuestInfo();
             r.client->Logout();
             r.Ask(&BackEndClient::FederatedLogin, r.IdToken(0), FederationType::Google);
         }},
        {"a guest who gives up the account for a linked one, and is killed before the sign-out",
         [](Round& r) {
             // The token is still there, but the guest credential is gone by the game's own doing.
             // The journal knows of that removal, which is why the check does not hold the device
             // to the old account here.
             r.SetPreference("VL_CreatedAccount", 0);
             r.SetPreference("LastLoginType", static_cast<int>(LoginType::GooglePlay));
             r.client->DeleteGuestInfo();
             r.client->Pause();
         }},
        {"a link served before the guest credential's removal",
         [](Round& r) {
             // The preferences already name the platform account and the guest credential is still
             // there, so the device can reach its account by more than one way.
             r.Ask(&BackEndClient::ChangeCustomToFederation, r.IdToken(0), FederationType::Google);
             r.KeepPlatformSignIn(0);
         }},
        {"a linked account whose sign-in the operator has ended",
         [](Round& r) {
             r.Ask(&BackEndClient::ChangeCustomToFederation, r.IdToken(0), FederationType::Google);
             r.KeepPlatformSignIn(0);
             r.client->DeleteGuestInfo();
             // The token is dead and there is no guest credential, yet nothing is lost: the
             // preferences lead the next start to identity 0, which is linked to the account.
             r.Operate({{"control", "ExpireTokens"}});
         }},
        {"a new guest's credential stored before its token",
         [](Round& r) {
             r.Ask(&BackEndClient::WithdrawAccount);
             // As the preferences of a device that is to sign in as a new guest. The new
             // credential is on the device and the token is not, which is enough, since the
             // credential reaches the new account.
             r.SetPreference("LastLoginType", 0);
             r.SetPreference("VL_CreatedAccount", 0);
             r.Serve(&BackEndClient::GuestLogin, "new");
             r.SetKey("token", std::nullopt);
         }},
        {"a withdrawal served before the token is forgotten",
         [](Round& r) {
             // Read before the withdrawal and put back after it, so that the device looks as it
             // does between the answer and the forgetting. The token then reaches no account, and
             // rightly so.
             const auto token = DeviceStore(r.files.device).Get("token");
             r.Serve(&BackEndClient::WithdrawAccount);
             r.SetKey("token", token);
         }},
        {"a sign-out served before the token is forgotten",
         [](Round& r) {
             const auto token = DeviceStore(r.files.device).Get("token");
             r.client->Logout();
             // Takes back the last word on the sign-out, so the journal leaves open whether it was
             // finished. A token still on the device is then no contradiction.
             r.ForgetLastLine();
             r.SetKey("token", token);
         }},
        {"a refused token followed by a guest sign-in",
         [](Round& r) {
             r.Operate({{"control", "ExpireTokens"}});
             r.Ask(&BackEndClient::LoginWithStoredToken);
             // The device now holds a fresh token. The twin of this case in the next test puts the
             // ended one back, and must be found.
             r.Ask(&BackEndClient::GuestLogin, "again");
         }},
        {"a purchase whose goods are on their way",
         [](Round& r) {
             // The journal says that a delivery has begun, but its transaction was only sent. The
             // service has no goods, so it is right that the device still owes the purchase.
             r.journal.Delivering("test-1", "qv_dia_0");
             Json updates = Json::array();
             for (const TransactionValue& value : r.Delivery("test-1", false))
                 updates.push_back(Update(value.table, value.inDate, value.param));
             r.journal.Sent(Op::Transaction, {{"updates", updates}});
             r.Owe("test-1");
         }},
        {"a purchase whose goods the service has, and knows it delivered",
         [](Round& r) {
             r.journal.Delivering("test-1", "qv_dia_0");
             // The goods arrive together with the id of the purchase, so a next start can ask the
             // service and will not deliver twice. Owing it is harmless here. Without the id the
             // same state is a finding in the next test.
             r.Ask(&BackEndClient::TransactionWrite, r.Delivery("test-1", true));
             r.Owe("test-1");
         }},
        {"no acknowledged sign-in: one in flight, and a write that was only sent",
         [](Round& r) {
             // The sign-in was served but not answered, so no request is acknowledged and the
             // minimum is 0.
             r.Serve(&BackEndClient::LoginWithStoredToken);
             r.journal.Sent(Op::UpdateRow, Update("consumable", r.purse, {{"gold", 7}}));
         },
         0, false},
    };
    for (const Case& state : cases) {
        SCOPED_TRACE(state.name);
        Round round(Real().folder.Path(), state.signIn);
        state.play(round);
        // The findings are printed with each failure, since the counts alone do not say what was
        // wrong.
        const JournalCheck check = round.Check();
        EXPECT_EQ(check.lost, 0) << testing::PrintToString(check.findings);
        EXPECT_EQ(check.torn, 0) << testing::PrintToString(check.findings);
        EXPECT_GE(check.acknowledged, state.acknowledged);
    }
}

// Each case breaks one thing, names a part of the finding it must cause, and says whether that is
// a loss or a tear. A tear is a state that no order of service explains, though nothing the game
// was told of is gone.
TEST(RoundReplay, FindsWhatTheServiceLostOrHalfApplied) {
    struct Case {
        const char* name;
        std::function<void(Round&)> play;
        const char* finding;
        /// Whether an acknowledged write, or the way to an account, was lost.
        bool lost;
        bool signIn = true;
        // Only the case of a fresh device begins from another folder.
        fs::path from = Real().folder.Path();
    };
    /// Sets the body of a row of the player's.
    const auto setRow = [](const Round& r, const char* table, const char* body) {
        // Returns the statement for Tamper to run. The body is an SQL expression and not plain
        // text, so json_set and json_remove can change one column of the row and leave the others
        // alone.
        return fmt::format("UPDATE playerRows SET body = {} WHERE player = '{}' AND name = '{}'", body, r.player,
                           table);
    };
    const std::string otherToken = Real().OtherKeys().first, otherGuest = Real().OtherKeys().second;
    // For a request written to the journal by hand: the service's success and then the game's, in
    // the order in which a real one goes through.
    const auto acknowledge = [](Round& r, uint64_t sent) {
        r.journal.Served(sent, BackEndAnswer::Success());
        r.journal.Answered(sent, BackEndAnswer::Success());
    };
    const Case cases[] = {
        {"a value that recurs: an acknowledged gold 50, then gold 100 and exp 7 in flight, left with gold 100 alone",
         [&](Round& r) {
             // Gold 100 alone does not prove that the transaction was served, because it is also
             // the old gold. With exp at 2 and not 7 the transaction is not whole, and the
             // acknowledged 50 has no explanation either, so this counts as a loss.
             r.Ask(&BackEndClient::UpdateRow, "consumable", r.purse, Json{{"gold", 50}});
             r.Serve(&BackEndClient::TransactionWrite,
                     std::vector<TransactionValue>{{"consumable", r.purse, {{"gold", 100}, {"exp", 7}}}});
             r.Tamper(setRow(r, "consumable", "json_set(body, '$.exp', 2)"));
         },
         "body.exp is 2, not 7", true},
        {"a column that changes though no write touched it",
         [&](Round& r) { r.Tamper(setRow(r, "player", "json_set(body, '$.level', 9)")); }, "body.level is 9", false},
        {"a row that vanishes though no write touched it",
         [](Round& r) { r.Tamper("DELETE FROM playerRows WHERE name = 'player'"); }, "is missing", false},
        {"a mail that vanishes though no write touched it", [](Round& r) { r.Tamper("DELETE FROM mail"); }, "mail",
         false},
        {"a refused insert whose row is there",
         [](Round& r) {
             // The fault refuses the insert, so the replay has no such row. The row is then
             // planted by hand, and must be noticed even though it holds just what was asked for.
             // The doubled braces are how fmt writes a single one.
             r.Operate({{"control", "FailCall"}, {"operation", "InsertRow"}, {"status", 500}});
             r.Ask(&BackEndClient::InsertRow, "notes", Json{{"a", 1}});
             r.Tamper(fmt::format("INSERT INTO playerRows VALUES ('{}', 'notes', 'made up', '{{\"a\":1}}')", r.player));
         },
         "is there, where the replay has none", false},
        {"a refused transaction of which a column shows",
         [&](Round& r) {
             // Level 4 shows and gold 1 does not. A refused transaction may leave neither, so even
             // one column is a tear.
             r.Operate({{"control", "FailCall"}, {"operation", "Transaction"}, {"status", 429}});
             r.Ask(&BackEndClient::TransactionWrite,
                   std::vector<TransactionValue>{{"consumable", r.purse, {{"gold", 1}}},
                                                 {"player", r.playerRow, {{"level", 4}}}});
             r.Tamper(setRow(r, "player", "json_set(body, '$.level', 4)"));
         },
         "body.level is 4", false},
        {"a claim refused by a fault whose mail is gone",
         [](Round& r) {
             // The claim was refused, so the mail should still be waiting. Nothing acknowledged is
             // gone, hence a tear and not a loss.
             r.Operate({{"control", "FailCall"}, {"operation", "ReceivePost"}, {"status", 500}});
             r.Ask(&BackEndClient::ReceivePostItem, r.mail, r.Grant(150));
             r.Tamper(fmt::format("DELETE FROM mail WHERE inDate = '{}'", r.mail));
         },
         "is missing", false},
        {"an acknowledged claim whose mail came back",
         [](Round& r) {
             // The claim's grant is in place, but with the mail back the player could claim it
             // again. The acknowledged removal has been undone, so it is a loss.
             r.Ask(&BackEndClient::ReceivePostItem, r.mail, r.Grant(150));
             r.Tamper(fmt::format("INSERT INTO mail (inDate, player, expires, body) VALUES ('{}', '{}', 1e15, '{{}}')",
                                  r.mail, r.player));
         },
         "is there, where the replay has none", true},
        {"an acknowledged insert whose row is gone",
         [](Round& r) {
             r.Ask(&BackEndClient::InsertRow, "notes", Json{{"a", 1}});
             r.Tamper("DELETE FROM playerRows WHERE name = 'notes'");
         },
         "is missing (written by InsertRow", true},
        {"an insert in flight with half its columns",
         [&](Round& r) {
             // An insert that was served puts in both columns or no row at all. The game had no
             // answer yet, so half a row is a tear.
             r.Serve(&BackEndClient::InsertRow, "notes", Json{{"a", 1}, {"b", 2}});
             r.Tamper(setRow(r, "notes", "json_remove(body, '$.b')"));
         },
         "body.b is missing", false},
        {"the request that was being served at the kill, half done",
         [&](Round& r) {
             r.Serve(&BackEndClient::TransactionWrite,
                     std::vector<TransactionValue>{{"consumable", r.purse, {{"gold", 5}}},
                                                   {"player", r.playerRow, {{"level", 5}}}});
             r.ForgetLastLine();
             // Gold 5 stays while the level goes back to 1. The request may have been done or not
             // done, since its last line is gone, but the file fits neither.
             r.Tamper(setRow(r, "player", "json_set(body, '$.level', 1)"));
         },
         "playerRows", false},
        {"two claims in flight of one mail, the mail gone and nothing granted",
         [&](Round& r) {
             // One mail can be claimed once, so one of the two succeeds and the other is refused.
             // The mail is gone, so gold has to be 150. The old 100 shows a claim that took the
             // mail and gave nothing, and neither claim was acknowledged.
             r.Serve(&BackEndClient::ReceivePostItem, r.mail, r.Grant(150));
             r.Serve(&BackEndClient::ReceivePostItem, r.mail, r.Grant(150));
             r.Tamper(setRow(r, "consumable", "json_set(body, '$.gold', 100)"));
         },
         "body.gold is 100, not 150", false},
        {"an acknowledged claim that granted nothing, and a later write of the old gold that was never served",
         [&](Round& r) {
             r.Ask(&BackEndClient::ReceivePostItem, r.mail, r.Grant(150));
             // This unserved write would also set gold to 100, and must not be taken as the reason
             // for it: its exp of 7 is not in the file. What remains is an acknowledged grant of
             // 150 that is gone.
             r.journal.Sent(Op::Transaction,
                            {{"updates", {Update("consumable", r.purse, {{"gold", 100}, {"exp", 7}})}}});
             r.Tamper(setRow(r, "consumable", "json_set(body, '$.gold', 100)"));
         },
         "body.gold is 100, not 150", true},
        {"a withdrawal half done",
         [](Round& r) {
             r.Ask(&BackEndClient::UpdateRow, "consumable", r.purse, Json{{"gold", 50}});
             r.Serve(&BackEndClient::WithdrawAccount);
             // The player is gone after the withdrawal, and SQLite would refuse a row that refers
             // to a player who does not exist while it enforces foreign keys.
             r.Tamper("PRAGMA foreign_keys = OFF");
             r.Tamper(
                 fmt::format("INSERT INTO playerRows VALUES ('{}', 'player', '{}', '{{}}')", r.player, r.playerRow));
         },
         "is there, where the replay has none", false},
        {"a withdrawal sent but never served, with a row gone",
         [](Round& r) {
             r.Ask(&BackEndClient::UpdateRow, "consumable", r.purse, Json{{"gold", 50}});
             // The withdrawal would explain a vanished row, but only if all the rest of the
             // account had gone with it. The acknowledged gold 50 is therefore lost.
             r.journal.Sent(Op::Withdraw, Json::object());
             r.Tamper(fmt::format("DELETE FROM playerRows WHERE player = '{}' AND name = 'consumable'", r.player));
         },
         "is missing (written by UpdateRow", true},
        {"a later write in flight served while an earlier one was not",
         [&](Round& r) {
             // Neither request reached the service, and only the effect of the second is put into
             // the file. Being served in order, level 2 would need gold 1 to be there too.
             r.journal.Sent(Op::UpdateRow, Update("consumable", r.purse, {{"gold", 1}}));
             r.journal.Sent(Op::UpdateRow, Update("player", r.playerRow, {{"level", 2}}));
             r.Tamper(setRow(r, "player", "json_set(body, '$.level', 2)"));
         },
         "body.level is 2", false},
        {"an acknowledged country that is gone",
         [](Round& r) {
             // The finding shows the empty country as nothing between "is" and the comma.
             r.Ask(&BackEndClient::UpdateCountryCode, std::string("KR"));
             r.Tamper(fmt::format("UPDATE players SET country = '' WHERE id = '{}'", r.player));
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
             // Taken before the sign-out, after which the device no longer has the token. The
             // planted session bears this digest, so it is the one that the sign-out had ended.
             const std::string digest = secrets::Digest(DeviceStore(r.files.device).Get("token").value());
             r.client->Logout();
             r.Tamper(fmt::format("INSERT INTO sessions VALUES ('{}', '{}', 0)", digest, r.player));
         },
         "sessions", true},
        {"an acknowledged sign-in whose session is gone",
         [](Round& r) { r.Tamper(fmt::format("DELETE FROM sessions WHERE player = '{}'", r.player)); }, "sessions",
         true},

        // The device's keys.
        {"the token gone", [](Round& r) { r.SetKey("token", std::nullopt); }, "the device device.db holds no token",
         true},
        {"the token garbage", [](Round& r) { r.SetKey("token", "garbage"); },
         "the device device.db holds a token that reaches no account", true},
        {"the token another player's", [&](Round& r) { r.SetKey("token", otherToken); },
         "holds a token that reaches the account", true},
        {"the guest credential gone, the token kept", [](Round& r) { r.SetKey("guest", std::nullopt); },
         "holds no guest credential", true},
        {"the guest credential another player's, the token kept", [&](Round& r) { r.SetKey("guest", otherGuest); },
         "holds a guest credential that reaches the account", true},
        {"the device file gone",
         [](Round& r) {
             // The files are closed before they are removed. The two suffixes are those of the
             // files that SQLite keeps beside a database in write-ahead mode, and they belong to
             // the same store.
             r.End();
             for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(r.files.device.string() + suffix);
         },
         "the device device.db is gone", true},
        {"no acknowledged sign-in, and the token gone",
         [](Round& r) {
             // Sending a sign-in changes no key, so the device must still hold the token that it
             // had before the round.
             r.journal.Sent(Op::TokenSignIn, Json::object());
             r.SetKey("token", std::nullopt);
         },
         "holds no token", true, false},
        {"no acknowledged sign-in, and the guest credential another player's",
         [&](Round& r) { r.SetKey("guest", otherGuest); }, "holds a guest credential that reaches the account", true,
         false},
        {"the guest credential gone, and a new guest in its place",
         [](Round& r) {
             r.SetKey("guest", std::nullopt);
             // The device ends with the new guest's keys, which work. The loss shows only in the
             // credential it held when it signed in, and this is what the finding speaks of.
             r.Ask(&BackEndClient::GuestLogin, "new");
         },
         "held another guest credential than it was to when GuestSignIn", true},
        {"after a sign-out, another player's token",
         [&](Round& r) {
             // After a sign-out the device should hold no token, so one that works for another
             // account is no better than a wrong one.
             r.client->Logout();
             r.SetKey("token", otherToken);
         },
         "holds a token that reaches the account", true},
        {"after a sign-out, the guest credential gone",
         [](Round& r) {
             // A sign-out ends the token but not the guest credential, which is then the device's
             // only way back to the account. Its loss counts, unlike a removal by DeleteGuestInfo.
             r.client->Logout();
             r.SetKey("guest", std::nullopt);
         },
         "holds no guest credential", true},

        // Once the game has a sign-in's answer, the device holds the keys it gave.
        {"the withdrawn account's token after a new guest was acknowledged",
         [](Round& r) {
             // Kept from before the withdrawal and put back after the new guest's sign-in was
             // answered. By then the device should hold the new token, so the old one means that
             // the new one was not kept.
             const auto token = DeviceStore(r.files.device).Get("token");
             r.Ask(&BackEndClient::WithdrawAccount);
             r.Ask(&BackEndClient::GuestLogin, "new");
             r.SetKey("token", token);
         },
         "holds a token that reaches no account", true},
        {"a fresh device's first guest whose keys are gone",
         [](Round& r) {
             // The folder holds only a service file, so the round begins without keys, player or
             // rows. The acknowledged sign-in is the first that gives the device something to
             // lose.
             r.Ask(&BackEndClient::GuestLogin, "new");
             r.SetKey("token", std::nullopt);
             r.SetKey("guest", std::nullopt);
         },
         "holds no token", true, false, Real().freshFolder.Path()},
        {"the ended token of a sign-in made anew",
         [](Round& r) {
             const auto token = DeviceStore(r.files.device).Get("token");
             r.Operate({{"control", "ExpireTokens"}});
             r.Ask(&BackEndClient::LoginWithStoredToken);
             r.Ask(&BackEndClient::GuestLogin, "again");
             // The ended token in place of the one that the guest sign-in gave. The account is
             // still reachable by the credential, but a key that was acknowledged is gone.
             r.SetKey("token", token);
         },
         "holds a token that reaches no account", true},
        {"a guest's token after a platform sign-in that made a new account",
         [](Round& r) {
             const auto token = DeviceStore(r.files.device).Get("token");
             // Identity 1 is linked to nothing, so this sign-in makes an account of its own. The
             // guest's old token still works, but leads to the account that the device has left.
             r.Ask(&BackEndClient::FederatedLogin, r.IdToken(1), FederationType::Google);
             r.KeepPlatformSignIn(1);
             r.SetKey("token", token);
         },
         "holds a token that reaches the account", true},

        // The preferences, by which the next start signs in.
        {"a next start that signs in anew with a platform account of its own",
         [](Round& r) {
             // Much like the guest who gives up the account in the passing cases, except that no
             // DeleteGuestInfo was journalled. The device is still held to its guest account,
             // while the preferences send the next start to identity 1, which has none.
             r.SetPreference("VL_CreatedAccount", 0);
             r.SetPreference("LastLoginType", static_cast<int>(LoginType::GooglePlay));
             r.SetPreference("GamesServiceIdentity", 1);
         },
         "the next start would reach no account, where the device's keys are to reach the account", true},
        {"a purchase still owed whose goods the service holds",
         [](Round& r) {
             r.journal.Delivering("test-1", "qv_dia_0");
             // Delivered without the purchase's id, so the service cannot tell the next start that
             // the goods are there, and they would be delivered a second time.
             r.Ask(&BackEndClient::TransactionWrite, r.Delivery("test-1", false));
             r.Owe("test-1");
         },
         "still owes the purchase test-1 of qv_dia_0, whose goods the service holds", true},
        {"a purchase still owed whose goods were in flight at the kill, and served",
         [](Round& r) {
             r.journal.Delivering("test-2", "qv_dia_0");
             r.Serve(&BackEndClient::TransactionWrite, r.Delivery("test-2", false));
             // The journal only has the transaction as begun, so the check must see from the
             // service file that the goods did arrive.
             r.ForgetLastLine();
             r.Owe("test-2");
         },
         "still owes the purchase test-2", true},

        // The journal itself.
        {"a line twice",
         [&](Round& r) {
             r.Ask(&BackEndClient::UpdateRow, "consumable", r.purse, Json{{"gold", 50}});
             // Nothing in the service file is wrong here. The journal's last line stands twice,
             // which a single writer does not do.
             r.RepeatLastLine();
         },
         "is there twice", false},
        {"requests served in another order than they were sent",
         [&](Round& r) {
             const Json first = Update("consumable", r.purse, {{"gold", 1}}),
                        second = Update("player", r.playerRow, {{"level", 2}});
             // The requests are numbered as they are sent, and then begun in the other order
             // below. Both effects are put into the file, so the values agree and the order is the
             // one thing left to find.
             const uint64_t one = r.journal.Sent(Op::UpdateRow, first), two = r.journal.Sent(Op::UpdateRow, second);
             const std::string token = DeviceStore(r.files.device).Get("token").value();
             r.journal.Serving(two, {Op::UpdateRow, second, token});
             r.journal.Serving(one, {Op::UpdateRow, first, token});
             r.Tamper(setRow(r, "consumable", "json_set(body, '$.gold', 1)"));
             r.Tamper(setRow(r, "player", "json_set(body, '$.level', 2)"));
         },
         "was served after request", false},
        {"an acknowledged write that the service never served",
         [&](Round& r) {
             const uint64_t sent = r.journal.Sent(Op::UpdateRow, Update("consumable", r.purse, {{"gold", 5}}));
             // Answered with no word of being served before it. The game was told of a success
             // that the service knows nothing of, so the write is lost.
             r.journal.Answered(sent, BackEndAnswer::Success());
         },
         "UpdateRow was acknowledged, but never served", true},
        {"a write served with other arguments than it was sent with",
         [&](Round& r) {
             const uint64_t sent = r.journal.Sent(Op::UpdateRow, Update("consumable", r.purse, {{"gold", 5}}));
             const Json served = Update("consumable", r.purse, {{"gold", 9}});
             // Sent with gold 5 and served with 9. The file is made to hold 9 as well, so it
             // agrees with what was served, and only the comparison of the two journal entries can
             // reveal the change.
             r.journal.Serving(sent, {Op::UpdateRow, served, DeviceStore(r.files.device).Get("token").value()});
             r.Tamper(setRow(r, "consumable", "json_set(body, '$.gold', 9)"));
             acknowledge(r, sent);
         },
         "was sent as UpdateRow", true},

    };
    for (const Case& state : cases) {
        SCOPED_TRACE(state.name);
        Round round(state.from, state.signIn);
        state.play(round);
        const JournalCheck check = round.Check();
        EXPECT_THAT(check.findings, Contains(HasSubstr(state.finding)));
        // The two counts exclude each other: a case that loses something must report no tear, and
        // a tear no loss. A finding that moves from one kind to the other fails here even if its
        // words stay the same.
        EXPECT_EQ(check.lost > 0, state.lost) << testing::PrintToString(check.findings);
        EXPECT_EQ(check.torn > 0, !state.lost) << testing::PrintToString(check.findings);
    }
}

// A round's check compares with the state at its own beginning. Lost keys must be reported once,
// in the round that lost them, and not again in the rounds that start from what it left.
TEST(RoundReplay, FailsTheRoundInWhichADeviceLostItsKeysAndNotTheNext) {
    struct Case {
        const char* name;
        std::function<void(Round&)> play;
        bool signIn;
    };
    const Case cases[] = {
        {"no sign-in", [](Round&) {}, false},
        {"a withdrawal and a new guest",
         [](Round& r) {
             r.Ask(&BackEndClient::WithdrawAccount);
             r.Ask(&BackEndClient::GuestLogin, "new");
         },
         true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Round first(Real().folder.Path(), test.signIn);
        test.play(first);
        first.SetKey("token", std::nullopt);
        first.SetKey("guest", std::nullopt);
        const JournalCheck lost = first.Check();
        // Both keys are gone, but they make one finding that names the two, so the count is 1 and
        // not 2.
        EXPECT_EQ(lost.lost, 1) << testing::PrintToString(lost.findings);
        EXPECT_THAT(lost.findings,
                    Contains(AllOf(HasSubstr("holds no token"), HasSubstr("holds no guest credential"))));
        // The first round has to let go of its files, since the second copies them while the first
        // is still in scope.
        first.End();

        // The next start finds no keys, and makes yet another guest, whose account is empty.
        Round second(first.folder.Path(), false);
        second.Ask(&BackEndClient::GuestLogin, "new");
        // Without a sign-in these are the first guest, Rival and the new guest. In the other case
        // the first guest has withdrawn and a new one has come, which with Rival and the newest
        // guest makes 3 again.
        EXPECT_EQ(second.db->Query("SELECT id FROM players").size(), 3u);
        const JournalCheck next = second.Check();
        EXPECT_EQ(next.lost, 0) << testing::PrintToString(next.findings);
        EXPECT_EQ(next.torn, 0) << testing::PrintToString(next.findings);
        // Proves that the zeros above come from a device that was looked at and not from a check
        // that was passed over.
        EXPECT_TRUE(next.deviceChecked);
    }
}

// The state one step before the passing case of a link: the service has linked the account, but
// the preferences were not yet changed, so the next start would still sign in as a guest.
TEST(RoundReplay, HoldsTheDeviceToALinkThatAKillCutOffBeforeTheGameKeptItsLoginType) {
    Round round;
    round.Ask(&BackEndClient::ChangeCustomToFederation, round.IdToken(0), FederationType::Google);
    const JournalCheck check = round.Check();
    // A service that keeps the guest's digest on the linked account lets the guest's sign-in lead to it.
    if (!round.db->QueryOne("SELECT guestDigest FROM players WHERE id = ?", round.player)
             .value()
             .at("guestDigest")
             .is_null()) {
        // The guest credential still reaches the account in this case, so nothing is lost and the
        // rest of the test does not apply.
        EXPECT_EQ(check.lost, 0) << testing::PrintToString(check.findings);
        return;
    }
    // The token works for now, so the finding is about what comes after it: the last login type
    // leads to a guest sign-in, and the credential no longer reaches the account.
    EXPECT_THAT(check.findings, Contains(HasSubstr("once its token has ended, the device would reach no account by its "
                                                   "last login type Guest")));
    EXPECT_EQ(check.lost, 1) << testing::PrintToString(check.findings);
}

TEST(JournalOfARound, KnowsWhichRequestsTheGameWasToldHadSucceeded) {
    Round round;
    // The round's constructor signs in with the token and polls for the answer.
    EXPECT_TRUE(round.journal.Acknowledged(Op::TokenSignIn));
    round.Operate({{"control", "FailCall"}, {"operation", "ReceivePost"}, {"status", 500}});
    EXPECT_FALSE(round.Ask(&BackEndClient::ReceivePostItem, round.mail, round.Grant(100)).IsSuccess());
    EXPECT_FALSE(round.journal.Acknowledged(Op::ReceivePost));
    // The same claim again. The refused one left the mail where it was, and the fault is used up,
    // so this one succeeds.
    round.Ask(&BackEndClient::ReceivePostItem, round.mail, round.Grant(100));
    EXPECT_TRUE(round.journal.Acknowledged(Op::ReceivePost));
    // Served, with its answer not yet polled.
    round.Serve(&BackEndClient::InsertRow, "notes", Json{{"a", 1}});
    EXPECT_FALSE(round.journal.Acknowledged(Op::InsertRow));
}

/// The game's own writes, replayed.
class JournalOfAGame : public ErrorFreeTest, public WithDataFolder {
protected:
    // Here the files after the round are those that the game itself works on, not copies. A test
    // must copy the two before files itself, while no game has them open. The data folder comes
    // from a base class, so it is there before these paths are made.
    fs::path serviceFile = DefaultServiceFile(dataFolder.Path());
    RoundFiles files{.serviceBefore = dataFolder / "before.db",
                     .serviceAfter = serviceFile,
                     .deviceBefore = dataFolder / "device-before.db",
                     .device = dataFolder / "device.db",
                     .identities = serviceFile.string() + ".identities",
                     .preferences = dataFolder / "preferences.db"};
    fs::path journalFile = dataFolder / "journal";
    WriteJournal journal{journalFile};
};

TEST_F(JournalOfAGame, ReplaysEveryWriteOfASignInAndASave) {
    {
        // This game reaches for its client and ends without a sign-in. The files then exist and
        // are closed, and the copies show a device and a service before the first account.
        GameDriver game(ProgramOptions{.dataFolder = dataFolder.Path(), .seed = 1});
        game.Get<BackEndClient>();
    }
    CopyDataFile(serviceFile, files.serviceBefore);
    CopyDataFile(files.device, files.deviceBefore);
    // The service draws through the journal, as it does in a Round, so that the replay can use the
    // same ids.
    GameDriver game(ProgramOptions{.dataFolder = dataFolder.Path(), .seed = 1, .backEnd = {.draws = journal.Draws()}});
    // Before the sign-in, or the first requests would be missing from the journal.
    game.Watch(&journal);
    game.SignIn();
    game.Get<PlayerModel>().exp = 12;
    game.Save();
    // Takes the journal across a restart: the device signs in a second time and saves again, and
    // the replay has to carry exp from 12 to 34.
    game.Restart();
    game.SignIn();
    game.Get<PlayerModel>().exp = 34;
    game.Save();
    // Lets the last requests be answered, so that the save counts as acknowledged when the journal
    // is read.
    game.Settle();

    const Journal written = ReadJournal(journalFile);
    const auto count = [&](Op operation) {
        return std::ranges::count_if(written.writes, [&](const JournalWrite& write) {
            return write.operation == operation && write.outcome == JournalWrite::Succeeded;
        });
    };
    EXPECT_EQ(count(Op::InsertRow), 8);
    EXPECT_GE(count(Op::Transaction), 2);
    // One sign-in before the restart and one after it. The sum leaves open by which key each was
    // made.
    EXPECT_EQ(count(Op::GuestSignIn) + count(Op::TokenSignIn), 2);
    const JournalCheck check = CheckRound(written, files);
    EXPECT_EQ(check.lost, 0) << testing::PrintToString(check.findings);
    EXPECT_EQ(check.torn, 0) << testing::PrintToString(check.findings);
    // The 8 inserts, at least 2 transactions and 2 sign-ins counted above make 12.
    EXPECT_GE(check.acknowledged, 12);
    EXPECT_TRUE(check.deviceChecked);
}

TEST_F(JournalOfAGame, FindsAPaidPackWhoseGoodsWereSavedAndThatTheDeviceStillOwes) {
    {
        // The account is made before the copies, so the journal of this test begins with a player
        // who exists already.
        GameDriver game(ProgramOptions{.dataFolder = dataFolder.Path(), .seed = 1});
        game.SignIn();
    }
    CopyDataFile(serviceFile, files.serviceBefore);
    CopyDataFile(files.device, files.deviceBefore);
    GameDriver game(ProgramOptions{.dataFolder = dataFolder.Path(), .seed = 1, .backEnd = {.draws = journal.Draws()}});
    game.Watch(&journal);
    // The journal has to hear of each purchase before its goods are sent. Otherwise a check could
    // not tell which transaction belongs to which purchase.
    game.WatchPurchases(
        [&](const Purchase& purchase) { journal.Delivering(purchase.transactionId, purchase.productId); });
    game.EnterLobby();
    game.Tap("TabStrip/Store");
    game.Wait(0.5f);
    game.Tap("DiaPacks/Dia[0]");
    game.Tap("Purchase/Confirm");
    game.Settle();
    game.Wait(0.5f);
    // The device has forgotten the purchase by now, so the first check sees a delivery that is
    // wholly finished.
    EXPECT_THAT(LocalPurchases::Unconfirmed(), testing::IsEmpty());
    const JournalCheck delivered = CheckRound(ReadJournal(journalFile), files);
    EXPECT_EQ(delivered.lost, 0) << testing::PrintToString(delivered.findings);
    EXPECT_FALSE(delivered.deliveryInFlight);

    // As if the kill had come before the device forgot the purchase.
    const Journal written = ReadJournal(journalFile);
    // An assertion that ends the test, because front() on an empty list is undefined.
    ASSERT_EQ(written.deliveries.size(), 1u);
    const JournalDelivery& paid = written.deliveries.front();
    // Puts the purchase back among those the device owes, with the id from the journal. Nothing
    // else is changed, so the second check differs from the first by this debt alone.
    Preferences::SetString(
        "UnconfirmedPurchases",
        Json::array({{{"id", paid.transactionId}, {"product", paid.productId}, {"revenue", 0.99}}}).dump());
    const JournalCheck owed = CheckRound(written, files);
    EXPECT_TRUE(owed.deliveryInFlight);
    // A game that keeps in the service which purchases it has delivered asks it before it delivers one again.
    if (game.StoredRow("purchase").contains("deliveredPurchaseIds")) {
        EXPECT_EQ(owed.lost, 0) << testing::PrintToString(owed.findings);
        return;
    }
    EXPECT_THAT(owed.findings, Contains(HasSubstr(fmt::format("still owes the purchase {} of qv_dia_0, whose goods "
                                                              "the service holds",
                                                              paid.transactionId))));
    EXPECT_EQ(owed.lost, 1);
}

}  // namespace
}  // namespace ww
