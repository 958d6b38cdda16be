/*
 * Links a guest to a platform account, signs out for account deletion, and settles the case where
 * the platform's identity already has an account. AccountPopup sends the requests through
 * WaitingFor, which wraps them in the loading overlay, and sorts their failures into signals. A
 * link refused with status 409 opens DuplicatedAccountPopupView. A yes there drops the guest and
 * restarts at the splash scene, while a no reports back through onDeclined so that the labels are
 * refreshed.
 */
#include "lobby/account/account_popup.h"

#include "backend/signals.h"
#include "engine/async/signal_bus.h"
#include "engine/device/device.h"
#include "engine/scene/world.h"
#include "engine/text/localized_text.h"
#include "lobby/system/system_popup.h"
#include "services/client/back_end_client.h"

namespace ww {

WW_COMPONENT(DuplicatedAccountPopupView);
WW_COMPONENT(AccountPopup);

void DuplicatedAccountPopupView::Describe(Schema& schema) {
    schema.Handler("OnPressedDuplicatedAnswerButton", this,
                   &DuplicatedAccountPopupView::OnPressedDuplicatedAnswerButton);
}

void DuplicatedAccountPopupView::Close() {
    // Without this test, closing a view that is already hidden would report a second refusal.
    if (!Self().ActiveSelf()) return;
    Self().SetActive(false);
    onDeclined.Invoke();
}

// A yes doesn't raise onDeclined. The login type and flags are set and the guest's data dropped
// before the scene is loaded, so the new scene starts from the finished state.
void DuplicatedAccountPopupView::OnPressedDuplicatedAnswerButton(bool isYes) {
    if (!isYes) return Close();
    _auth->SetIsCreatedAccount(false);
    _auth->IsDuplicatedAccount = true;
    // The player has chosen the platform's account, whose keys the next sign-in gets.
    _auth->SetLastLoginType(PlatformLoginType());
    _client->DeleteGuestInfo();
    _client->Logout();
    World::Current().LoadScene("Splash");
}

void AccountPopup::Describe(Schema& schema) {
    schema.Required("platformButtons", _platformButtons);
    schema.Field("deletePopup", _deletePopup);
    schema.Required("descTextEvent", _descTextEvent);
    schema.Field("googleStringEvent", _googleStringEvent);
    schema.Field("appleStringEvent", _appleStringEvent);
    schema.Field("duplicatedAccountPopupView", _duplicatedAccountPopupView);
    schema.Handler("OnPressedGoogleButton", this, &AccountPopup::OnPressedGoogleButton);
    schema.Handler("OnPressedAppleButton", this, &AccountPopup::OnPressedAppleButton);
    schema.Handler("OnPressedDeleteButton", this, &AccountPopup::OnPressedDeleteButton);
    schema.Handler("OnPressedDeleteBackButton", this, &AccountPopup::OnPressedDeleteBackButton);
    schema.Handler("OnPressedDelete", this, &AccountPopup::OnPressedDelete);
    schema.Handler("OnPressedBackButton", this, &AccountPopup::OnPressedBackButton);
}

void AccountPopup::Awake() {
    _duplicatedAccountPopupView->onDeclined.Subscribe(this, &AccountPopup::UpdateLabels);
}

void AccountPopup::OnEnable() {
    // Each phone offers its own platform's account; any other device has none.
    _platformButtons.at(0)->SetActive(Device::Get().platform == Platform::Android);
    _platformButtons.at(1)->SetActive(Device::Get().platform == Platform::IOS);
    _descTextEvent->SetEntry(BackEndAuthManager::CanLinkOnThisDevice() ? "AccountPopup_Desc_Link"
                                                                       : "AccountPopup_Desc");
    UpdateLabels();
}

// The duplicate question is closed through Close rather than by hiding it, so that going back
// counts as a no and refreshes the labels.
void AccountPopup::OnPressedBackButton() {
    if (_duplicatedAccountPopupView->Self().ActiveSelf())
        _duplicatedAccountPopupView->Close();
    else
        (_deletePopup->ActiveSelf() ? *_deletePopup : Self()).SetActive(false);
}

void AccountPopup::OnPressedDelete() {
    WaitingFor(_auth->SignOut())
        .Then(this, [this] { _auth->GoSplash(LogoutType::CompletelyLogout); })
        .Catch(this, [this](const std::exception& error) {
            // FailRequest gets the first look at the error; when it returns true the failure is
            // reported as an ended sign-in and the ordinary message is skipped.
            if (_tables->FailRequest(error)) return _signalBus->Fire(SaveFailedSignal{FailedSave::SignInEnded});
            _signalBus->Fire(FailedRequestSignal(error, "system_AccountKept"));
        });
}

void AccountPopup::Link(LoginType type) {
    WaitingFor(_auth->ChangeGuestToFederation(type))
        .Then(this,
              [this] {
                  // The guest info is dropped only after the link has succeeded; a refused link
                  // leaves it in place, as the player is still a guest.
                  _client->DeleteGuestInfo();
                  UpdateLabels();
              })
        .Catch(this, &AccountPopup::OnLinkRefused);
}

void AccountPopup::OnLinkRefused(const std::exception& error) {
    if (_tables->FailRequest(error)) return _signalBus->Fire(SaveFailedSignal{FailedSave::SignInEnded});
    // The cast gives null for errors of another type, which then fall through to the general login
    // message.
    const auto* refusal = dynamic_cast<const BackEndException*>(&error);
    // The labels aren't refreshed on this path, because the question's refusal does that through
    // onDeclined.
    if (refusal && refusal->StatusCode == "409") return _duplicatedAccountPopupView->Show();
    _signalBus->Fire(FailedRequestSignal(error, "system_LoginFail"));
    UpdateLabels();
}

// Callers must chain on the returned promise, not on the request: Finally lowers the overlay on
// success and failure alike, before their own handlers run.
Promise<> AccountPopup::WaitingFor(const Promise<>& request) {
    _signalBus->Fire(LoadingSignal{true});
    return request.Finally(this, [this] { _signalBus->Fire(LoadingSignal{false}); });
}

bool AccountPopup::IsLinked() const {
    return _auth->CurLoggedInType == LoginType::GooglePlay || _auth->CurLoggedInType == LoginType::Apple;
}

// Both labels follow the same answer, whichever platform is linked. OnEnable shows at most one of
// the two buttons, so the other label isn't seen.
void AccountPopup::UpdateLabels() {
    _googleStringEvent->SetEntry(IsLinked() ? "AccountPopup_GoogleConnected" : "AccountPopup_GoogleLogin");
    _appleStringEvent->SetEntry(IsLinked() ? "AccountPopup_AppleConnected" : "AccountPopup_AppleLogin");
}

}  // namespace ww
