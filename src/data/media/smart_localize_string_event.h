#pragma once

#include <string>

#include "engine/core/enum.h"
#include "engine/scene/component.h"
#include "engine/text/text_key.h"

namespace ww {

class LocalizedText;

/// Each names the placeholder that is spelt like it, with a small first letter: `GoalValue` fills "{goalValue}".
WW_ENUM(SmartStringType, Value, Level, Count, GoalValue, Index, Stage, LockType, Day);

/// Fills the placeholders of a localised label. A placeholder that was never set shows nothing.
class SmartLocalizeStringEvent final : public Component {
public:
    void Describe(Schema& schema) override;
    void Awake() override;

    void SetValue(SmartStringType type, std::string_view str);
    /// Shows another entry of the same table, with the same values.
    void SetId(std::string id);
    const TextKey& GetStringRef() const;

private:
    LocalizedText& Label() const;

    /// The label on the same object, unless the template names another.
    Ref<LocalizedText> _myStr;
};

}  // namespace ww
