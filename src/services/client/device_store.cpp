#include "services/client/device_store.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include "engine/core/error.h"
#include "engine/device/save_error.h"

namespace ww {
namespace {

namespace fs = std::filesystem;

constexpr int kBusyTimeoutMs = 5000;

}  // namespace

DeviceStore::DeviceStore(fs::path file) : _file(std::move(file)) {
    if (_file.empty()) return;
    try {
        Database();
    } catch (const std::exception& error) {
        throw SaveError(SaveError::Kind::Device, _file, error.what());
    }
}

DeviceStore::~DeviceStore() = default;

std::optional<std::string> DeviceStore::Get(const std::string& key) {
    SQLite::Statement query(Database(), "SELECT value FROM entries WHERE key = ?");
    query.bind(1, key);
    return query.executeStep() ? std::optional(query.getColumn(0).getString()) : std::nullopt;
}

void DeviceStore::Set(const std::string& key, const std::string& value) {
    SQLite::Statement write(Database(), "REPLACE INTO entries VALUES (?, ?)");
    write.bind(1, key);
    write.bind(2, value);
    write.exec();
}

void DeviceStore::Remove(const std::string& key) {
    SQLite::Statement write(Database(), "DELETE FROM entries WHERE key = ?");
    write.bind(1, key);
    write.exec();
}

SQLite::Database& DeviceStore::Database() {
    if (_database) return *_database;
    if (_file.has_parent_path()) fs::create_directories(_file.parent_path());
    auto database = std::make_unique<SQLite::Database>(_file.empty() ? ":memory:" : _file.string(),
                                                       SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs);
    if (!_file.empty()) {
        if (sqlite3_db_readonly(database->getHandle(), "main")) Fail("it is read-only");
        if (database->execAndGet("PRAGMA quick_check").getString() != "ok") Fail("it is damaged");
        fs::permissions(_file, fs::perms::owner_read | fs::perms::owner_write);
    }
    database->exec(
        "PRAGMA journal_mode = WAL; PRAGMA secure_delete = ON;"
        "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    _database = std::move(database);
    return *_database;
}

}  // namespace ww
