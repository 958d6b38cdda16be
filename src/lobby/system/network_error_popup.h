#pragma once

#include "foundation/popups/popup_base2.h"

namespace ww {

class BackEndAuthManager;
class BackEndTableManager;
class LocalizedText;
class SignalBus;

WW_ENUM(ErrorType, Table, AccessToken = 2, ForceError);

/// Follows a failed save. After a few seconds, or at its button, it returns to the start-up screen, which signs in
/// again and loads what the back end has. It speaks of the player's last change, unless a `SaveFailedSignal` has said
/// what the failure cost.
class NetworkErrorPopup final : public PopupBase2 {
public:
    void Describe(Schema& schema) override;
    void PreInit(RectTransform& popupCanvasTrs, float dimmingTime) override;
    void ShowWill() override;
    /// No popup opens after this one: it could hide the way out, or save rewards that rest on the lost write.
    void ShowDone() override;
    /// Only stops the automatic return; the popup stays.
    void OnPressedBackKey() override { SetIsAuto(false); }

    /// A tried count of 0 switches the automatic return on again.
    void UpdateData(ErrorType type, int tries, std::function<void()> onResolve, bool restarts);

    bool IsAuto() const { return _isAuto; }
    void SetIsAuto(bool isAuto);

    /// What it was told of the failure. It acts the same for all.
    ErrorType errorType = ErrorType::Table;
    int triedCount = 0;
    std::function<void()> onResolveIfError;
    bool willRestart = false;

private:
    void OnPressedRetryButton(bool isAuto);
    Routine ReturnAfterWait();
    void GoSplash();

    Ref<LocalizedText> _message;
    Inject<BackEndAuthManager> _auth;
    Inject<BackEndTableManager> _tables;
    Inject<SignalBus> _signals;
    bool _isAuto = true;
    RoutineHandle _waitRoutine;
};

}  // namespace ww
