#pragma once

#include "backend/online/back_end_auth_manager.h"
#include "backend/tables/back_end_table_manager.h"
#include "engine/scene/component.h"

namespace ww {

class BackEndClient;
class LocalizedText;
class SignalBus;

/// Asks whether to leave the guest account for the one that the platform's identity has already.
class DuplicatedAccountPopupView final : public Component {
public:
    void Describe(Schema& schema) override;

    void Show() { Self().SetActive(true); }
    /// The same as answering no.
    void Close();

    /// The player stays a guest.
    Event<> onDeclined;

private:
    void OnPressedDuplicatedAnswerButton(bool isYes);

    Inject<BackEndAuthManager> _auth;
    Inject<BackEndClient> _client;
};

/// The account view of the settings popup, shown by activating its object: it links a guest to a platform account, and
/// deletes the account.
class AccountPopup final : public Component {
public:
    void Describe(Schema& schema) override;
    void Awake() override;
    void OnEnable() override;

    /// Closes the innermost of what is open: either question, else the view itself.
    void OnPressedBackButton();

private:
    void OnPressedGoogleButton() { Link(LoginType::GooglePlay); }
    void OnPressedAppleButton() { Link(LoginType::Apple); }
    void OnPressedDeleteButton() { _deletePopup->SetActive(true); }
    void OnPressedDeleteBackButton() { _deletePopup->SetActive(false); }
    void OnPressedDelete();

    void Link(LoginType type);
    void OnLinkRefused(const std::exception& error);
    /// Keeps the wait overlay up until the request has settled.
    Promise<> WaitingFor(const Promise<>& request);
    bool IsLinked() const;
    void UpdateLabels();

    /// That of the games service, then Apple's.
    std::vector<Ref<Object>> _platformButtons;
    Ref<Object> _deletePopup;
    Ref<LocalizedText> _descTextEvent;
    Ref<LocalizedText> _googleStringEvent, _appleStringEvent;
    Ref<DuplicatedAccountPopupView> _duplicatedAccountPopupView;
    Inject<BackEndAuthManager> _auth;
    Inject<BackEndClient> _client;
    Inject<BackEndTableManager> _tables;
    Inject<SignalBus> _signalBus;
};

}  // namespace ww
