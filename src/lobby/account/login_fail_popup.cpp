/*
 * Tells the player why signing in failed and quits the application when the popup is dismissed, so
 * there is no way back into the game from it.
 */
#include "lobby/account/login_fail_popup.h"

#include "engine/device/device.h"
#include "engine/text/localized_text.h"

namespace ww {

WW_COMPONENT(LoginFailPopup);

void LoginFailPopup::Describe(Schema& schema) {
    PopupBase2::Describe(schema);
    schema.Field("titleTextEvent", _titleTextEvent);
    schema.Field("descTextEvent", _descTextEvent);
    schema.Field("reasonText", _reasonText);
}

void LoginFailPopup::OnPressedBackKey() {
    PopupBase2::OnPressedBackKey();
    Device::Get().Quit();
}

void LoginFailPopup::UpdateData(LoginFailType failType, const std::string& reason) {
    // The failure type's name completes both keys, so a new type needs a title and a description
    // entry under its name.
    _titleTextEvent->SetEntry(fmt::format("loginFail_Title_{}", ToString(failType)));
    _descTextEvent->SetEntry(fmt::format("loginFail_Desc_{}", ToString(failType)));
    _reasonText->SetText(reason);
    // The reason is written for any type but shown only for a blocked account.
    _reasonText->Self().SetActive(failType == LoginFailType::Blocked);
}

}  // namespace ww
