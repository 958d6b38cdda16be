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

/// What the kill may have cut short: the request that the service had begun to serve and not answered, or the control
/// that the journal ends in, which was written before it was applied.
const Json* CutShort(const Journal& journal) {
    if (journal.endsInControl) return &journal.events.back();
    const auto unanswered = std::ranges::find_if(
        journal.events, [](const Json& event) { return event.contains("serving") && !event.contains("served"); });
    return unanswered == journal.events.end() ? nullptr : &*unanswered;
}

/// A difference between the file and a replay, and the requests of the replay that wrote its row.
struct Difference {
    std::string table, key, what;
    std::set<uint64_t> writers;
    /// Whoever wrote it: the device can no longer reach an account, or the journal says that the service lost an
    /// acknowledged write.
    bool isLoss = false;
};

/// The device's keys, as digests.
struct DeviceKeys {
    std::optional<std::string> token, credential;
    /// The requests that gave them; 0 before the round.
    uint64_t tokenBy = 0, credentialBy = 0;
};

DeviceKeys KeysOn(const fs::path& device) {
    DeviceKeys keys;
    if (!fs::exists(device)) return keys;
    DeviceStore store(device);
    if (const auto token = store.Get("token")) keys.token = secrets::Digest(*token);
    if (const auto credential = store.Get("guest")) keys.credential = secrets::Digest(*credential);
    return keys;
}

/// The accounts that the device's keys reach in a state of the service.
struct Reached {
    std::optional<std::string> byToken, byCredential;
    bool operator==(const Reached&) const = default;
};

Reached Reach(const Dump& dump, const DeviceKeys& keys) {
    Reached reached;
    const auto& sessions = RowsOf(dump, "sessions");
    if (const auto session = keys.token ? sessions.find(Json(*keys.token).dump()) : sessions.end();
        session != sessions.end())
        reached.byToken = session->second.at("player").get<std::string>();
    if (keys.credential)
        for (const auto& [key, player] : RowsOf(dump, "players"))
            if (player.at("guestDigest") == *keys.credential) reached.byCredential = player.at("id").get<std::string>();
    return reached;
}

std::string Account(const std::optional<std::string>& player) {
    return player ? "the account " + *player : "no account";
}

/// One way the round may have gone: the service file's copy, with the journal's requests served on it by the service's
/// own code.
class Replay {
public:
    Replay(const Journal& journal, const RoundFiles& files, bool withCut, const fs::path& file, bool tracing)
        : _files(files), _tracing(tracing) {
        CopyDataFile(files.serviceBefore, file);
        _db = std::make_shared<ServiceDatabase>(
            file, [this] { return DateTime::UnixEpoch() + TimeSpan{_time}; },
            ServiceDraws{.id = [this] { return DrawId(); }, .secret = [this] { return DrawSecret(); }});
        StandInForSecrets();
        _server.emplace(_db, 1, EmbeddedServer::Waiting::GameClock);
        Dump last = _tracing ? State() : Dump();
        const Json* cut = CutShort(journal);
        for (const Json& event : journal.events) {
            // The removal of the guest credential is the client's own work on the device.
            if ((&event == cut && !withCut) || event.contains("forgetting")) continue;
            if (event.contains("control")) {
                ServiceOperator service(*_db);
                ApplyControl(service, event);
                continue;
            }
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

private:
    std::string Of(const std::string& value) const {
        const auto found = _bound.find(value);
        return found == _bound.end() ? value : found->second;
    }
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
    RoundCheck(const Journal& journal, const RoundFiles& files)
        : _journal(journal), _files(files), _keys(KeysOn(files.device)) {}

    JournalCheck Run() {
        for (const JournalWrite& write : _journal.writes)
            if (write.outcome == JournalWrite::Succeeded) {
                ++_check.acknowledged;
                ++_check.acknowledgedBy[ToString(write.operation)];
            }
        const Dump file = ReadFile();
        _keysExpected = KeysAtTheEnd(KeysOn(_files.deviceBefore));
        // What the kill cut short, done whole or not at all.
        std::optional<Outcome> closest;
        for (const bool withCut : {false, true}) {
            if (withCut && !CutShort(_journal)) break;
            Outcome outcome = Try(withCut, file, false);
            if (!closest || outcome.differences.size() < closest->differences.size()) closest = std::move(outcome);
            if (closest->differences.empty()) break;
        }
        _check.deviceChecked = closest->deviceChecked;
        // Once more, seeing which requests wrote each row.
        if (!closest->differences.empty()) *closest = Try(closest->withCut, file, true);
        std::ranges::move(JournalFaults(), std::back_inserter(closest->differences));
        std::ranges::move(_keyFaults, std::back_inserter(closest->differences));
        if (!closest->differences.empty()) Report(*closest);
        return std::move(_check);
    }

private:
    struct Outcome {
        /// Whether this replay does what the kill cut short.
        bool withCut = false;
        std::vector<Difference> differences;
        bool deviceChecked = false;
    };

    Dump ReadFile() {
        ServiceDatabase db(_files.serviceAfter);
        return DumpOf(db);
    }

    Outcome Try(bool withCut, const Dump& file, bool tracing) {
        const TempFolder work;
        Replay replay(_journal, _files, withCut, work / "replay.db", tracing);
        Dump state = replay.State();
        // Puts into the state what the file holds in the place of the values that the replay could not know.
        const Binding binding(replay.Unknown(), state, file);
        Outcome outcome{withCut, replay.Mismatches()};
        for (Difference& difference : Compare(file, state)) {
            difference.writers = replay.WritersOf(difference.table, difference.key);
            outcome.differences.push_back(std::move(difference));
        }
        const Reached expected = Reach(state, _keysExpected.back());
        outcome.deviceChecked = expected.byToken || expected.byCredential;
        if (auto device = CheckDevice(state, file)) outcome.differences.push_back(std::move(*device));
        return outcome;
    }

    /// The keys that the device may hold at the end: those it held before the round, changed as the client changes
    /// them after what the service served. The client does that once the service has answered, and before it serves
    /// the next request, so the kill may have left the last of these changes at any of its steps.
    std::vector<DeviceKeys> KeysAtTheEnd(DeviceKeys keys) {
        std::vector<DeviceKeys> possible = {keys};
        const auto change = [&](auto&& how) {
            how(keys);
            possible.push_back(keys);
        };
        for (const Json& event : _journal.events) {
            if (event.contains("control")) continue;
            possible = {keys};
            if (event.contains("forgetting")) change([](DeviceKeys& k) { k.credential.reset(); });
            if (event.contains("serving")) CheckKeysTaken(event, keys);
            if (!event.contains("served")) continue;
            const uint64_t sent = event.at("serving");
            const Json& served = event["served"];
            const Op operation = ParseEnum<Op>(event.at("operation").get<std::string>());
            if (const auto given = served.find("keys"); given != served.end()) {
                // The credential of a new guest first, as the client keeps them.
                if (given->contains("credentialDigest"))
                    change([&](DeviceKeys& k) {
                        k.credential = given->at("credentialDigest").get<std::string>();
                        k.credentialBy = sent;
                    });
                change([&](DeviceKeys& k) {
                    k.token = given->at("tokenDigest").get<std::string>();
                    k.tokenBy = sent;
                });
            } else if (operation == Op::SignOut || (operation == Op::Withdraw && served.at("ok") == true)) {
                // A sign-out forgets the token however it is answered.
                change([&](DeviceKeys& k) {
                    k.token.reset();
                    k.tokenBy = sent;
                });
            }
        }
        return possible;
    }

    /// A sign-in takes the device's keys as it is served: they must be those that it was to hold then.
    void CheckKeysTaken(const Json& event, const DeviceKeys& keys) {
        const auto check = [&](const char* key, const char* argument, const std::string& held) {
            const Json& arguments = event.at("arguments");
            if (!arguments.contains(argument) || arguments[argument] == held) return;
            _keyFaults.push_back({"the device",
                                  _files.device.filename().string(),
                                  fmt::format("held another {} than it was to when {} {} signed in with it", key,
                                              event.at("operation").get<std::string>(), event.at("serving").dump()),
                                  {},
                                  true});
        };
        check("token", "tokenDigest", keys.token.value_or(""));
        // The client sends an empty credential when it holds none.
        check("guest credential", "credentialDigest", keys.credential.value_or(secrets::Digest("")));
    }

    /// By its token and by its guest credential, the device must reach the accounts that the keys it may hold reach
    /// in the replay.
    std::optional<Difference> CheckDevice(const Dump& replay, const Dump& file) const {
        const Reached reached = Reach(file, _keys);
        if (std::ranges::any_of(_keysExpected, [&](const DeviceKeys& keys) { return Reach(replay, keys) == reached; }))
            return {};
        const DeviceKeys& keys = _keysExpected.back();
        const Reached expected = Reach(replay, keys);
        std::vector<std::string> parts;
        if (!fs::exists(_files.device)) {
            parts.push_back(fmt::format("is gone, where its token was to reach {} and its guest credential {}",
                                        Account(expected.byToken), Account(expected.byCredential)));
        } else {
            const auto compare = [&](const char* key, bool held, const std::optional<std::string>& is,
                                     const std::optional<std::string>& was) {
                if (is == was) return;
                parts.push_back(held ? fmt::format("holds a {} that reaches {}, not {}", key, Account(is), Account(was))
                                     : fmt::format("holds no {}, which was to reach {}", key, Account(was)));
            };
            compare("token", _keys.token.has_value(), reached.byToken, expected.byToken);
            compare("guest credential", _keys.credential.has_value(), reached.byCredential, expected.byCredential);
        }
        std::set<uint64_t> writers;
        for (const uint64_t sent : {keys.tokenBy, keys.credentialBy})
            if (sent) writers.insert(sent);
        return Difference{"the device", _files.device.filename().string(), fmt::format("{}", fmt::join(parts, "; ")),
                          std::move(writers), true};
    }

    /// Every acknowledged write must have been served and taken, and every request served as the game sent it.
    std::vector<Difference> JournalFaults() const {
        std::vector<Difference> faults;
        const auto fault = [&](uint64_t sent, std::string what) {
            faults.push_back(
                {"the journal", fmt::format("request {}", sent), std::move(what), {}, IsAcknowledged(sent)});
        };
        std::map<uint64_t, const Json*> servingOf;
        for (const Json& event : _journal.events) {
            if (!event.contains("serving")) continue;
            const uint64_t sent = event["serving"];
            servingOf[sent] = &event;
            const auto write = std::ranges::find(_journal.writes, sent, &JournalWrite::sent);
            if (write == _journal.writes.end()) {
                fault(sent, "was served, but never sent");
                continue;
            }
            Json arguments = event.at("arguments");
            // A sign-in takes the device's keys only as it is served.
            if (IsSignIn(write->operation)) {
                arguments.erase("tokenDigest");
                arguments.erase("credentialDigest");
            }
            if (event.at("operation") != ToString(write->operation) || arguments != write->arguments)
                fault(sent,
                      fmt::format("was sent as {} {}, and served as {} {}", ToString(write->operation),
                                  write->arguments.dump(), event.at("operation").get<std::string>(), arguments.dump()));
        }
        for (const JournalWrite& write : _journal.writes) {
            if (write.outcome != JournalWrite::Succeeded) continue;
            const auto serving = servingOf.find(write.sent);
            if (serving == servingOf.end() || !serving->second->contains("served"))
                fault(write.sent, fmt::format("{} was acknowledged, but never served", ToString(write.operation)));
            else if (serving->second->at("served").at("ok") != true)
                fault(write.sent,
                      fmt::format("{} was acknowledged, though the service refused it", ToString(write.operation)));
        }
        return faults;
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
            const bool isLost = acknowledged || difference.isLoss;
            if (!isLost) ++_check.torn;
            if (isLost && !acknowledged) ++_check.lost;
            _check.findings.push_back(fmt::format(
                "{}: {} {} {}{}", isLost ? "lost" : "torn", difference.table, difference.key, difference.what,
                writers.empty() ? "" : fmt::format(" (written by {})", fmt::join(writers, ", "))));
        }
        _check.lost += static_cast<int>(lost.size());
        const Json* cut = CutShort(_journal);
        _check.findings.insert(
            _check.findings.begin(),
            !cut ? std::string("the round differs from its replay:")
                 : fmt::format("the round differs from its replay, closest {} the {} cut short:",
                               outcome.withCut ? "with" : "without", cut->contains("control") ? "control" : "request"));
    }

    const Journal& _journal;
    const RoundFiles& _files;
    /// What the device holds, what it may hold, and what it held that it was not to.
    const DeviceKeys _keys;
    std::vector<DeviceKeys> _keysExpected;
    std::vector<Difference> _keyFaults;
    JournalCheck _check;
};

}  // namespace

JournalCheck CheckRound(const Journal& journal, const RoundFiles& files) {
    return RoundCheck(journal, files).Run();
}

}  // namespace ww
