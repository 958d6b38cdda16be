#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/async/event.h"
#include "engine/text/string_table.h"
#include "engine/text/text_arguments.h"
#include "engine/text/text_key.h"

namespace ww {

/// The string tables in the selected language. A table is read when it is first asked for.
struct Localization {
    /// In the order in which they are offered. The first is selected at the start.
    static const std::vector<Locale>& Locales();
    /// Null unless a locale has exactly this code.
    static const Locale* FindLocale(std::string_view code);
    static const Locale& Selected();
    /// Switches every localised label at once. Throws for a code that is not offered.
    static void Select(std::string_view code);
    /// Raised after another locale was selected.
    static Event<>& OnLocaleChanged();

    static bool Has(std::string_view table, std::string_view entry);
    /// The text with its braces untouched. One that the selected locale lacks comes from the first locale; a missing
    /// entry gives a text that begins with "No translation".
    static std::string Get(std::string_view table, std::string_view entry);
    static std::string Get(const TextKey& key) { return Get(key.table, key.entry); }
    /// The same with the named placeholders filled in.
    static std::string Format(std::string_view table, std::string_view entry, const TextArguments& arguments);
};

}  // namespace ww
