/*
 * Leads a new player from the guest warning to the terms, and from there back into the sign-in.
 * Agreeing in GuestLoginPopup hides it and shows TermsPopup; agreeing there stores the consent and
 * calls RestartLogin. The ticks are kept nowhere but in the active state of the mark objects, from
 * which the agree button is worked out anew.
 */
#include "backend/online/back_end_auth_manager.h"
#include "data/config/global_value.h"
#include "engine/device/preferences.h"
#include "engine/text/localized_text.h"
#include "engine/ui/button.h"
#include "foundation/popups/popup_base2.h"
#include "lobby/account/sign_in_flow.h"
#include "lobby/system/web_links.h"

// What a new player is asked before the first sign-in.
namespace ww {

/// Warns that a guest account lives on this device only; where it can be linked, says where.
class GuestLoginPopup final : public PopupBase2 {
public:
    void Describe(Schema& schema) override {
        PopupBase2::Describe(schema);
        schema.Required("descTextEvent", _descTextEvent);
        schema.Handler("OnPressedAgreeButton", this, &GuestLoginPopup::OnPressedAgreeButton);
    }

    void ShowWill() override {
        PopupBase2::ShowWill();
        // Chosen at each showing, so the text follows what CanLinkOnThisDevice answers at that
        // moment.
        _descTextEvent->SetEntry(BackEndAuthManager::CanLinkOnThisDevice() ? "GuestLoginPopup_Desc_Link"
                                                                           : "GuestLoginPopup_Desc");
    }

private:
    void OnPressedAgreeButton() {
        _popupManager->HidePopup<GuestLoginPopup>();
        // Shown by name, as the class TermsPopup is declared only further down.
        _popupManager->ShowPopup("TermsPopup");
    }

    Ref<LocalizedText> _descTextEvent;
};

/// The terms of use and the privacy policy; both must be ticked.
class TermsPopup final : public PopupBase2 {
public:
    void Describe(Schema& schema) override {
        PopupBase2::Describe(schema);
        schema.Required("checkmark", _checkmark);
        schema.Field("rightButton", _rightButton);
        schema.Handler("OnPressedCheck", this, &TermsPopup::OnPressedCheck);
        schema.Handler("OnPressedTermsButton", this, &TermsPopup::OnPressedTermsButton);
        schema.Handler("OnPressedPrivacyButton", this, &TermsPopup::OnPressedPrivacyButton);
        schema.Handler("OnPressedAgreeButton", this, &TermsPopup::OnPressedAgreeButton);
    }

    void ShowWill() override {
        PopupBase2::ShowWill();
        // The marks keep their state between showings, so the button has to be brought into line
        // with them before the player sees it.
        RefreshAgreeButton();
    }

private:
    void OnPressedCheck(int num) {
        // The number comes from the scene's button and counts from 0; one outside the list makes
        // at() throw.
        Object& mark = *_checkmark.at(num);
        mark.SetActive(!mark.ActiveSelf());
        RefreshAgreeButton();
    }

    void OnPressedTermsButton() { WebLinks::Open(WebLinks::Load().termsOfUse, *_signalBus); }
    void OnPressedPrivacyButton() { WebLinks::Open(WebLinks::Load().privacyPolicy, *_signalBus); }

    void OnPressedAgreeButton() {
        _popupManager->HidePopup<TermsPopup>();
        // The consent is written before RestartLogin, so that the resumed sign-in can already find
        // it.
        Preferences::SetInt("IsTermsAgree", 1);
        GlobalValue::SaveGlobalValue();
        _signInFlow->RestartLogin();
    }

    void RefreshAgreeButton() {
        // With two marks, ticking the first leaves the button off, ticking the second turns it on,
        // and unticking either turns it off again.
        _rightButton->SetInteractable(std::ranges::all_of(_checkmark, [](auto& mark) { return mark->ActiveSelf(); }));
    }

    std::vector<Ref<Object>> _checkmark;
    Ref<Button> _rightButton;
    Inject<SignInFlow> _signInFlow;
};

WW_COMPONENT(GuestLoginPopup);
WW_COMPONENT(TermsPopup);

}  // namespace ww
