/*
 * Connects the settings controls to the fields of GlobalValue, and opens the language view, the
 * account view and the web links. PreInit fills the controls and binds them, after which each
 * change goes straight into GlobalValue. These changes stay in memory until the back key closes
 * the popup itself. ShowWill fills the controls again at each opening.
 */
#include "lobby/settings/setting_popup.h"

#include <array>

#include "data/config/global_value.h"
#include "data/config/remote_config.h"
#include "data/media/sound_manager.h"
#include "engine/device/device.h"
#include "engine/scene/schema.h"
#include "engine/text/localization.h"
#include "engine/text/localized_text.h"
#include "foundation/widgets/slide_buttons.h"
#include "lobby/account/account_popup.h"
#include "lobby/settings/language_popup_view.h"
#include "lobby/settings/setting_slider.h"
#include "lobby/system/web_links.h"
#include "services/client/back_end_client.h"

namespace ww {
namespace {

/// In the order of the toggles.
constexpr std::array kSwitches{&GlobalValue::IsBgm, &GlobalValue::IsSfx, &GlobalValue::IsVibration,
                               &GlobalValue::IsShowJoyStick};

/// `ToggleBGM(false)` would silence the effects too, which have a switch of their own.
void SwitchMusic(bool on) {
    SoundManager& sound = *SoundManager::Instance();
    // Off means volume 0 here, while the toggle below stays on in both cases.
    sound.BGMVolume = on ? 1 : 0;
    sound.ToggleBGM(true);
}

}  // namespace

WW_COMPONENT(SettingPopup);

void SettingPopup::Describe(Schema& schema) {
    PopupBase2::Describe(schema);
    schema.Required("settingToggleButtons", _settingToggleButtons);
    schema.Field("effectOpacitySlider", _effectOpacitySlider);
    schema.Field("gamerIdStringEvent", _gamerIdStringEvent);
    schema.Field("versionText", _versionText);
    schema.Field("curLangText", _curLangText);
    schema.Field("languagePopupView", _languagePopupView);
    schema.Field("accountPopup", _accountPopup);
    schema.Handler("OnPressedCopyGamerId", this, &SettingPopup::OnPressedCopyGamerId);
    schema.Handler("OnPressedLanguageButton", this, &SettingPopup::OnPressedLanguageButton);
    schema.Handler("OnPressedAccountButton", this, &SettingPopup::OnPressedAccountButton);
    schema.Handler("OnPressedCommunityButton", this, &SettingPopup::OnPressedCommunityButton);
    schema.Handler("OnPressedTermsButton", this, &SettingPopup::OnPressedTermsButton);
    schema.Handler("OnPressedPrivacyButton", this, &SettingPopup::OnPressedPrivacyButton);
}

void SettingPopup::PreInit(RectTransform& popupCanvasTrs, float dimmingTime) {
    PopupBase2::PreInit(popupCanvasTrs, dimmingTime);
    // A tap in the language view comes back through this event, which updates the language name
    // and the highlighted button.
    Localization::OnLocaleChanged().Subscribe(this, &SettingPopup::OnChangedLang);
    // Has to come before ShowPreferences, which reads these values.
    GlobalValue::InitGlobalValue();
    ShowPreferences();
    // Bound after the controls show the stored values, so that a control's starting state cannot
    // replace a stored one.
    BindControls();
    _versionText->SetText(Device::Get().appVersion);
    _languagePopupView->PreInit();
    // The answer is kept in _gamerId, and ShowWill only reads it, so opening the popup sends no
    // new request.
    FetchGamerId();
}

void SettingPopup::ShowWill() {
    PopupBase2::ShowWill();
    // An unknown id is shown as a dash, but _gamerId stays empty, so the copy button does not copy
    // the dash.
    _gamerIdStringEvent->SetArgument("value", _gamerId.empty() ? "-" : _gamerId);
    OnChangedLang();
    ShowPreferences();
}

// One press reaches one view: the account view first, then the language view, then the popup. The
// early returns also skip the save, so backing out of an inner view writes nothing.
void SettingPopup::OnPressedBackKey() {
    if (_accountPopup->Self().ActiveSelf()) return _accountPopup->OnPressedBackButton();
    if (_languagePopupView->Self().ActiveSelf()) return _languagePopupView->Close();
    PopupBase2::OnPressedBackKey();
    GlobalValue::SaveGlobalValue();
}

void SettingPopup::ShowPreferences() {
    const GlobalValue& values = GlobalValue::Get();
    // Toggle and field are paired by index: i = 1 shows IsSfx on the second toggle. The checked
    // access makes a list that is too short fail here, before BindControls indexes it unchecked.
    for (size_t i = 0; i < kSwitches.size(); ++i) _settingToggleButtons.at(i)->SetChecked(values.*kSwitches[i]);
    _effectOpacitySlider->SetPercent(values.EffectOpacity);
}

void SettingPopup::BindControls() {
    for (size_t i = 0; i < kSwitches.size(); ++i)
        _settingToggleButtons[i]->isChecked.Subscribe(this, [i](bool on) { GlobalValue::Get().*kSwitches[i] = on; });
    // The loop has already made the first toggle store IsBgm; this second subscription applies the
    // change to the sound at once.
    _settingToggleButtons.front()->isChecked.Subscribe(this, SwitchMusic);
    // SetPercent does not raise onMoved, so showing the stored opacity never writes it back.
    _effectOpacitySlider->onMoved.Subscribe(this, [](int percent) { GlobalValue::Get().EffectOpacity = percent; });
}

void SettingPopup::FetchGamerId() {
    // A failed request is passed over silently and leaves the id empty.
    if (const BackEndAnswer answer = _client->GetUserInfo(); answer.IsSuccess())
        _gamerId = answer.value.at("row").at("gamerId");
}

void SettingPopup::OnChangedLang() {
    _curLangText->SetText(Localization::Selected().name);
    _languagePopupView->MarkSelected();
}

void SettingPopup::OnPressedCopyGamerId() {
    if (!_gamerId.empty()) Device::Get().SetClipboard(_gamerId);
}

void SettingPopup::OnPressedLanguageButton() {
    _languagePopupView->Show();
}

void SettingPopup::OnPressedAccountButton() {
    _accountPopup->Self().SetActive(true);
}

void SettingPopup::OnPressedCommunityButton() {
    WebLinks::Open(RemoteConfig::Get().DiscordURL, *_signalBus);
}

void SettingPopup::OnPressedTermsButton() {
    WebLinks::Open(WebLinks::Load().termsOfUse, *_signalBus);
}

void SettingPopup::OnPressedPrivacyButton() {
    WebLinks::Open(WebLinks::Load().privacyPolicy, *_signalBus);
}

}  // namespace ww
