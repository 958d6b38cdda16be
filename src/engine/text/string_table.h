#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ww {

/// A language that the texts are offered in.
struct Locale {
    std::string code;
    /// What its own speakers call it.
    std::string name;
};

/// Reads "strings/locales.ini". Never empty.
std::vector<Locale> LoadLocales();

/// The entries of all files below "strings/<name>/". An entry is a line `[key]` followed by one line `code = text` for
/// each locale. `\n` in a text is a line break, and a line that starts with `#` is a comment.
class StringTable {
public:
    struct Translation {
        std::string text;
        int line;
    };

    struct Entry {
        std::string file;
        int line;
        std::map<std::string, Translation, std::less<>> byLocale;
    };

    /// A line that cannot be read is skipped and noted in `Problems`. An unknown table is empty.
    explicit StringTable(std::string_view name);

    /// Null when there is no such entry.
    const Entry* Find(std::string_view key) const;
    const auto& Entries() const { return _entries; }
    /// Each starts with its file and line.
    const std::vector<std::string>& Problems() const { return _problems; }

private:
    void ReadFile(const std::string& file);

    std::map<std::string, Entry, std::less<>> _entries;
    std::vector<std::string> _problems;
};

}  // namespace ww
