#pragma once

#include "driver/game_driver.h"

namespace ww {

/// Ticks both terms and agrees.
inline void AcceptTerms(GameDriver& game) {
    game.WaitForPopup("TermsPopup");
    for (const char* path : {"Terms/Checkbox", "Privacy/Checkbox", "TermsPopup/Agree"}) game.Tap(path);
}

/// From the title screen of a device without an account to the nickname popup.
inline void SignUpAsGuest(GameDriver& game) {
    game.Tap("Guest");
    game.WaitForPopup("GuestLoginPopup");
    game.Tap("GuestLoginPopup/Agree");
    AcceptTerms(game);
}

/// Adds to what the nickname popup's field holds, and presses the button of that name.
inline void SendNickname(GameDriver& game, std::string_view text, const std::string& button = "Ok") {
    game.WaitForPopup("NicknamePopup");
    game.Tap("NicknamePopup/InputField");
    game.Type(text);
    game.Tap("NicknamePopup/" + button);
}

}  // namespace ww
