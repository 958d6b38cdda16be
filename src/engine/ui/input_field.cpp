/*
 * Edits one string for a focused text box and shows it through a label, a placeholder and a caret.
 * A press sets the focus; `Update` then folds the frame's typing into the text, checks whether the
 * focus must end and places the caret last, so that it follows the new text. Each change of
 * `_text` passes through `SetText`, which tells listeners only of real changes.
 */
#include "engine/ui/input_field.h"

#include "engine/device/input.h"
#include "engine/text/font.h"
#include "engine/text/strings.h"
#include "engine/text/text.h"
#include "engine/ui/pointer_router.h"

namespace ww {
namespace {

constexpr float kBlinkSeconds = 1;

bool IsControlCharacter(char32_t character) {
    return character < U' ' || (character >= 0x7f && character < 0xa0);
}

}  // namespace

WW_COMPONENT(InputField);

void InputField::Describe(Schema& schema) {
    Control::Describe(schema);
    schema.Field("label", _label);
    schema.Optional("placeholder", _placeholder);
    schema.Optional("caret", _caret);
    schema.Field("characterLimit", characterLimit);
    schema.Field("onValueChanged", onValueChanged);
    schema.Field("onEndEdit", onEndEdit);
}

void InputField::SetText(std::string_view text) {
    std::u32string characters = ToCodePoints(text);
    std::erase_if(characters, IsControlCharacter);
    // Control characters are already gone, so they use up none of the limit: with 3, an "a", a tab
    // and "bcd" leave "abc". Cutting code points never splits a UTF-8 sequence, and a negative
    // limit counts as 0.
    const std::string kept = ToUtf8(characters.substr(0, std::max(characterLimit, 0)));
    if (std::exchange(_text, kept) == kept) return;
    _lastEditAt = Time::RealNow();
    ShowText();
    onValueChanged.Invoke(kept);
}

void InputField::OnEnable() {
    _label->SetRich(false);
    ShowText();
    ShowCaret();
}

void InputField::OnPointerDown(const PointerEvent&) {
    if (IsInteractable()) SetFocused(true);
}

void InputField::SetFocused(bool focused) {
    // Without this check, disabling an unfocused field would switch off the text entry that
    // another field has on.
    if (std::exchange(_focused, focused) == focused) return;
    Input::Get().SetTextEntry(focused);
    _lastEditAt = Time::RealNow();
}

void InputField::Update() {
    if (!_focused) return;
    // Said again in each frame, because a field that lost the keyboard to this one may say the opposite later.
    Input::Get().SetTextEntry(true);
    Type();
    // `Type` may run listeners that end the focus, hence the second look at `_focused`;
    // `onEndEdit` is then not raised.
    if (_focused && PlayerLeft()) {
        SetFocused(false);
        onEndEdit.Invoke(std::string(_text));
    }
    ShowCaret();
}

void InputField::Type() {
    const Input& input = Input::Get();
    std::u32string characters = ToCodePoints(_text);
    if (input.Repeated(Key::Backspace) && !characters.empty()) characters.pop_back();
    SetText(ToUtf8(characters) + input.TypedText());
}

bool InputField::PlayerLeft() const {
    const Input& input = Input::Get();
    const auto pressesElsewhere = [this](const PointerInput& pointer) {
        return pointer.kind == PointerInput::Kind::Down && PointerRouter::PressTargetAt(pointer.position) != &Self();
    };
    return input.Pressed(Key::Enter) || input.Pressed(Key::Escape) || !IsInteractable() ||
           std::ranges::any_of(input.PointerEvents(), pressesElsewhere);
}

void InputField::ShowText() {
    _label->SetText(_text);
    if (_placeholder) _placeholder->SetActive(_text.empty());
}

void InputField::ShowCaret() {
    if (!_caret) return;
    _caret->SetEnabled(_focused && std::fmod(Time::RealNow() - _lastEditAt, kBlinkSeconds) < kBlinkSeconds / 2);

    const TextLayout& layout = _label->Layout();
    const Rect box = _label->GetRect().LocalRect();
    // With two blanks after "ab" the last other character is at 1, which gives 4 - 2 = 2. When
    // there are only blanks the search yields `npos`, and adding 1 wraps it to 0, so all of them
    // count.
    const size_t trailingBlanks = _text.size() - (_text.find_last_not_of(' ') + 1);
    // A box from 0 to 200 with an extent of 80 and an alignment of 0.5 gives 60 + 80 = 140, before
    // the blanks.
    const float end = box.min.x + (box.Size().x - layout.extent.x) * _label->Alignment().x + layout.extent.x +
                      trailingBlanks * Font::Main().Advance(U' ') * layout.fontSize;
    _caret->SetPosition(_label->Self().Matrix().Point({std::min(end, box.max.x), box.Centre().y}));
}

}  // namespace ww
