/*
 * Keeps integers and strings by key in a map in memory, backed by an SQLite table once `Open` has
 * run. `Open` loads the whole table into the map, and from then on reads touch the map alone. A
 * change goes to the file first and to the map after it, so a write that fails leaves the old
 * value in both. Without a file the writes are skipped and only the map changes.
 */
#include "engine/device/preferences.h"

#include <map>
#include <memory>
#include <variant>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include "engine/core/error.h"
#include "engine/core/per_run.h"
#include "engine/device/save_error.h"

namespace ww {
namespace {

using Value = std::variant<int, std::string>;

constexpr int kBusyTimeoutMs = 2000;

/// Reads are answered from memory; writes go through to the file.
struct Store {
    std::map<std::string, Value, std::less<>> values;
    std::unique_ptr<SQLite::Database> file;

    template <class... Arguments>
    void Write(const char* sql, const Arguments&... arguments) {
        if (!file) return;
        try {
            SQLite::Statement statement(*file, sql);
            // SQLite numbers parameters from 1, so the index is raised before each bind: a key and
            // a value get 1 and 2. A statement without arguments binds nothing.
            [[maybe_unused]] int index = 0;
            (statement.bind(++index, arguments), ...);
            statement.exec();
        } catch (const SQLite::Exception& error) {
            Fail("cannot write the preferences in {}: {}", file->getFilename(), error.what());
        }
    }
};

Store Load(const std::filesystem::path& path) {
    Store store;
    store.file =
        std::make_unique<SQLite::Database>(path.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs);
    // SQLite falls back to reading alone when a file is write-protected, even if writing was asked
    // for; asking here fails at the start instead of at the first write.
    if (sqlite3_db_readonly(store.file->getHandle(), "main")) Fail("it is read-only");
    // Checked before the statements below change anything in the file.
    if (store.file->execAndGet("PRAGMA quick_check").getString() != "ok") Fail("the file is damaged");
    // With a write-ahead log a write does not wait for the disk, and a power cut still leaves a sound file.
    store.file->exec(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS preference (key TEXT PRIMARY KEY, value NOT NULL)");
    for (SQLite::Statement rows(*store.file, "SELECT key, value FROM preference"); rows.executeStep();) {
        const SQLite::Column value = rows.getColumn(1);
        store.values[rows.getColumn(0).getString()] = value.isInteger() ? Value(value.getInt()) : value.getString();
    }
    return store;
}

template <class T>
const T* Find(std::string_view key) {
    const auto& values = PerRun<Store>().values;
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

template <class T>
void Set(std::string_view key, T value) {
    // An equal value costs no write. A key that holds the other type is not found here, so it is
    // replaced along with its type.
    if (const T* stored = Find<T>(key); stored && *stored == value) return;
    Store& store = PerRun<Store>();
    store.Write("REPLACE INTO preference VALUES (?, ?)", std::string(key), value);
    store.values[std::string(key)] = std::move(value);
}

}  // namespace

void Preferences::Open(const std::filesystem::path& file) {
    try {
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
        // Assigned only when the whole load has succeeded; until then the previous store stays in
        // use.
        PerRun<Store>() = Load(file);
    } catch (const std::exception& error) {
        throw SaveError(SaveError::Kind::Preferences, file, error.what());
    }
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

// True for either type, so `GetInt` can still return its fallback for a key that is present as a
// string.
bool Preferences::HasKey(std::string_view key) {
    return PerRun<Store>().values.contains(key);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Preferences::DeleteKey(std::string_view key) {
    Store& store = PerRun<Store>();
    store.Write("DELETE FROM preference WHERE key = ?", std::string(key));
    store.values.erase(std::string(key));
}

void Preferences::DeleteAll() {
    Store& store = PerRun<Store>();
    store.Write("DELETE FROM preference");
    store.values.clear();
}

}  // namespace ww
