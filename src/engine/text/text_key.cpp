/*
 * Splits the authored text of a string key into table and entry, and reports a key that the
 * localization tables do not have.
 */
#include "engine/text/text_key.h"

#include "engine/scene/source.h"
#include "engine/text/localization.h"

namespace ww {

void ReadValue(const Source& source, TextKey& key) {
    const std::string_view text = source.Text();
    key = {};
    if (text.empty()) return;
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos) source.Fail(fmt::format("'{}' is not a string key: write Table/entry", text));
    // Only the first slash divides: "Menu/a/b" gives the table "Menu" and the entry "a/b".
    key = {std::string(text.substr(0, slash)), std::string(text.substr(slash + 1))};
    if (!Localization::Has(key.table, key.entry)) source.Fail(fmt::format("unknown string '{}'", text));
}

}  // namespace ww
