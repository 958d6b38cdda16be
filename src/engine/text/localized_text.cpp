/*
 * Formats a string table's entry into the label. New keys, new arguments and a change of locale
 * all end in Refresh.
 */
#include "engine/text/localized_text.h"

#include "engine/text/localization.h"

namespace ww {

WW_COMPONENT(LocalizedText);

void LocalizedText::Describe(Schema& schema) {
    Text::Describe(schema);
    schema.Field("table", _key.table);
    // Goes through SetKey, so that a described key subscribes and formats; the table above is only
    // stored.
    schema.Property<&LocalizedText::Key, [](LocalizedText* self, TextKey key) { self->SetKey(key); }>("key", this);
    schema.Field("onTextUpdated", onTextUpdated);
}

void LocalizedText::SetKey(TextKey key) {
    _key = std::move(key);
    // The flag keeps later keys from subscribing again, which would refresh the label several
    // times per change.
    if (!std::exchange(_followsLocale, true)) Localization::OnLocaleChanged().Subscribe(this, &LocalizedText::Refresh);
    Refresh();
}

void LocalizedText::SetArgument(std::string_view name, TextValue value) {
    _arguments.Set(name, std::move(value));
    Refresh();
}

void LocalizedText::SetArguments(TextArguments arguments) {
    _arguments = std::move(arguments);
    Refresh();
}

void LocalizedText::Refresh() {
    // Arguments set before there is a key are kept and used once it comes.
    if (_key.Empty()) return;
    SetText(_arguments.Fill(Localization::Get(_key)));
    onTextUpdated.Invoke();
}

}  // namespace ww
