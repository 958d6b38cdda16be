#pragma once

#include "engine/async/event.h"
#include "engine/text/text.h"
#include "engine/text/text_arguments.h"
#include "engine/text/text_key.h"

namespace ww {

/// A label that shows an entry of a string table, and follows the selected locale. Every change shows at once, also
/// while its object is inactive. Without a key it is a plain `Text`.
class LocalizedText final : public Text {
public:
    void Describe(Schema& schema) override;

    const TextKey& Key() const { return _key; }
    /// The arguments stay.
    void SetKey(TextKey key);
    void SetKey(std::string table, std::string entry) { SetKey(TextKey{std::move(table), std::move(entry)}); }
    /// In the same table.
    void SetEntry(std::string entry) { SetKey(_key.table, std::move(entry)); }
    void SetTable(std::string table) { SetKey(std::move(table), _key.entry); }

    const TextArguments& Arguments() const { return _arguments; }
    /// Fills the placeholder `{name}`, now and in any later entry.
    void SetArgument(std::string_view name, TextValue value);
    /// Forgets the earlier ones.
    void SetArguments(TextArguments arguments);

    /// Formats the entry again.
    void Refresh();

    /// Raised after each formatting, even if the text came out the same.
    Event<> onTextUpdated;

private:
    TextKey _key;
    TextArguments _arguments;
    bool _followsLocale = false;
};

}  // namespace ww
