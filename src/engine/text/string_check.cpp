/*
 * Collects the problems of all string tables as lines of text instead of stopping at the first.
 * CheckStrings finds the table names from the folders, loads each table, takes over the problems
 * noted while loading, and then runs CheckEntry on each entry. Tables and entries come in sorted
 * order.
 */
#include "engine/text/string_check.h"

#include <set>

#include <fmt/format.h>

#include "engine/core/assets.h"
#include "engine/text/font.h"
#include "engine/text/localization.h"
#include "engine/text/strings.h"

namespace ww {
namespace {

std::set<std::string> TableNames() {
    std::set<std::string> names;
    // The first folder names the table, so "menu/main" and "menu/shop" give "menu" once.
    for (const std::string& file : Assets::List("strings", ".txt")) names.insert(file.substr(0, file.find('/')));
    return names;
}

std::string CharactersWithoutGlyph(const std::string& text) {
    std::u32string missing = ToCodePoints(text);
    // A line break needs no glyph. A missing character that occurs twice is listed twice.
    std::erase_if(missing, [](char32_t character) { return character == '\n' || Font::Main().Has(character); });
    return ToUtf8(missing);
}

void CheckEntry(const std::string& key, const StringTable::Entry& entry, std::vector<std::string>& problems) {
    const auto report = [&](int line, std::string_view what) {
        problems.push_back(fmt::format("{}:{}: '{}' {}", entry.file, line, key, what));
    };
    // A missing text has no line of its own, so the report points at the entry's key.
    for (const Locale& locale : Localization::Locales())
        if (!entry.byLocale.contains(locale.code)) report(entry.line, fmt::format("has no '{}' text", locale.code));

    const auto model = entry.byLocale.find(Localization::Locales().front().code);
    for (const auto& [code, translation] : entry.byLocale) {
        if (!Localization::FindLocale(code)) report(translation.line, fmt::format("has the unknown locale '{}'", code));
        if (const std::string missing = CharactersWithoutGlyph(translation.text); !missing.empty())
            report(translation.line, fmt::format("uses characters that the font lacks: {}", missing));
        // Without a text in the first locale there is nothing to compare with, and the loop above
        // has already reported that gap.
        if (model == entry.byLocale.end()) continue;
        const auto names = Placeholders(translation.text);
        // These are sets, so order and repetition do not matter: "{a} {b}" agrees with "{b} {a}
        // {a}".
        if (const auto expected = Placeholders(model->second.text); names != expected)
            report(translation.line,
                   fmt::format("has the placeholders [{}] in '{}' but [{}] in '{}'", fmt::join(names, ", "), code,
                               fmt::join(expected, ", "), model->first));
    }
}

}  // namespace

std::vector<std::string> CheckStrings() {
    std::vector<std::string> problems;
    for (const std::string& name : TableNames()) {
        const StringTable table(name);
        problems.insert(problems.end(), table.Problems().begin(), table.Problems().end());
        for (const auto& [key, entry] : table.Entries()) CheckEntry(key, entry, problems);
    }
    return problems;
}

}  // namespace ww
