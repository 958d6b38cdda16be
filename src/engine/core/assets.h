#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ww {

/// The program's content by relative path, such as "scenes/Splash.xml". A backslash counts as a slash. Paths that
/// would leave the content folders are never found.
struct Assets {
    /// Searches this folder ahead of the shipped ones until the run ends.
    static void AddRoot(std::filesystem::path folder);

    static std::optional<std::filesystem::path> Find(std::string_view path);
    static bool Exists(std::string_view path) { return Find(path).has_value(); }
    /// Throws when the asset is missing, as does `Read`.
    static std::filesystem::path Path(std::string_view path);
    static std::string Read(std::string_view path);
    /// The sorted names of all files below `folder` that end in `extension`, without either: "ui/button".
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);

    /// How many files `Read` has taken from disk in this run.
    static int ReadCount();
};

}  // namespace ww
