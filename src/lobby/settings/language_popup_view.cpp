/*
 * Builds one button per offered locale and turns a tap into a language switch. A tap stores the
 * code in the preferences and in GlobalValue before selecting it. The tap handler does not move
 * the highlight itself: Show does, and so does SettingPopup when the locale changes.
 */
#include "lobby/settings/language_popup_view.h"

#include "backend/online/back_end_auth_manager.h"
#include "data/config/global_value.h"
#include "engine/device/preferences.h"
#include "engine/scene/schema.h"
#include "engine/text/localization.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace ww {

WW_COMPONENT(LanguageButton);
WW_COMPONENT(LanguagePopupView);

void LanguageButton::Describe(Schema& schema) {
    schema.Field("text", _text);
    schema.Field("button", _button);
    schema.Field("image", _image);
}

void LanguageButton::PreInit(const Locale& language, const std::function<void(const std::string&)>& onPressed) {
    Self().name = idCode = language.code;
    _text->SetText(language.name);
    // The lambda holds its own copy of onPressed, since the parameter is a reference that may not
    // outlive this call.
    _button->onClick.Subscribe(this, [=, this] { onPressed(idCode); });
}

void LanguageButton::UpdateButton(Sprite sprite) {
    _image->SetSprite(sprite);
}

void LanguagePopupView::Describe(Schema& schema) {
    schema.Field("button", _buttonPrefab);
    schema.Field("buttonRoot", _buttonRoot);
    schema.Required("sprites", _sprites);
    schema.Handler("Close", this, &LanguagePopupView::Close);
}

void LanguagePopupView::PreInit() {
    for (const Locale& language : Localization::Locales()) {
        auto& button = _buttonPrefab.Instantiate<LanguageButton>(_buttonRoot);
        button.PreInit(language, std::bind_front(&LanguagePopupView::OnPressedLangButton, this));
        _buttons.emplace_back(&button);
    }
}

void LanguagePopupView::Show() {
    Self().SetActive(true);
    MarkSelected();
}

void LanguagePopupView::MarkSelected() {
    // The comparison is the index: false picks sprite 0 and true picks sprite 1, so the list needs
    // two entries in that order.
    for (const Ref<LanguageButton>& button : _buttons)
        button->UpdateButton(_sprites.at(button->idCode == Localization::Selected().code));
}

void LanguagePopupView::OnPressedLangButton(const std::string& id) {
    // Tested before anything is written, so an unknown code leaves the stored language as it was.
    if (!Localization::FindLocale(id)) return;
    Preferences::SetString("lang", id);
    GlobalValue::Get().LocaleCode = id;
    Localization::Select(id);
    _auth->TryUpdateCountryCode();
}

}  // namespace ww
