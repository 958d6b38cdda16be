/*
 * Runs one popup in two modes, chosen in ShowWill by whether the client already holds a nickname:
 * creating the first name, or changing it for diamonds. OnPressedOkButton picks the request,
 * Create or Change, and both return a promise that ends in the same chain. Success leads to
 * OnCreated, which resumes the sign-in, or to OnChanged, which signals the new name; failure leads
 * to OnRefused. _isCreateAccount is read all along this way, so it must keep its value until the
 * request has settled.
 */
#include "lobby/account/nickname_popup.h"

#include "backend/ads/attribution_service.h"
#include "backend/models/consumable_model.h"
#include "backend/online/back_end_auth_manager.h"
#include "backend/reply.h"
#include "backend/signals.h"
#include "backend/tables/back_end_table_manager.h"
#include "data/config/local_config.h"
#include "data/rogue_like_util.h"
#include "engine/device/device.h"
#include "engine/text/localized_text.h"
#include "engine/text/number_text.h"
#include "engine/text/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "lobby/account/sign_in_flow.h"
#include "lobby/system/system_popup.h"
#include "services/client/back_end_client.h"

namespace ww {
namespace {

const std::string kRefusal = "닉네임 변경 실패";

}  // namespace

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

// An empty nickname means the account has none yet, so the popup offers the OK button without a
// way to close it. Both state flags are set afresh here, since the same popup can be shown again
// in the other mode.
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
    // Writes the text back without emoji and outer spaces. On other platforms it stays, and is
    // sent, as it was typed.
    if (Device::Get().platform == Platform::Android) _nicknameInputField->SetText(Trim(RemoveEmoji(text)));
}

void NicknamePopup::OnPressedOkButton() {
    // In the change mode SetWaiting does not disable the button, so this flag is what keeps a
    // second press from sending a second request and paying twice.
    if (_isChangeName) return;
    // With a cost of 100, a balance of 99 stops here and 100 goes on. Creating the first name
    // skips the test.
    if (!_isCreateAccount && _consumable->dia.Value() < LocalConfig::CostForChangeNickname)
        return _signalBus->Fire(SystemSignal{SystemPopupName::Dia});
    const std::string nickname = _nicknameInputField->GetText();
    // Finally stands before Then so that SetWaiting(false) still sees the mode the request began
    // in. OnCreated clears _isCreateAccount, and after that the OK button would no longer be
    // enabled again.
    SetWaiting(true);
    (_isCreateAccount ? Create(nickname) : Change(nickname))
        .Finally(this, [this] { SetWaiting(false); })
        .Then(this, [this] { _isCreateAccount ? OnCreated() : OnChanged(); })
        .Catch(this, &NicknamePopup::OnRefused);
}

Promise<> NicknamePopup::Create(const std::string& nickname) {
    const Reply reply(kRefusal);
    _client->UpdateNickname(nickname, {}, reply);
    return reply.Done(this);
}

Promise<> NicknamePopup::Change(const std::string& nickname) {
    // The diamonds go with the name, so that the service takes both or neither.
    const BackEndTableManager::Checkpoint before = _tables->SaveCheckpoint();
    // The checkpoint has to be taken before this line, as it must hold the balance without the
    // cost deducted; it travels with the request.
    _consumable->dia = _consumable->dia.Value() - LocalConfig::CostForChangeNickname;
    _tables->QueueColumns(TableNames::consumable, {ConsumableParam::dia});
    return _tables->ChangeNicknameWithTransaction(nickname, kRefusal, before);
}

void NicknamePopup::SetWaiting(bool waiting) {
    _isChangeName = waiting;
    if (_isCreateAccount)
        _okButtonObject->Get<Button>()->SetInteractable(!waiting);
    else
        _signalBus->Fire(LoadingSignal{waiting});
}

void NicknamePopup::OnCreated() {
    // Cleared only on success, so a refused first name leaves the popup in its create mode.
    _isCreateAccount = false;
    _attributionService->SendEvent(EventType::NicknameCreated);
    _popupManager->HidePopup<NicknamePopup>();
    _signInFlow->RestartLogin();
}

void NicknamePopup::OnChanged() {
    _signalBus->Fire(NicknameRefreshSignal{});
    _popupManager->HidePopup<NicknamePopup>();
}

void NicknamePopup::OnRefused(const std::exception& error) {
    if (RogueLikeUtil::NeedsNewSignIn(error)) {
        // In the lobby the change has taken the road of a failed save, to a new sign-in or a notice.
        if (!_isCreateAccount) return _signalBus->Fire(SaveFailedSignal{FailedSave::SignInEnded});
        return SignInAnew(error);
    }
    // The popup stays open with the typed name, for another try.
    const auto* refusal = dynamic_cast<const BackEndException*>(&error);
    // Only a BackEndException carries a status. Anything else gives 0, matches neither case below
    // and gets the general message.
    const int code = refusal ? IntOrZero(refusal->StatusCode) : 0;
    if (code == status::kBadRequest)
        _signalBus->Fire(FailedRequestSignal(error, "system_ImpossibleNickname"));
    else if (code == status::kConflict)
        _signalBus->Fire(FailedRequestSignal(error, "system_OverlapNickname"));
    else
        _signalBus->Fire(FailedRequestSignal(error));
}

void NicknamePopup::SignInAnew(const std::exception& error) {
    // A block or the maintenance is told by the notice that the new sign-in meets.
    if (!RogueLikeUtil::IsServerMaintenance(error)) _signalBus->Fire(SystemSignal{"system_SignInRenewed"});
    _popupManager->HidePopup<NicknamePopup>();
    // Must be reset before RestartLogin, which goes on from where the sign-in stands and would
    // otherwise still find the old login type.
    _auth->CurLoggedInType = LoginType::None;
    _signInFlow->RestartLogin();
}

}  // namespace ww
