/*
 * Opens the SQLite file that holds the service's data and runs SQL on it. The constructor goes
 * through Open, which checks the file in a transaction, turns on the write-ahead log and creates
 * the tables if they are missing. Query, QueryOne and Execute then pass through Run, where Bind
 * turns Json values into parameters and ValueOf turns columns back into Json. Atomically groups
 * statements and uses _inTransaction to know whether it is nested.
 */
#include "services/embedded/service_database.h"

#include <thread>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include "engine/core/error.h"
#include "engine/device/save_error.h"
#include "services/embedded/secrets.h"

namespace ww {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

constexpr int kApplicationId = 0x5769636b;  // "Wick"
constexpr int kSchemaVersion = 1;
constexpr int kBusyTimeoutMs = 10000;

// Times are milliseconds since 1970. Columns named `body` hold JSON.
constexpr const char* kSchema = R"(
CREATE TABLE settings (name TEXT PRIMARY KEY, body TEXT NOT NULL);
CREATE TABLE faults (id INTEGER PRIMARY KEY, operation TEXT NOT NULL, skip INTEGER NOT NULL, times INTEGER NOT NULL,
                     status INTEGER NOT NULL);

CREATE TABLE players (id TEXT PRIMARY KEY, created INTEGER NOT NULL, nickname TEXT UNIQUE COLLATE NOCASE,
                      country TEXT NOT NULL DEFAULT '', guestDigest TEXT UNIQUE, identity TEXT UNIQUE, blockedFor TEXT);
CREATE TABLE sessions (digest TEXT PRIMARY KEY, player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
                       expires INTEGER NOT NULL);
CREATE TABLE playerRows (player TEXT NOT NULL REFERENCES players ON DELETE CASCADE, name TEXT NOT NULL,
                         inDate TEXT NOT NULL, body TEXT NOT NULL, PRIMARY KEY (player, name));
CREATE TABLE mail (serial INTEGER PRIMARY KEY, inDate TEXT NOT NULL UNIQUE,
                   player TEXT NOT NULL REFERENCES players ON DELETE CASCADE, expires INTEGER NOT NULL,
                   body TEXT NOT NULL);
CREATE INDEX mailByPlayer ON mail (player);

CREATE TABLE files (id INTEGER PRIMARY KEY, kind TEXT NOT NULL, body TEXT NOT NULL);
CREATE TABLE selectedFiles (kind TEXT NOT NULL, name TEXT NOT NULL, file INTEGER NOT NULL REFERENCES files,
                            PRIMARY KEY (kind, name));
CREATE TABLE notices (uuid TEXT PRIMARY KEY, posted INTEGER NOT NULL, shipped INTEGER NOT NULL, body TEXT NOT NULL);

CREATE TABLE rankings (uuid TEXT PRIMARY KEY, title TEXT NOT NULL UNIQUE, body TEXT NOT NULL);
CREATE TABLE scores (serial INTEGER PRIMARY KEY AUTOINCREMENT, ranking TEXT NOT NULL REFERENCES rankings,
                     player TEXT NOT NULL REFERENCES players ON DELETE CASCADE, score INTEGER NOT NULL,
                     UNIQUE (player, ranking));
CREATE INDEX scoresInOrder ON scores (ranking, score DESC, serial);

CREATE TABLE eventLog (serial INTEGER PRIMARY KEY, time INTEGER NOT NULL, player TEXT NOT NULL, kind TEXT NOT NULL,
                       body TEXT NOT NULL);
)";

// SQLite counts parameters from 1. Booleans become 1 or 0, while fractions, arrays and objects are
// bound as their JSON text.
void Bind(SQLite::Statement& statement, int index, const Json& value) {
    if (value.is_null())
        statement.bind(index);
    else if (value.is_number_integer() || value.is_boolean())
        statement.bind(index, value.is_boolean() ? int64_t{value == true} : value.get<int64_t>());
    else
        statement.bind(index, value.is_string() ? value.get<std::string>() : value.dump());
}

// The column's name decides: text is parsed only in a column named body, so an alias in a query
// changes what the caller gets.
Json ValueOf(const SQLite::Column& column) {
    if (column.isNull()) return nullptr;
    if (column.isInteger()) return column.getInt64();
    return std::string_view(column.getName()) == "body" ? Json::parse(column.getString()) : Json(column.getString());
}

}  // namespace

ServiceDatabase::ServiceDatabase(const fs::path& file, std::function<DateTime()> clock, ServiceDraws draws,
                                 EmptyFile emptyFile)
    : _name(file.empty() ? ":memory:" : file.string()), _clock(std::move(clock)), _draws(std::move(draws)) {
    try {
        Open(file, emptyFile);
    } catch (const std::exception& error) {
        throw SaveError(SaveError::Kind::Service, _name, error.what());
    }
}

// Defined here because the unique_ptr needs the complete SQLite::Database, which the header only
// declares.
ServiceDatabase::~ServiceDatabase() = default;

// The order of steps matters. Inside a transaction foreign_keys has no effect and synchronous
// cannot be changed, so both precede BEGIN; the journal mode cannot become WAL there either, so
// COMMIT precedes UseWriteAheadLog. When a check throws, closing the connection ends the open
// transaction.
void ServiceDatabase::Open(const fs::path& file, EmptyFile emptyFile) {
    // Asked before SQLite opens the path, since opening may create the file.
    const bool existed = !file.empty() && fs::exists(file);
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    constexpr auto kAnyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    // A missing file passes, because its permissions are reported as unknown, which has the write
    // bits set.
    if ((fs::status(file).permissions() & kAnyWrite) == fs::perms::none) Fail("it is read-only");
    _database = std::make_unique<SQLite::Database>(_name, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs);
    if (sqlite3_db_readonly(_database->getHandle(), "main")) Fail("it is read-only");

    // Nothing is written before the file is known to be ours and whole.
    _database->exec("PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON; BEGIN");
    // The schema version is 0 until a first table is made, so a file of zero bytes counts as new.
    const bool isNew = Pragma("PRAGMA schema_version") == 0;
    if (isNew && existed && emptyFile == EmptyFile::Refused) Fail("{}", kEmptyFile);
    if (!isNew && Pragma("PRAGMA application_id") != kApplicationId) Fail("it belongs to another program");
    if (const int version = Pragma("PRAGMA user_version"); version > kSchemaVersion)
        Fail("it was written by a newer version (format {}, this program knows {})", version, kSchemaVersion);
    if (const std::string report = _database->execAndGet("PRAGMA quick_check(1)"); report != "ok")
        Fail("it is damaged ({})", report);
    _database->exec("COMMIT");

    UseWriteAheadLog();
    // Another device may have created the tables since the checks, so the version is read again
    // under the write lock. Tables and version are committed together, so nobody sees one without
    // the other.
    Atomically([&] {
        if (Pragma("PRAGMA user_version") != 0) return;
        _database->exec(kSchema);
        _database->exec(
            fmt::format("PRAGMA application_id = {}; PRAGMA user_version = {}", kApplicationId, kSchemaVersion));
    });
}

// SQLite does not wait for its lock here, and two devices may be creating the file at the same moment.
void ServiceDatabase::UseWriteAheadLog() {
    constexpr int kPauseMs = 10;
    // Makes at most 1000 attempts, 10 ms apart. Any result other than busy ends the loop, and the
    // check after it throws if that result was an error.
    for (int waited = 0; waited < kBusyTimeoutMs; waited += kPauseMs) {
        if (_database->tryExec("PRAGMA journal_mode = WAL") != SQLITE_BUSY) break;
        std::this_thread::sleep_for(milliseconds(kPauseMs));
    }
    _database->check(_database->getErrorCode());
}

// A nested call joins the outer transaction, so nothing is committed until the outermost work
// returns, and an inner throw must reach that level to undo anything. IMMEDIATE takes the write
// lock at the start, so work that reads and then writes cannot lose the lock to another process in
// between.
void ServiceDatabase::Atomically(const std::function<void()>& work) {
    if (_inTransaction) return work();
    Execute("BEGIN IMMEDIATE");
    _inTransaction = true;
    try {
        work();
        Execute("COMMIT");
    } catch (...) {
        _inTransaction = false;
        // tryExec does not throw, so the caller gets the error that stopped the work even if the
        // rollback fails too.
        _database->tryExec("ROLLBACK");
        throw;
    }
    _inTransaction = false;
}

Json ServiceDatabase::Setting(const std::string& name, Json fallback) {
    const auto row = QueryOne("SELECT body FROM settings WHERE name = ?", name);
    return row ? row->at("body") : fallback;
}

void ServiceDatabase::SetSetting(const std::string& name, const Json& value) {
    // Dumped here because Bind would pass a string without its quotes, and ValueOf could not parse
    // it again.
    Execute("REPLACE INTO settings VALUES (?, ?)", name, value.dump());
}

// The offset is read at each call, so a change made by another process counts from the next one.
// An offset of 3600000 puts the service an hour ahead of the clock.
int64_t ServiceDatabase::Now() {
    const TimeSpan sinceEpoch = _clock() - DateTime::UnixEpoch();
    return sinceEpoch.ticks / TimeSpan::kMillisecond + Setting(service_setting::kClockOffset, 0).get<int64_t>();
}

std::string ServiceDatabase::IsoTime(int64_t time) {
    return (DateTime::UnixEpoch() + TimeSpan{time * TimeSpan::kMillisecond}).ToIso();
}

std::string ServiceDatabase::NewId() {
    return _draws.id ? _draws.id() : secrets::NewId();
}

std::string ServiceDatabase::NewSecret() {
    return _draws.secret ? _draws.secret() : secrets::NewSecret();
}

// The handler covers the whole function, so failures to prepare, bind or step all carry the file's
// name. Statements that yield no rows return an empty array.
Json ServiceDatabase::Run(const char* sql, const std::vector<Json>& values) try {
    SQLite::Statement statement(*_database, sql);
    for (int index = 0; const Json& value : values) Bind(statement, ++index, value);
    Json rows = Json::array();
    while (statement.executeStep()) {
        Json& row = rows.emplace_back(Json::object());
        for (int index = 0; index < statement.getColumnCount(); ++index)
            row[statement.getColumnName(index)] = ValueOf(statement.getColumn(index));
    }
    return rows;
} catch (const SQLite::Exception& error) {
    Fail("{}: {}", _name, error.what());
}

// Has meaning only after an INSERT, UPDATE or DELETE; other statements leave the previous count
// standing.
int ServiceDatabase::Changes() const {
    return _database->getChanges();
}

int ServiceDatabase::Pragma(const char* sql) {
    return _database->execAndGet(sql).getInt();
}

}  // namespace ww
