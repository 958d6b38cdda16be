/*
 * Feeds values into the placeholders of a localised label. SetValue turns the type into a
 * placeholder name and hands the text to the label, and Awake blanks the placeholders that have no
 * value yet.
 */
#include "data/media/smart_localize_string_event.h"

#include "engine/text/localized_text.h"
#include "foundation/utils/value_extensions.h"

namespace ww {
namespace {

std::string ArgumentName(SmartStringType type) {
    if (!IsDefined(type)) Fail("type is out of range: {}", ToString(type));
    return StringExtensions::GetForefrontToLower(ToString(type));
}

}  // namespace

WW_COMPONENT(SmartLocalizeStringEvent);

void SmartLocalizeStringEvent::Describe(Schema& schema) {
    schema.Optional("myStr", _myStr);
}

void SmartLocalizeStringEvent::Awake() {
    TextArguments arguments = Label().Arguments();
    // Fills only the names that are missing, so a value set before this wake survives.
    for (const SmartStringType type : EnumValues<SmartStringType>())
        if (!arguments.Find(ArgumentName(type))) arguments.Set(ArgumentName(type), "");
    Label().SetArguments(std::move(arguments));
}

void SmartLocalizeStringEvent::SetValue(SmartStringType type, std::string_view str) {
    Label().SetArgument(ArgumentName(type), str);
}

void SmartLocalizeStringEvent::SetId(std::string id) {
    Label().SetEntry(std::move(id));
}

const TextKey& SmartLocalizeStringEvent::GetStringRef() const {
    return Label().Key();
}

LocalizedText& SmartLocalizeStringEvent::Label() const {
    // The result is dereferenced unchecked, so either the template names a label or this object
    // carries one.
    return *(_myStr ? _myStr : Get<LocalizedText>());
}

}  // namespace ww
