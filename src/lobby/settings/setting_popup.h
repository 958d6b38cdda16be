#pragma once

#include "foundation/popups/popup_base2.h"

namespace ww {

class AccountPopup;
class BackEndClient;
class LanguagePopupView;
class LocalizedText;
class SettingSlider;
class SettingToggleButton;
class Text;

/// Edits the preferences of `GlobalValue` in memory, and saves them when it closes. It also holds the language and
/// account views.
class SettingPopup final : public PopupBase2 {
public:
    void Describe(Schema& schema) override;
    void PreInit(RectTransform& popupCanvasTrs, float dimmingTime) override;
    void ShowWill() override;
    /// Closes the innermost view; at the top level, the popup.
    void OnPressedBackKey() override;

private:
    void ShowPreferences();
    void BindControls();
    void FetchGamerId();
    void OnChangedLang();

    void OnPressedCopyGamerId();
    void OnPressedLanguageButton();
    void OnPressedAccountButton();
    void OnPressedCommunityButton();
    void OnPressedTermsButton();
    void OnPressedPrivacyButton();

    /// Music, effect sounds, vibration and the joystick.
    std::vector<Ref<SettingToggleButton>> _settingToggleButtons;
    Ref<SettingSlider> _effectOpacitySlider;
    Ref<LocalizedText> _gamerIdStringEvent;
    Ref<Text> _versionText, _curLangText;
    Ref<LanguagePopupView> _languagePopupView;
    Ref<AccountPopup> _accountPopup;
    Inject<BackEndClient> _client;

    /// Empty when the back end did not tell it.
    std::string _gamerId;
};

}  // namespace ww
