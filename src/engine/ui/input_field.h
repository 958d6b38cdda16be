#pragma once

#include <string>

#include "engine/ui/button.h"

namespace ww {

class Graphic;
class Text;

/// One line of text that the player types. A tap gives it the keyboard; Enter, Escape or a press elsewhere takes it
/// away.
class InputField final : public Control {
public:
    void Describe(Schema& schema) override;

    /// UTF-8.
    const std::string& GetText() const { return _text; }
    /// Drops control characters and what is over the limit. Raises `onValueChanged` when that leaves another text.
    void SetText(std::string_view text);

    bool IsFocused() const { return _focused; }
    void OnPointerDown(const PointerEvent& event) override;

    /// In code points.
    int characterLimit = 64;
    Event<const std::string&> onValueChanged;
    /// Raised when the player takes the keyboard away.
    Event<const std::string&> onEndEdit;

protected:
    void OnEnable() override;
    void OnDisable() override { SetFocused(false); }
    void Update() override;

private:
    void SetFocused(bool focused);
    void Type();
    bool PlayerLeft() const;
    void ShowText();
    void ShowCaret();

    std::string _text;
    Ref<Text> _label;
    /// Shows while there is no text.
    Ref<Object> _placeholder;
    /// Blinks at the end of the text.
    Ref<Graphic> _caret;
    bool _focused = false;
    float _lastEditAt = 0;
};

}  // namespace ww
