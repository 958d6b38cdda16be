#include <algorithm>
#include <optional>
#include <ranges>

#include <fmt/format.h>

#include "driver/temp_folder.h"
#include "driver/write_journal.h"
#include "services/client/device_store.h"
#include "services/embedded/embedded_server.h"
#include "services/embedded/secrets.h"
#include "services/embedded/service_database.h"
#include "services/embedded/service_operator.h"

namespace ww {
namespace {

namespace fs = std::filesystem;
using Op = BackEndOperation;

/// The tables that hold the players' state, each with the columns that name a row.
struct Table {
    const char* name;
    std::vector<const char*> key;
};
const Table kTables[] = {{"players", {"id"}},  {"sessions", {"digest"}},          {"playerRows", {"player", "name"}},
                         {"mail", {"inDate"}}, {"scores", {"ranking", "player"}}, {"eventLog", {"serial"}}};
/// The columns that hold digests of secrets.
const std::pair<const char*, const char*> kDigestColumns[] = {{"sessions", "digest"}, {"players", "guestDigest"}};

/// By table and key, each row whole.
using Dump = std::map<std::string, std::map<std::string, Json>>;

std::string KeyOf(const Table& table, const Json& row) {
    std::string key;
    for (const char* column : table.key) key += (key.empty() ? "" : " ") + row.at(column).dump();
    return key;
}

Dump DumpOf(ServiceDatabase& db) {
    Dump dump;
    for (const Table& table : kTables)
        for (Json& row : db.Query(fmt::format("SELECT * FROM {}", table.name).c_str())) {
            const std::string key = KeyOf(table, row);
            dump[table.name][key] = std::move(row);
        }
    return dump;
}

const std::map<std::string, Json>& RowsOf(const Dump& dump, const char* table) {
    static const std::map<std::string, Json> kNone;
    const auto found = dump.find(table);
    return found == dump.end() ? kNone : found->second;
}

/// The keys of the rows that differ between two dumps.
std::set<std::pair<std::string, std::string>> ChangedRows(const Dump& before, const Dump& after) {
    std::set<std::pair<std::string, std::string>> changed;
    for (const Table& table : kTables) {
        const auto &was = RowsOf(before, table.name), &is = RowsOf(after, table.name);
        for (const auto& [key, row] : was)
            if (!is.contains(key) || is.at(key) != row) changed.insert({table.name, key});
        for (const auto& [key, row] : is)
            if (!was.contains(key)) changed.insert({table.name, key});
    }
    return changed;
}

bool IsSignIn(Op operation) {
    return operation == Op::TokenSignIn || operation == Op::GuestSignIn || operation == Op::FederatedSignIn;
}

/// A difference between the file and a replay, and the requests of the replay that wrote its row.
struct Difference {
    std::string table, key, what;
    std::set<uint64_t> writers;
};

/// One way the round may have gone: the service file's copy, with the journal's requests served on it by the service's
/// own code.
class Replay {
public:
    Replay(const Journal& journal, const RoundFiles& files, bool withUnfinished, const fs::path& file, bool tracing)
        : _files(files), _tracing(tracing) {
        CopyServiceFile(files.serviceBefore, file);
        _db = std::make_shared<ServiceDatabase>(
            file, [this] { return DateTime::UnixEpoch() + TimeSpan{_time}; },
            ServiceDraws{.id = [this] { return DrawId(); }, .secret = [this] { return DrawSecret(); }});
        StandInForSecrets();
        _server.emplace(_db, 1, EmbeddedServer::Waiting::GameClock);
        Dump last = _tracing ? State() : Dump();
        for (const Json& event : journal.events) {
            if (event.contains("control")) {
                ServiceOperator service(*_db);
                ApplyControl(service, event);
                continue;
            }
            if (!event.contains("served") && !withUnfinished) continue;
            Serve(event);
            if (!_tracing) continue;
            Dump now = State();
            for (const auto& row : ChangedRows(last, now)) _writers[row].insert(event.at("serving").get<uint64_t>());
            last = std::move(now);
        }
    }

    /// With the digests of the secrets as they are in the file.
    Dump State() { return Disclosed(DumpOf(*_db)); }

    /// Values of the replay that the journal could not know.
    const std::set<std::string>& Unknown() const { return _unknown; }
    const std::vector<Difference>& Mismatches() const { return _mismatches; }
    /// The requests of the replay that wrote a row.
    std::set<uint64_t> WritersOf(const std::string& table, const std::string& key) const {
        const auto found = _writers.find({table, key});
        return found == _writers.end() ? std::set<uint64_t>() : found->second;
    }
    /// By request, the account that each sign-in of the replay opened.
    const std::map<uint64_t, std::string>& Accounts() const { return _accounts; }

private:
    Dump Disclosed(Dump dump) const {
        for (const auto& [tableName, column] : kDigestColumns) {
            const Table& table = *std::ranges::find_if(kTables, [&](const Table& t) { return t.name == tableName; });
            auto& rows = dump[tableName];
            std::map<std::string, Json> renamed;
            for (auto& [key, row] : rows) {
                if (Json& digest = row[column]; digest.is_string())
                    if (const auto found = _realDigest.find(digest.get<std::string>()); found != _realDigest.end())
                        digest = found->second;
                const std::string renamedKey = KeyOf(table, row);
                renamed[renamedKey] = std::move(row);
            }
            rows = std::move(renamed);
        }
        return dump;
    }

    /// A secret of the replay that stands for one whose digest is all the journal knows.
    static std::string StandIn(const std::string& digest) { return "stand-in for " + digest; }

    /// The file holds only digests of secrets that the replay cannot know. It gets digests of stand-ins instead, which
    /// `State` turns back.
    void StandInForSecrets() {
        _db->Atomically([&] {
            for (const auto& [table, column] : kDigestColumns)
                for (const Json& row :
                     _db->Query(fmt::format("SELECT {0} FROM {1} WHERE {0} NOTNULL", column, table).c_str())) {
                    const std::string digest = row.at(column);
                    Know(digest, StandIn(digest));
                    _db->Execute(fmt::format("UPDATE {1} SET {0} = ? WHERE {0} = ?", column, table).c_str(),
                                 secrets::Digest(StandIn(digest)), digest);
                }
        });
    }
    void Know(const std::string& digest, const std::string& secret) {
        _secretOf[digest] = secret;
        _realDigest[secrets::Digest(secret)] = digest;
    }
    std::string SecretOf(const std::string& digest) const {
        const auto found = _secretOf.find(digest);
        return found == _secretOf.end() ? StandIn(digest) : found->second;
    }

    std::string DrawId() {
        if (_ids < _drawnIds.size()) return _drawnIds[_ids++];
        return *_unknown.insert(fmt::format("unknown id {}", _unknown.size() + 1)).first;
    }
    std::string DrawSecret() {
        const std::string secret = fmt::format("secret {} of the replay", ++_secrets);
        if (_secretDigests.empty()) {
            _unknown.insert(secrets::Digest(secret));
            return secret;
        }
        Know(_secretDigests.front(), secret);
        _secretDigests.erase(_secretDigests.begin());
        return secret;
    }

    /// An id token that proves the identity that the journal names, made with the practice platform's key.
    std::string IdTokenFor(const std::string& identity) {
        if (_idTokens.empty() && fs::exists(_files.identities)) {
            DeviceStore keys(_files.identities);
            constexpr int kMostIdentities = 10;
            for (int index = 0; index < kMostIdentities; ++index)
                if (const auto key = keys.Get(fmt::format("identity/{}", index))) {
                    const std::string token = secrets::IssueIdToken(*key);
                    _idTokens[token.substr(0, token.find('.'))] = token;
                }
        }
        const auto found = _idTokens.find(identity);
        return found == _idTokens.end() ? "an identity without a key" : found->second;
    }

    /// The request as it was served, with the replay's secrets in the place of those that the journal keeps digests of.
    BackEndRequest RequestOf(const Json& event) {
        BackEndRequest request{ParseEnum<Op>(event.at("operation").get<std::string>()), event.at("arguments")};
        Json& arguments = request.arguments;
        for (const std::string name : {"token", "credential"})
            if (const auto found = arguments.find(name + "Digest"); found != arguments.end()) {
                arguments[name] = SecretOf(*found);
                arguments.erase(name + "Digest");
            }
        if (const auto found = arguments.find("identity"); found != arguments.end()) {
            arguments["idToken"] = IdTokenFor(*found);
            arguments.erase("identity");
        }
        if (const std::string token = event.at("token"); !token.empty()) request.token = SecretOf(token);
        return request;
    }

    void Serve(const Json& event) {
        const uint64_t sent = event.at("serving");
        const Json served = event.value("served", Json());
        _time = event.at("time");
        _drawnIds = served.is_null() ? std::vector<std::string>() : served.at("ids").get<std::vector<std::string>>();
        _secretDigests =
            served.is_null() ? std::vector<std::string>() : served.at("secrets").get<std::vector<std::string>>();
        _ids = 0;
        const BackEndRequest request = RequestOf(event);
        const BackEndAnswer answer = _server->Handle(request);
        if (!served.is_null() && served.at("ok") != answer.IsSuccess())
            _mismatches.push_back(
                {"answers",
                 std::to_string(sent),
                 fmt::format("the service {} {} {}, which its own code {} ({} {})",
                             served.at("ok") == true ? "took" : "refused", ToString(request.operation), sent,
                             answer.IsSuccess() ? "takes" : "refuses", answer.status, answer.message),
                 {sent}});
        if (answer.IsSuccess() && IsSignIn(request.operation))
            _accounts[sent] = _db->QueryOne("SELECT player FROM sessions WHERE digest = ?",
                                            secrets::Digest(answer.value.at("token").get<std::string>()))
                                  .value()
                                  .at("player");
    }

    const RoundFiles& _files;
    bool _tracing;
    std::shared_ptr<ServiceDatabase> _db;
    std::optional<EmbeddedServer> _server;
    int64_t _time = 0;
    std::vector<std::string> _drawnIds, _secretDigests;
    size_t _ids = 0;
    int _secrets = 0;
    std::map<std::string, std::string> _secretOf, _realDigest, _idTokens;
    std::set<std::string> _unknown;
    std::vector<Difference> _mismatches;
    std::map<std::pair<std::string, std::string>, std::set<uint64_t>> _writers;
    std::map<uint64_t, std::string> _accounts;
};

/// Binds each value that the replay could not know to the one that the file holds in its place, one to one, row by
/// row in the order of the tables; then replaces it everywhere.
class Binding {
public:
    Binding(const std::set<std::string>& unknown, Dump& replay, const Dump& file) : _unknown(unknown) {
        if (unknown.empty()) return;
        for (const Table& table : kTables) {
            auto& rows = replay[table.name];
            const auto& fileRows = RowsOf(file, table.name);
            for (auto& [key, row] : rows) {
                Substitute(row);
                if (!HasUnknown(row)) continue;
                for (const auto& [fileKey, fileRow] : fileRows) {
                    const auto same = rows.find(fileKey);
                    if ((same == rows.end() || same->second != fileRow) && TryBind(row, fileRow)) break;
                }
                Substitute(row);
            }
            std::map<std::string, Json> renamed;
            for (auto& [key, row] : rows) {
                const std::string boundKey = KeyOf(table, row);
                renamed[boundKey] = std::move(row);
            }
            rows = std::move(renamed);
        }
    }

    std::string Of(const std::string& value) const {
        const auto found = _bound.find(value);
        return found == _bound.end() ? value : found->second;
    }

private:
    bool IsUnbound(const Json& value) const {
        if (!value.is_string()) return false;
        const std::string& text = value.get_ref<const std::string&>();
        return _unknown.contains(text) && !_bound.contains(text);
    }
    bool HasUnknown(const Json& row) const {
        return std::ranges::any_of(row.items(), [&](const auto& item) { return IsUnbound(item.value()); });
    }
    void Substitute(Json& row) const {
        for (auto& [column, value] : row.items())
            if (value.is_string()) value = Of(value.get<std::string>());
    }
    bool TryBind(const Json& row, const Json& fileRow) {
        std::map<std::string, std::string> bound;
        for (const auto& [column, value] : row.items()) {
            const Json& held = fileRow.value(column, Json());
            if (!IsUnbound(value)) {
                if (value != held) return false;
                continue;
            }
            if (!held.is_string() || _taken.contains(held.get<std::string>())) return false;
            const auto [place, isNew] = bound.emplace(value.get<std::string>(), held.get<std::string>());
            if (!isNew && place->second != held.get<std::string>()) return false;
        }
        for (const auto& [unknown, held] : bound) {
            _bound[unknown] = held;
            _taken.insert(held);
        }
        return true;
    }

    const std::set<std::string>& _unknown;
    std::map<std::string, std::string> _bound;
    std::set<std::string> _taken;
};

std::string Shown(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

/// How a row of the file differs from the replay's.
std::string HowItDiffers(const Json& file, const Json& replay) {
    std::vector<std::string> parts;
    for (const auto& [column, value] : replay.items()) {
        const Json& held = file.value(column, Json());
        if (held == value) continue;
        if (value.is_object() && held.is_object()) {
            for (const auto& [member, expected] : value.items())
                if (held.value(member, Json()) != expected)
                    parts.push_back(fmt::format("{}.{} is {}, not {}", column, member,
                                                held.contains(member) ? held[member].dump() : "missing",
                                                expected.dump()));
            for (const auto& [member, extra] : held.items())
                if (!value.contains(member)) parts.push_back(fmt::format("{}.{} is there", column, member));
        } else {
            parts.push_back(fmt::format("{} is {}, not {}", column, Shown(held), Shown(value)));
        }
    }
    return fmt::format("{}", fmt::join(parts, "; "));
}

std::vector<Difference> Compare(const Dump& file, const Dump& replay) {
    std::vector<Difference> differences;
    for (const Table& table : kTables) {
        const auto &held = RowsOf(file, table.name), &expected = RowsOf(replay, table.name);
        for (const auto& [key, row] : expected) {
            if (!held.contains(key))
                differences.push_back({table.name, key, "is missing"});
            else if (held.at(key) != row)
                differences.push_back({table.name, key, HowItDiffers(held.at(key), row)});
        }
        for (const auto& [key, row] : held)
            if (!expected.contains(key))
                differences.push_back({table.name, key, "is there, where the replay has none"});
    }
    return differences;
}

class RoundCheck {
public:
    RoundCheck(const Journal& journal, const RoundFiles& files) : _journal(journal), _files(files) {}

    JournalCheck Run() {
        for (const JournalWrite& write : _journal.writes)
            if (write.outcome == JournalWrite::Succeeded) {
                ++_check.acknowledged;
                ++_check.acknowledgedBy[ToString(write.operation)];
            }
        const Dump file = ReadFile();
        // The request that the service had begun to serve at the kill applied whole or not at all.
        std::optional<Outcome> closest;
        for (const bool withUnfinished : {false, true}) {
            if (withUnfinished && !Unfinished()) break;
            Outcome outcome = Try(withUnfinished, file, false);
            if (!closest || outcome.differences.size() < closest->differences.size()) closest = std::move(outcome);
            if (closest->differences.empty()) break;
        }
        if (!closest->differences.empty()) {
            // Once more, seeing which requests wrote each row.
            *closest = Try(closest->withUnfinished, file, true);
            Report(*closest);
        }
        return std::move(_check);
    }

private:
    struct Outcome {
        /// Whether the kill cut a request short, and whether this replay serves it.
        bool unfinished = false, withUnfinished = false;
        std::vector<Difference> differences;
    };

    bool Unfinished() const {
        return !_journal.events.empty() && _journal.events.back().contains("serving") &&
               !_journal.events.back().contains("served");
    }

    Dump ReadFile() {
        ServiceDatabase db(_files.serviceAfter);
        return DumpOf(db);
    }

    Outcome Try(bool withUnfinished, const Dump& file, bool tracing) {
        const TempFolder work;
        Replay replay(_journal, _files, withUnfinished, work / "replay.db", tracing);
        Dump state = replay.State();
        const Binding binding(replay.Unknown(), state, file);
        Outcome outcome{Unfinished(), withUnfinished, replay.Mismatches()};
        for (Difference& difference : Compare(file, state)) {
            difference.writers = replay.WritersOf(difference.table, difference.key);
            outcome.differences.push_back(std::move(difference));
        }
        if (auto device = CheckDevice(replay, binding)) outcome.differences.push_back(std::move(*device));
        return outcome;
    }

    /// The device must reach the account of its last acknowledged sign-in, or of one that the service served after it,
    /// unless it signed out or withdrew after it.
    std::optional<Difference> CheckDevice(const Replay& replay, const Binding& binding) {
        const auto acknowledged = std::ranges::find_if(
            _journal.writes | std::views::reverse,
            [](const JournalWrite& w) { return IsSignIn(w.operation) && w.outcome == JournalWrite::Succeeded; });
        if (acknowledged == _journal.writes.rend() || !replay.Accounts().contains(acknowledged->sent)) return {};
        const uint64_t signIn = acknowledged->sent;
        std::set<std::string> accounts = {binding.Of(replay.Accounts().at(signIn))};
        for (const Json& event : _journal.events) {
            if (!event.contains("serving") || event["serving"].get<uint64_t>() <= signIn) continue;
            // A sign-out forgets the token however it is answered, a withdrawal when it is taken; either may have been
            // cut short after its work.
            const Op operation = ParseEnum<Op>(event.at("operation").get<std::string>());
            const bool taken = !event.contains("served") || event["served"]["ok"] == true;
            if (operation == Op::SignOut || (operation == Op::Withdraw && taken)) return {};
            if (const auto account = replay.Accounts().find(event["serving"]); account != replay.Accounts().end())
                accounts.insert(binding.Of(account->second));
        }
        const auto fail = [&](std::string what) {
            return Difference{"the device", _files.device.filename().string(), std::move(what), {signIn}};
        };
        if (!fs::exists(_files.device)) return fail("is gone");
        const auto token = DeviceStore(_files.device).Get("token");
        if (!token) return fail("holds no token");
        ServiceDatabase db(_files.serviceAfter);
        const auto session = db.QueryOne("SELECT player FROM sessions WHERE digest = ?", secrets::Digest(*token));
        if (!session) return fail("holds a token that opens no session");
        if (!accounts.contains(session->at("player")))
            return fail(fmt::format("reaches the account {}, not that of its last sign-in ({})",
                                    session->at("player").get<std::string>(), fmt::join(accounts, " or ")));
        return {};
    }

    Op OperationOf(uint64_t sent) const {
        return std::ranges::find(_journal.writes, sent, &JournalWrite::sent)->operation;
    }
    bool IsAcknowledged(uint64_t sent) const {
        const auto write = std::ranges::find(_journal.writes, sent, &JournalWrite::sent);
        return write != _journal.writes.end() && write->outcome == JournalWrite::Succeeded;
    }

    void Report(const Outcome& outcome) {
        std::set<uint64_t> lost;
        for (const Difference& difference : outcome.differences) {
            std::vector<std::string> writers;
            bool acknowledged = false;
            for (const uint64_t sent : difference.writers) {
                writers.push_back(fmt::format("{} {}", ToString(OperationOf(sent)), sent));
                if (IsAcknowledged(sent)) {
                    acknowledged = true;
                    lost.insert(sent);
                }
            }
            if (!acknowledged) ++_check.torn;
            _check.findings.push_back(fmt::format(
                "{}: {} {} {}{}", acknowledged ? "lost" : "torn", difference.table, difference.key, difference.what,
                writers.empty() ? "" : fmt::format(" (written by {})", fmt::join(writers, ", "))));
        }
        _check.lost = static_cast<int>(lost.size());
        _check.findings.insert(
            _check.findings.begin(),
            !outcome.unfinished ? "the service file differs from the replay:"
            : outcome.withUnfinished
                ? "the service file differs from the replay, closest with the request cut short:"
                : "the service file differs from the replay, closest without the request cut short:");
    }

    const Journal& _journal;
    const RoundFiles& _files;
    JournalCheck _check;
};

}  // namespace

JournalCheck CheckRound(const Journal& journal, const RoundFiles& files) {
    return RoundCheck(journal, files).Run();
}

}  // namespace ww
