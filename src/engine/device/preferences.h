#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ww {

/// The device's key-value store. Each write is stored before it returns. A key that holds another type than the one
/// asked for counts as absent. Until `Open` is called, values last only for the run.
struct Preferences {
    /// Creates the file when missing. Throws, and leaves it as it is, when it is not a sound store.
    static void Open(const std::filesystem::path& file);

    static int GetInt(std::string_view key, int fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static bool HasKey(std::string_view key);

    static void SetInt(std::string_view key, int value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
};

}  // namespace ww
