#pragma once

#include "foundation/popups/popup_base2.h"

namespace ww {

class LocalizedText;
class Text;

WW_ENUM(LoginFailType, Blocked, Maintenance);

/// Says why the back end lets the player in no further. Closing it ends the program.
class LoginFailPopup final : public PopupBase2 {
public:
    void Describe(Schema& schema) override;
    void OnPressedBackKey() override;

    /// Only a blocked account is shown its reason.
    void UpdateData(LoginFailType failType, const std::string& reason);

private:
    Ref<LocalizedText> _titleTextEvent, _descTextEvent;
    Ref<Text> _reasonText;
};

}  // namespace ww
