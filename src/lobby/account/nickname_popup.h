#pragma once

#include "foundation/popups/popup_base2.h"

namespace ww {

class AttributionService;
class BackEndClient;
class BackEndTableManager;
class ConsumableModel;
class InputField;
class LocalizedText;
class SignInFlow;
class Text;
struct BackEndAnswer;

/// Asks for a nickname. The first is free and cannot be skipped; a change costs diamonds, which are taken once the back
/// end has accepted the name.
class NicknamePopup final : public PopupBase2 {
public:
    void Describe(Schema& schema) override;
    void PreInit(RectTransform& popupCanvasTrs, float dimmingTime) override;
    void ShowWill() override;
    void OnPressedBackKey() override;

private:
    void OnEditedString(const std::string& text);
    void OnPressedOkButton();
    void OnAnswer(const BackEndAnswer& answer);
    void OnCreated();
    void OnChanged();
    void OnRefused(int refusal);

    Ref<LocalizedText> _descTextEvent;
    Ref<InputField> _nicknameInputField;
    Ref<Text> _diaCost;
    Ref<Object> _okButtonObject, _changeButtonObject, _closeButton;
    Inject<AttributionService> _attributionService;
    Inject<BackEndClient> _client;
    Inject<BackEndTableManager> _tables;
    Inject<ConsumableModel> _consumable;
    Inject<SignInFlow> _signInFlow;

    bool _isCreateAccount = false;
    /// A request is in flight.
    bool _isChangeName = false;
};

}  // namespace ww
