#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace SQLite {
class Database;
}

namespace ww {

/// What the client keeps on the device, by key. The file holds the sign-in secrets, so only its owner may read it.
class DeviceStore {
public:
    /// An empty path keeps everything in memory. A file that is damaged or cannot be written stops the program,
    /// untouched.
    explicit DeviceStore(std::filesystem::path file);
    ~DeviceStore();

    std::optional<std::string> Get(const std::string& key);
    void Set(const std::string& key, const std::string& value);
    void Remove(const std::string& key);

private:
    SQLite::Database& Database();

    std::filesystem::path _file;
    std::unique_ptr<SQLite::Database> _database;
};

}  // namespace ww
