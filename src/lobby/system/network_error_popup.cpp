/*
 * Tells the player about a failed save and leads back to the splash screen, by the button or by a
 * timed routine. Both ways end in `GoSplash`, which clears the table errors before it logs out for
 * a retry.
 */
#include "lobby/system/network_error_popup.h"

#include "backend/online/back_end_auth_manager.h"
#include "backend/signals.h"
#include "backend/tables/back_end_table_manager.h"
#include "engine/text/localized_text.h"

namespace ww {
namespace {

constexpr float kAutoReturnDelay = 5;

}  // namespace

WW_COMPONENT(NetworkErrorPopup);

void NetworkErrorPopup::Describe(Schema& schema) {
    PopupBase2::Describe(schema);
    schema.Field("message", _message);
    schema.Handler("OnPressedRetryButton", this, &NetworkErrorPopup::OnPressedRetryButton);
}

void NetworkErrorPopup::PreInit(RectTransform& popupCanvasTrs, float dimmingTime) {
    PopupBase2::PreInit(popupCanvasTrs, dimmingTime);
    _signals->Subscribe<SaveFailedSignal>(this, [this](const SaveFailedSignal& signal) {
        // The text key ends in the name of the enum value, so each kind of failed save needs its
        // own entry.
        _message->SetEntry(fmt::format("NetworkErrorPopup_{}", ToString(signal.what)));
    });
}

void NetworkErrorPopup::ShowWill() {
    PopupBase2::ShowWill();
    Self().SetActive(true);
    if (!_isAuto) return;
    // An earlier wait is stopped first, so a repeated showing gets its full five seconds and only
    // one return is pending.
    _waitRoutine.Stop();
    _waitRoutine = StartRoutine(ReturnAfterWait());
}

void NetworkErrorPopup::ShowDone() {
    PopupBase2::ShowDone();
    _popupManager->IsIgnoring = true;
}

void NetworkErrorPopup::UpdateData(ErrorType type, int tries, std::function<void()> onResolve, bool restarts) {
    // Other counts leave the flag as it is, so an automatic return that the player stopped stays
    // off.
    if (tries == 0) _isAuto = true;
    errorType = type;
    triedCount = tries;
    onResolveIfError = std::move(onResolve);
    willRestart = restarts;
}

void NetworkErrorPopup::SetIsAuto(bool isAuto) {
    _isAuto = isAuto;
    if (!isAuto) _waitRoutine.Stop();
}

void NetworkErrorPopup::OnPressedRetryButton(bool isAuto) {
    // With false, the pending wait is stopped, so it cannot lead to the splash screen a second
    // time.
    SetIsAuto(isAuto);
    GoSplash();
}

Routine NetworkErrorPopup::ReturnAfterWait() {
    co_await Seconds(kAutoReturnDelay);
    GoSplash();
}

void NetworkErrorPopup::GoSplash() {
    _tables->ResetErrorData();
    _auth->GoSplash(LogoutType::Retrying);
}

}  // namespace ww
