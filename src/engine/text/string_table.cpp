/*
 * Reads the list of languages and the string tables from line-based files. ForEachLine supplies
 * numbered lines to both readers, and ReadAssignment splits the "name = value" lines. The two
 * differ in strictness: LoadLocales fails at the first bad line, while StringTable notes a problem
 * and reads on. A table reads all its files in its constructor, into one map that they share, so a
 * key must be unique across them.
 */
#include "engine/text/string_table.h"

#include <optional>
#include <sstream>

#include <utf8cpp/utf8.h>

#include "engine/core/assets.h"
#include "engine/core/error.h"
#include "engine/core/words.h"
#include "engine/text/strings.h"

namespace ww {
namespace {

constexpr std::string_view kLocalesFile = "strings/locales.ini";

/// Visits the lines that are neither blank nor comments, stripped and with their numbers.
template <class Visitor>
void ForEachLine(std::string_view file, Visitor visit) {
    std::istringstream content(Assets::Read(file));
    int number = 0;
    for (std::string line; std::getline(content, line);) {
        // Counts skipped lines too, so that the numbers match the file.
        ++number;
        if (const auto text = Stripped(line); !text.empty() && !text.starts_with('#')) visit(text, number);
    }
}

struct Assignment {
    std::string name, value;
};

std::optional<Assignment> ReadAssignment(std::string_view line) {
    // Splits at the first "=", so "en = a = b" has the value "a = b". An empty value is accepted.
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    return Assignment{std::string(Stripped(line.substr(0, equals))), std::string(Stripped(line.substr(equals + 1)))};
}

}  // namespace

std::vector<Locale> LoadLocales() {
    std::vector<Locale> locales;
    ForEachLine(kLocalesFile, [&](std::string_view line, int number) {
        const auto locale = ReadAssignment(line);
        if (!locale) Fail("{}:{}: expected 'code = name'", kLocalesFile, number);
        locales.push_back({locale->name, locale->value});
    });
    if (locales.empty()) Fail("{} offers no language", kLocalesFile);
    return locales;
}

StringTable::StringTable(std::string_view name) {
    const std::string folder = fmt::format("strings/{}", name);
    // The listed names come without their extension, so it is added again.
    for (const std::string& file : Assets::List(folder, ".txt")) ReadFile(fmt::format("{}/{}.txt", folder, file));
}

const StringTable::Entry* StringTable::Find(std::string_view key) const {
    const auto found = _entries.find(key);
    return found == _entries.end() ? nullptr : &found->second;
}

void StringTable::ReadFile(const std::string& file) {
    // Points into the map, whose nodes stay in place when more entries are added.
    Entry* entry = nullptr;
    // Takes the texts below a repeated key, so that they neither mix with the first entry nor
    // count as texts without a key.
    Entry repeated;
    ForEachLine(file, [&](std::string_view line, int number) {
        const auto report = [&](std::string_view what) {
            _problems.push_back(fmt::format("{}:{}: {}", file, number, what));
        };
        if (!utf8::is_valid(line.begin(), line.end())) return report("the line is not UTF-8");

        if (line.starts_with('[') && line.ends_with(']')) {
            // One character cannot be both brackets, so the line has at least two and the length
            // cannot underflow.
            const std::string key(line.substr(1, line.size() - 2));
            const auto [found, isNew] = _entries.try_emplace(key, Entry{file, number});
            if (!isNew) report(fmt::format("'{}' is already at {}:{}", key, found->second.file, found->second.line));
            entry = isNew ? &found->second : &(repeated = {});
            return;
        }
        const auto text = ReadAssignment(line);
        if (!text) return report("expected '[key]' or 'locale = text'");
        if (!entry) return report("a text must follow its [key]");
        // The first text for a locale stays. Line breaks are put in after stripping, so a "\n" at
        // either end of a text survives.
        if (!entry->byLocale.try_emplace(text->name, Translation{Replace(text->value, "\\n", "\n"), number}).second)
            report(fmt::format("a second '{}' text", text->name));
    });
}

}  // namespace ww
