#pragma once

#include "engine/async/promise.h"
#include "foundation/popups/popup_base2.h"

namespace ww {

class AttributionService;
class BackEndAuthManager;
class BackEndClient;
class BackEndTableManager;
class ConsumableModel;
class InputField;
class LocalizedText;
class SignInFlow;
class Text;

/// Asks for a nickname. The first is free and cannot be skipped; a change costs diamonds, which the back end takes with
/// the name, or not at all.
class NicknamePopup final : public PopupBase2 {
public:
    void Describe(Schema& schema) override;
    void PreInit(RectTransform& popupCanvasTrs, float dimmingTime) override;
    void ShowWill() override;
    void OnPressedBackKey() override;

private:
    void OnEditedString(const std::string& text);
    void OnPressedOkButton();
    Promise<> Create(const std::string& nickname);
    Promise<> Change(const std::string& nickname);
    void SetWaiting(bool waiting);
    void OnCreated();
    void OnChanged();
    void OnRefused(const std::exception& error);
    void SignInAnew(const std::exception& error);

    Ref<LocalizedText> _descTextEvent;
    Ref<InputField> _nicknameInputField;
    Ref<Text> _diaCost;
    Ref<Object> _okButtonObject, _changeButtonObject, _closeButton;
    Inject<AttributionService> _attributionService;
    Inject<BackEndAuthManager> _auth;
    Inject<BackEndClient> _client;
    Inject<BackEndTableManager> _tables;
    Inject<ConsumableModel> _consumable;
    Inject<SignInFlow> _signInFlow;

    bool _isCreateAccount = false;
    /// A request is in flight.
    bool _isChangeName = false;
};

}  // namespace ww
