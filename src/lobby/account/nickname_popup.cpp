#include "lobby/account/nickname_popup.h"

#include "backend/ads/attribution_service.h"
#include "backend/models/consumable_model.h"
#include "backend/reply.h"
#include "backend/signals.h"
#include "backend/tables/back_end_table_manager.h"
#include "data/config/local_config.h"
#include "engine/device/device.h"
#include "engine/text/localized_text.h"
#include "engine/text/strings.h"
#include "engine/ui/input_field.h"
#include "lobby/account/sign_in_flow.h"
#include "lobby/system/system_popup.h"
#include "services/client/back_end_client.h"

namespace ww {

WW_COMPONENT(NicknamePopup);

void NicknamePopup::Describe(Schema& schema) {
    PopupBase2::Describe(schema);
    schema.Field("descTextEvent", _descTextEvent);
    schema.Field("nicknameInputField", _nicknameInputField);
    schema.Field("diaCost", _diaCost);
    schema.Field("okButtonObject", _okButtonObject);
    schema.Field("changeButtonObject", _changeButtonObject);
    schema.Field("closeButton", _closeButton);
    schema.Handler("OnEditedString", this, &NicknamePopup::OnEditedString);
    schema.Handler("OnPressedOkButton", this, &NicknamePopup::OnPressedOkButton);
}

void NicknamePopup::PreInit(RectTransform& popupCanvasTrs, float dimmingTime) {
    PopupBase2::PreInit(popupCanvasTrs, dimmingTime);
    _diaCost->SetText(std::to_string(LocalConfig::CostForChangeNickname));
}

void NicknamePopup::ShowWill() {
    PopupBase2::ShowWill();
    _isChangeName = false;
    _isCreateAccount = _client->UserNickName().empty();
    _nicknameInputField->SetText("");
    _okButtonObject->SetActive(_isCreateAccount);
    _changeButtonObject->SetActive(!_isCreateAccount);
    _closeButton->SetActive(!_isCreateAccount);
    _descTextEvent->SetEntry(_isCreateAccount ? "NicknamePopup_Desc" : "NicknamePopup_Desc_Replace");
    if (!_isCreateAccount) _signalBus->Fire(LoadingSignal{false});
}

void NicknamePopup::OnPressedBackKey() {
    if (!_isCreateAccount) PopupBase2::OnPressedBackKey();
}

void NicknamePopup::OnEditedString(const std::string& text) {
    if (Device::Get().platform == Platform::Android) _nicknameInputField->SetText(Trim(RemoveEmoji(text)));
}

void NicknamePopup::OnPressedOkButton() {
    if (_isChangeName) return;
    if (!_isCreateAccount) {
        if (_consumable->dia.Value() < LocalConfig::CostForChangeNickname)
            return _signalBus->Fire(SystemSignal{SystemPopupName::Dia});
        _signalBus->Fire(LoadingSignal{true});
    }
    _isChangeName = true;
    const Reply reply;
    _client->UpdateNickname(_nicknameInputField->GetText(), reply);
    reply.Then(this, &NicknamePopup::OnAnswer);
}

void NicknamePopup::OnAnswer(const BackEndAnswer& answer) {
    _isChangeName = false;
    if (!answer.IsSuccess())
        OnRefused(answer.status);
    else if (_isCreateAccount)
        OnCreated();
    else
        OnChanged();
}

void NicknamePopup::OnCreated() {
    _isCreateAccount = false;
    _attributionService->SendEvent(EventType::NicknameCreated);
    _popupManager->HidePopup<NicknamePopup>();
    _signInFlow->RestartLogin();
}

void NicknamePopup::OnChanged() {
    _consumable->dia = _consumable->dia.Value() - LocalConfig::CostForChangeNickname;
    _tables->WriteColumns(TableNames::consumable, {ConsumableParam::dia})
        .Finally(this, [this] { _signalBus->Fire(LoadingSignal{false}); })
        .Then(this, [this] { _popupManager->HidePopup<NicknamePopup>(); });
    _signalBus->Fire(NicknameRefreshSignal{});
}

void NicknamePopup::OnRefused(int refusal) {
    if (!_isCreateAccount) _signalBus->Fire(LoadingSignal{false});
    if (refusal == status::kBadRequest) _signalBus->Fire(SystemSignal{"system_ImpossibleNickname"});
    if (refusal == status::kConflict) _signalBus->Fire(SystemSignal{"system_OverlapNickname"});
}

}  // namespace ww
