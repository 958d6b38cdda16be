#include <algorithm>
#include <limits>
#include <optional>
#include <ranges>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>

#include "backend/online/back_end_auth_manager.h"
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

/// A token whose sign-in has ended by `now` (milliseconds since 1970) reaches no account.
Reached Reach(const Dump& dump, const DeviceKeys& keys, int64_t now) {
    Reached reached;
    const auto& sessions = RowsOf(dump, "sessions");
    if (const auto session = keys.token ? sessions.find(Json(*keys.token).dump()) : sessions.end();
        session != sessions.end() && session->second.at("expires").get<int64_t>() > now)
        reached.byToken = session->second.at("player").get<std::string>();
    if (keys.credential)
        for (const auto& [key, player] : RowsOf(dump, "players"))
            if (player.at("guestDigest") == *keys.credential) reached.byCredential = player.at("id").get<std::string>();
    return reached;
}

std::string Account(const std::optional<std::string>& player) {
    return player ? "the account " + *player : "no account";
}

/// Where the device's keys take it: by the token, else by the guest credential.
std::optional<std::string> WayOf(const Reached& reached) {
    return reached.byToken ? reached.byToken : reached.byCredential;
}

/// What the game keeps in the device's preferences for its next start.
struct DevicePreferences {
    LoginType lastLoginType = LoginType::None;
    bool createdAccount = false;
    /// The practice platform account that the device signs in with; -1 for none yet.
    int identity = -1;
    struct Owed {
        std::string transactionId, productId;
    };
    std::vector<Owed> owed;
};

DevicePreferences PreferencesOn(const fs::path& file) {
    DevicePreferences preferences;
    if (file.empty() || !fs::exists(file)) return preferences;
    SQLite::Database db(file.string(), SQLite::OPEN_READWRITE);
    // A key that holds another type counts as absent, as the game reads it.
    const auto read = [&](const char* key) -> std::optional<SQLite::Column> {
        SQLite::Statement row(db, "SELECT value FROM preference WHERE key = ?");
        row.bind(1, key);
        if (!row.executeStep()) return std::nullopt;
        return row.getColumn(0);
    };
    const auto readInt = [&](const char* key, int fallback) {
        const auto value = read(key);
        return value && value->isInteger() ? value->getInt() : fallback;
    };
    const auto stored = static_cast<LoginType>(readInt("LastLoginType", 0));
    preferences.lastLoginType = IsDefined(stored) ? stored : LoginType::None;
    preferences.createdAccount = readInt("VL_CreatedAccount", 0) == 1;
    preferences.identity = readInt("GamesServiceIdentity", -1);
    if (const auto owed = read("UnconfirmedPurchases"); owed && owed->isText())
        for (const Json& purchase : Json::parse(owed->getString()))
            preferences.owed.push_back({purchase.at("id"), purchase.at("product")});
    return preferences;
}

/// Whether a column holds the id, as a list or as the text of one.
bool HoldsId(const Json& column, const std::string& id) {
    if (column.is_string()) {
        const Json parsed = Json::parse(column.get<std::string>(), nullptr, false);
        return parsed.is_array() && HoldsId(parsed, id);
    }
    return column.is_array() && std::find(column.begin(), column.end(), Json(id)) != column.end();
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
        : _journal(journal),
          _files(files),
          _keys(KeysOn(files.device)),
          _preferences(PreferencesOn(files.preferences)),
          _now(LastMoment(journal)) {}

    JournalCheck Run() {
        for (const JournalWrite& write : _journal.writes)
            if (write.outcome == JournalWrite::Succeeded) {
                ++_check.acknowledged;
                ++_check.acknowledgedBy[ToString(write.operation)];
            }
        const Dump file = ReadFile();
        _keysExpected = KeysAtTheEnd(KeysOn(_files.deviceBefore));
        _check.signInInFlight = std::ranges::any_of(
            _journal.writes, [&](const JournalWrite& write) { return IsSignIn(write.operation) && IsInFlight(write); });
        _check.deliveryInFlight = std::ranges::any_of(_preferences.owed, [&](const DevicePreferences::Owed& owed) {
            const JournalWrite* delivery = DeliveryOf(owed.transactionId);
            return delivery && (IsInFlight(*delivery) || delivery->outcome == JournalWrite::Succeeded);
        });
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
        const Reached expected = Reach(state, _keysExpected.back(), _now);
        outcome.deviceChecked = expected.byToken || expected.byCredential;
        const DeviceKeys* keys = nullptr;
        // The next start is held to the keys only where the device holds those it was to. Their account is that of
        // the token also once its sign-in has ended: the way that outlives it must lead there.
        if (auto device = CheckDevice(state, file, keys))
            outcome.differences.push_back(std::move(*device));
        else
            std::ranges::move(CheckNextStart(file, WayOf(Reach(state, *keys, std::numeric_limits<int64_t>::min()))),
                              std::back_inserter(outcome.differences));
        std::ranges::move(CheckOwed(file, withCut), std::back_inserter(outcome.differences));
        return outcome;
    }

    /// The moment of the last request that the service began to serve, in milliseconds since 1970.
    static int64_t LastMoment(const Journal& journal) {
        int64_t last = 0;
        for (const Json& event : journal.events)
            if (event.contains("serving")) last = event.at("time").get<int64_t>() / TimeSpan::kMillisecond;
        return last;
    }

    /// Sent, and the game not yet told, at the kill: the service served no request sent after it, as it would have
    /// if a restart of the game had dropped it.
    bool IsInFlight(const JournalWrite& write) const {
        if (write.outcome != JournalWrite::InFlight) return false;
        return std::ranges::none_of(_journal.events, [&](const Json& event) {
            return event.contains("serving") && event["serving"].get<uint64_t>() > write.sent;
        });
    }

    /// The account that a fresh sign-in of this kind reaches, in the file; none where it makes a new one.
    std::optional<std::string> SignInAnew(const Dump& file, LoginType kind,
                                          const std::optional<std::string>& expected) {
        // The title screen's guest button is the way of a device with no last login type.
        if (kind == LoginType::None || kind == LoginType::Guest)
            return Reach(file, {.credential = _keys.credential}, _now).byCredential;
        if (kind != LoginType::GooglePlay) return {};
        // The player's platform account is the one that the account is linked to; the practice platform has several,
        // and otherwise it is the one that the device picked last.
        const auto& players = RowsOf(file, "players");
        if (const auto linked = expected ? players.find(Json(*expected).dump()) : players.end();
            linked != players.end() && !linked->second.at("identity").is_null())
            return expected;
        if (_preferences.identity < 0 || !fs::exists(_files.identities)) return {};
        const auto key = DeviceStore(_files.identities).Get(fmt::format("identity/{}", _preferences.identity));
        const auto identity = key ? secrets::VerifyIdToken(secrets::IssueIdToken(*key)) : std::nullopt;
        if (!identity) return {};
        const Json proven = ToString(FederationType::Google) + ":" + *identity;
        for (const auto& [id, player] : players)
            if (player.at("identity") == proven) return player.at("id").get<std::string>();
        return {};
    }

    /// The next start must reach the account that the device's keys are to reach: by its token while that works, and
    /// by the way that outlives the token.
    std::vector<Difference> CheckNextStart(const Dump& file, const std::optional<std::string>& expected) {
        std::vector<Difference> faults;
        const LoginType kind = _preferences.lastLoginType;
        const std::optional<std::string> anew = SignInAnew(file, kind, expected);
        // A guest who has given up the guest credential for the platform's account goes on with whichever account
        // that is.
        if (!expected || (_guestGivenUp && kind == LoginType::GooglePlay)) return faults;
        const auto fault = [&](std::string what) {
            faults.push_back(
                {"the device",
                 _files.preferences.filename().string(),
                 fmt::format("{} (LastLoginType {}, VL_CreatedAccount {})", what,
                             static_cast<int>(_preferences.lastLoginType), int{_preferences.createdAccount}),
                 {},
                 true});
        };
        const std::optional<std::string> byToken = Reach(file, {.token = _keys.token}, _now).byToken;
        const std::optional<std::string> next = _preferences.createdAccount && byToken ? byToken : anew;
        if (next != expected)
            fault(fmt::format("the next start would reach {}, where the device's keys are to reach {}", Account(next),
                              Account(expected)));
        else if (anew != expected)
            fault(fmt::format("once its token has ended, the device would reach {} by its last login type {}, not {}",
                              Account(anew), ToString(kind), Account(expected)));
        return faults;
    }

    /// The write that was to carry the goods of a purchase that the game was handed: the first transaction after it
    /// that names the purchase among those delivered, or, where none does, that counts a purchase.
    const JournalWrite* DeliveryOf(const std::string& transactionId) const {
        const auto handed = std::ranges::find(_journal.deliveries | std::views::reverse, transactionId,
                                              &JournalDelivery::transactionId);
        if (handed == (_journal.deliveries | std::views::reverse).end()) return nullptr;
        const auto counts = [&](const JournalWrite& write, const char* column) {
            if (write.operation != Op::Transaction || write.sent <= handed->after) return false;
            for (const Json& update : write.arguments.value("updates", Json::array()))
                if (update.value("table", "") == "purchase" && update.at("columns").contains(column))
                    return std::string(column) != "deliveredPurchaseIds" ||
                           HoldsId(update["columns"][column], transactionId);
            return false;
        };
        for (const char* column : {"deliveredPurchaseIds", "totalPurchaseDic"}) {
            const auto found =
                std::ranges::find_if(_journal.writes, [&](const JournalWrite& write) { return counts(write, column); });
            if (found != _journal.writes.end()) return &*found;
        }
        return nullptr;
    }

    /// The next start delivers each purchase that the device still owes, short of those that the service says it has
    /// delivered: none of them may be one whose goods the service holds.
    std::vector<Difference> CheckOwed(const Dump& file, bool withCut) const {
        std::vector<Difference> faults;
        const Json* cut = CutShort(_journal);
        for (const auto& [transactionId, productId] : _preferences.owed) {
            const JournalWrite* delivery = DeliveryOf(transactionId);
            if (!delivery) continue;
            const auto serving = std::ranges::find_if(_journal.events, [&](const Json& event) {
                return event.contains("serving") && event["serving"] == delivery->sent;
            });
            if (serving == _journal.events.end()) continue;
            const bool taken =
                serving->contains("served") ? serving->at("served").at("ok") == true : &*serving == cut && withCut;
            if (!taken) continue;
            const bool knownDelivered = std::ranges::any_of(RowsOf(file, "playerRows"), [&](const auto& entry) {
                const Json& row = entry.second;
                if (row.at("name") != "purchase") return false;
                const Json body =
                    row.at("body").is_string() ? Json::parse(row.at("body").get<std::string>()) : row.at("body");
                return HoldsId(body.value("deliveredPurchaseIds", Json()), transactionId);
            });
            if (knownDelivered) continue;
            faults.push_back({"the device",
                              _files.preferences.filename().string(),
                              fmt::format("still owes the purchase {} of {}, whose goods the service holds: the next "
                                          "start would deliver it again",
                                          transactionId, productId),
                              {delivery->sent},
                              true});
        }
        return faults;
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
            if (event.contains("forgetting")) {
                change([](DeviceKeys& k) { k.credential.reset(); });
                _guestGivenUp = true;
            }
            if (event.contains("serving")) CheckKeysTaken(event, keys);
            if (!event.contains("served")) continue;
            const uint64_t sent = event.at("serving");
            const Json& served = event["served"];
            const Op operation = ParseEnum<Op>(event.at("operation").get<std::string>());
            if (const auto given = served.find("keys"); given != served.end()) {
                _guestGivenUp = false;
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
            // The client has kept what the answer changed before the game hears of it.
            if (IsAnswered(sent)) possible = {keys};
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
    /// in the replay. `matched` is set to the keys that it may hold and does, or else to the last that it may.
    std::optional<Difference> CheckDevice(const Dump& replay, const Dump& file, const DeviceKeys*& matched) const {
        const Reached reached = Reach(file, _keys, _now);
        const auto same = std::ranges::find_if(
            _keysExpected, [&](const DeviceKeys& keys) { return Reach(replay, keys, _now) == reached; });
        matched = same != _keysExpected.end() ? &*same : &_keysExpected.back();
        if (same != _keysExpected.end()) return {};
        const DeviceKeys& keys = _keysExpected.back();
        const Reached expected = Reach(replay, keys, _now);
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
        for (const std::string& line : _journal.repeated)
            faults.push_back({"the journal", "a line", fmt::format("{} is there twice", line), {}, false});
        std::map<uint64_t, const Json*> servingOf;
        uint64_t lastServed = 0;
        for (const Json& event : _journal.events) {
            if (!event.contains("serving")) continue;
            const uint64_t sent = event["serving"];
            servingOf[sent] = &event;
            // The client serves its requests one at a time, in the order it sent them.
            if (sent < lastServed)
                fault(sent, fmt::format("was served after request {}, which was sent after it", lastServed));
            lastServed = std::max(lastServed, sent);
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
    bool IsAnswered(uint64_t sent) const {
        const auto write = std::ranges::find(_journal.writes, sent, &JournalWrite::sent);
        return write != _journal.writes.end() && write->outcome != JournalWrite::InFlight;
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
    const DevicePreferences _preferences;
    /// Where a token's sign-in must still last.
    const int64_t _now;
    std::vector<DeviceKeys> _keysExpected;
    std::vector<Difference> _keyFaults;
    /// The client has removed the guest credential since the last sign-in.
    bool _guestGivenUp = false;
    JournalCheck _check;
};

}  // namespace

JournalCheck CheckRound(const Journal& journal, const RoundFiles& files) {
    return RoundCheck(journal, files).Run();
}

}  // namespace ww
