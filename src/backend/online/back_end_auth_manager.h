#pragma once

#include <string>
#include <string_view>

#include "engine/async/container.h"
#include "engine/async/promise.h"
#include "engine/core/enum.h"

namespace ww {

class BackEndClient;
class GamesService;

WW_ENUM(LoginType, None, Guest, GooglePlay, Apple);
WW_ENUM(LogoutType, Retrying, CompletelyLogout, Logout);

/// The kind of account that this device's platform offers: `GooglePlay` on Android, `Apple` on iOS, else `None`.
LoginType PlatformLoginType();

struct CountryUtil {
    /// "US" for any locale that is not in the table.
    static std::string Get2LetterISOCodeFromLocaleCode(std::string_view localeCode);
};

/// Signs the player in and out, and remembers how, so that the next start signs in by itself. A refusal by the back end
/// rejects with a `BackEndException`.
class BackEndAuthManager final : public Service {
public:
    void Initialize() override;

    bool IsInitialized() const;
    bool TryInit();
    /// With the stored token when this device has an account; afresh when it has none, or the token is void. A token
    /// keeps the kind of the account it reaches; a guest whose account was linked signs in with the platform.
    Promise<> TryLogin(LoginType type);
    Promise<> TryGetUserInfo();
    /// Always resolves.
    Promise<> TryUpdateCountryCode();
    /// Links the guest account to the platform's. A rejection with "409" says that the identity has an account already;
    /// any rejection leaves the sign-in as it was.
    Promise<> ChangeGuestToFederation(LoginType type);
    /// Whether a guest on this device can link the account to the platform's.
    static bool CanLinkOnThisDevice();
    /// Deletes the account.
    Promise<> SignOut(const std::string& reason = {});
    /// Ends or marks the sign-in, and loads the start-up scene without the fader.
    void GoSplash(LogoutType type);

    /// The setters store their value on the device.
    LoginType LastLoginType() const { return _lastLoginType; }
    void SetLastLoginType(LoginType type);
    /// False until the first `TryLogin` has read it.
    bool IsCreatedAccount() const { return _isCreatedAccount; }
    void SetIsCreatedAccount(bool created);

    LoginType CurLoggedInType = LoginType::None;
    /// The start-up screen is to sign in again by itself.
    bool IsDuplicatedAccount = false;

private:
    Promise<> LoginAndGetNewRefreshToken(LoginType type);
    Promise<> LoginByFederation(const std::string& idToken);
    Promise<std::string> GetIdToken();
    void OnAccountReady(LoginType type);

    Inject<BackEndClient> _client;
    Inject<GamesService> _gamesService;
    LoginType _lastLoginType = LoginType::None;
    bool _isCreatedAccount = false;
};

}  // namespace ww
