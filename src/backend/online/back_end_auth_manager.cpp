/*
 * Runs sign-in, account linking and sign-out against the back end, and keeps on the device whether
 * an account exists and which kind was used last. `TryLogin` needs an initialised client; it tries
 * the stored token first and falls back to a fresh sign-in when the token is void. Each sign-in or
 * link that succeeds ends in `OnAccountReady`, which updates the state in memory and on the device
 * together. `SignOut` and `GoSplash` take that state back, wholly or in part.
 */
#include "backend/online/back_end_auth_manager.h"

#include "backend/reply.h"
#include "data/config/global_value.h"
#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/scene/world.h"
#include "services/client/back_end_client.h"
#include "services/platform/games_service.h"

namespace ww {
namespace {

// Both keys outlive the process. Renaming one makes existing installs lose the remembered value.
constexpr std::string_view kLastLoginTypeKey = "LastLoginType";
constexpr std::string_view kCreatedAccountKey = "VL_CreatedAccount";
/// The only kind of account that a guest account is linked to.
constexpr LoginType kLinkedKind = LoginType::GooglePlay;

Promise<> Unsupported() {
    return Promise<>::Rejected(Error("Is not supported device!"));
}

// Only these statuses (400, 401 and 410) justify giving up the stored token. Any other failure,
// such as a server error, may pass, and the token must survive it.
bool SaysTokenIsVoid(const BackEndAnswer& answer) {
    return answer.status == status::kBadRequest || answer.status == status::kUnauthorized ||
           answer.status == status::kGone;
}

/// The kind of account that a sign-in reached, as its answer says.
LoginType KindOfAccount(const BackEndAnswer& answer) {
    // An answer that names no federation belongs to a guest. Any named one other than Apple counts
    // as Google Play.
    const std::string federation = answer.value.value("federation", "");
    if (federation.empty()) return LoginType::Guest;
    return federation == ToString(FederationType::Apple) ? LoginType::Apple : kLinkedKind;
}

}  // namespace

LoginType PlatformLoginType() {
    switch (Device::Get().platform) {
        case Platform::Android:
            return LoginType::GooglePlay;
        case Platform::IOS:
            return LoginType::Apple;
        default:
            return LoginType::None;
    }
}

std::string CountryUtil::Get2LetterISOCodeFromLocaleCode(std::string_view localeCode) {
    static const OrderedMap<std::string, std::string> countries = {
        {"ko", "KR"}, {"ja", "JP"}, {"zh-Hans", "CN"}, {"zh-TW", "TW"}, {"id", "ID"}, {"vi", "VN"}, {"th", "TH"},
        {"ru", "RU"}, {"fr", "FR"}, {"de", "DE"},      {"pt", "PT"},    {"es", "ES"}, {"tr", "TR"},
    };
    // The whole code is looked up, so "ko" gives "KR" but "ko-KR" falls through to "US".
    return countries.ValueOr(localeCode, "US");
}

void BackEndAuthManager::Initialize() {
    TryInit();
    // The stored number may match no enumerator, so it is checked before use.
    const auto stored = static_cast<LoginType>(Preferences::GetInt(kLastLoginTypeKey));
    _lastLoginType = IsDefined(stored) ? stored : LoginType::None;
}

bool BackEndAuthManager::IsInitialized() const {
    return _client->IsInitialized();
}

// Can be called again after a failure; once the client is ready it returns at once.
bool BackEndAuthManager::TryInit() {
    if (IsInitialized()) return true;
    if (const BackEndAnswer answer = _client->Initialize(); !answer.IsSuccess())
        Log::Warning("the back end could not be initialised: {}", answer.message);
    return IsInitialized();
}

Promise<> BackEndAuthManager::TryLogin(LoginType type) {
    if (!IsInitialized()) return Promise<>::Rejected(Error("the back-end client is not initialised"));
    // Read from the device on each attempt, so the stored flag decides between the token and a
    // fresh sign-in.
    _isCreatedAccount = Preferences::GetInt(kCreatedAccountKey) == 1;
    // Cleared before any request, so a failed attempt does not leave the previous sign-in's kind
    // behind.
    CurLoggedInType = LoginType::None;
    if (!_isCreatedAccount) return LoginAndGetNewRefreshToken(type);

    // Without a message, the reply passes a refusal on as an answer, which lets the handler below
    // look at its status.
    const Reply reply;
    _client->LoginWithStoredToken(reply);
    return reply.Then(this, [this, type](const BackEndAnswer& answer) {
        // The kind of the account that the token reaches, whichever button was pressed: that is how the next start
        // reaches it once the token has ended.
        if (answer.IsSuccess()) {
            OnAccountReady(KindOfAccount(answer));
            return Promise<>::Resolved();
        }
        // The account flag stays set here, so the next attempt uses the token again.
        if (!SaysTokenIsVoid(answer)) return Promise<>::Rejected(BackEndException("Backend Token Login Fail", answer));
        // Cleared before the fresh sign-in: should that fail too, the next attempt skips the void
        // token.
        SetIsCreatedAccount(false);
        return LoginAndGetNewRefreshToken(type);
    });
}

// Serves Google Play and guest; `Apple` and `None` are rejected without a request.
Promise<> BackEndAuthManager::LoginAndGetNewRefreshToken(LoginType type) {
    if (type == LoginType::GooglePlay) return GetIdToken().Then(this, &BackEndAuthManager::LoginByFederation);
    if (type != LoginType::Guest) return Unsupported();
    const Reply reply;
    _client->GuestLogin("게스트 로그인", reply);
    return reply.Then(this, [this](const BackEndAnswer& answer) {
        if (answer.IsSuccess()) {
            OnAccountReady(LoginType::Guest);
            return Promise<>::Resolved();
        }
        // The guest was linked, by an answer that never reached this device: the progress is on the platform's
        // account, and a new guest would leave it behind.
        if (answer.status == status::kGone && CanLinkOnThisDevice()) return LoginAndGetNewRefreshToken(kLinkedKind);
        return Promise<>::Rejected(BackEndException("게스트 로그인 실패", answer));
    });
}

Promise<> BackEndAuthManager::LoginByFederation(const std::string& idToken) {
    const Reply reply("페더레이션 로그인 실패");
    _client->FederatedLogin(idToken, FederationType::Google, reply);
    return reply.Then(this, [this] { OnAccountReady(LoginType::GooglePlay); });
}

// This leaves `CurLoggedInType` alone: the player is not signed in until the back end says so.
Promise<std::string> BackEndAuthManager::GetIdToken() {
    // The callback holds its own copy of this promise and settles the same one, so the sign-in may
    // finish after this method has returned.
    const Promise<> asked;
    if (_gamesService->IsAuthenticated())
        asked.Resolve();
    else
        _gamesService->Authenticate([asked](bool success) {
            success ? asked.Resolve() : asked.Reject(Error("the games-service sign-in failed"));
        });
    return asked.Then(this, [this] { return _gamesService->IdToken().value_or(""); });
}

Promise<> BackEndAuthManager::TryGetUserInfo() {
    const Reply reply("유저정보 들고오기 실패");
    _client->GetUserInfo(reply);
    return reply.Done(this);
}

Promise<> BackEndAuthManager::TryUpdateCountryCode() {
    // Without an account there is nothing to update, and the caller's chain simply goes on.
    if (!_isCreatedAccount) return Promise<>::Resolved();
    const Reply reply;
    _client->UpdateCountryCode(CountryUtil::Get2LetterISOCodeFromLocaleCode(GlobalValue::Get().LocaleCode), reply);
    return reply.Done(this);
}

bool BackEndAuthManager::CanLinkOnThisDevice() {
    // False on iOS, where the platform's kind is `Apple`, and on platforms that offer none.
    return PlatformLoginType() == kLinkedKind;
}

Promise<> BackEndAuthManager::ChangeGuestToFederation(LoginType type) {
    // Rejected before the games service is asked, so no sign-in window opens for a kind that
    // cannot be linked.
    if (type != kLinkedKind) return Unsupported();
    const auto link = [this](const std::string& idToken) -> Promise<BackEndAnswer> {
        const Reply reply;
        _client->ChangeCustomToFederation(idToken, FederationType::Google, reply);
        return reply;
    };
    return GetIdToken().Then(this, link).Then(this, [this, type](const BackEndAnswer& answer) {
        if (answer.IsSuccess()) {
            // From here on the device remembers the linked kind instead of `Guest`, so a later
            // fresh sign-in can ask for the right account.
            OnAccountReady(type);
            return Promise<>::Resolved();
        }
        // Only a success says that the account is linked; until the player switches, the guest's sign-in is in force.
        return Promise<>::Rejected(BackEndException("게스트->페더레이션 전환 실패", answer));
    });
}

Promise<> BackEndAuthManager::SignOut(const std::string& /*reason*/) {
    const Reply reply("회원탈퇴 실패");
    _client->WithdrawAccount(reply);
    // The local state is cleared only after the back end has confirmed; a refused withdrawal
    // leaves the player signed in.
    return reply.Then(this, [this] {
        CurLoggedInType = LoginType::None;
        SetLastLoginType(LoginType::None);
        SetIsCreatedAccount(false);
    });
}

// `Retrying` keeps the session and marks it for an automatic sign-in. `Logout` ends the session
// but remembers the kind used last. `CompletelyLogout` also forgets that kind and leaves the games
// service. None of the three clears the created-account flag.
void BackEndAuthManager::GoSplash(LogoutType type) {
    IsDuplicatedAccount = type == LogoutType::Retrying;
    if (type == LogoutType::Retrying) {
        // Stores the kind now in force, which is `None` if nobody is signed in.
        SetLastLoginType(CurLoggedInType);
    } else {
        _client->Logout();
        CurLoggedInType = LoginType::None;
    }
    if (type == LogoutType::CompletelyLogout) {
        SetLastLoginType(LoginType::None);
        _gamesService->SignOut();
    }
    World::Current().LoadScene("Splash");
}

void BackEndAuthManager::SetLastLoginType(LoginType type) {
    _lastLoginType = type;
    Preferences::SetInt(kLastLoginTypeKey, static_cast<int>(type));
}

void BackEndAuthManager::SetIsCreatedAccount(bool created) {
    _isCreatedAccount = created;
    // The bool is stored as 1 or 0, and `TryLogin` compares with 1.
    Preferences::SetInt(kCreatedAccountKey, created);
}

// Call this only after the back end has accepted the account, since it makes the next start rely
// on the stored token.
void BackEndAuthManager::OnAccountReady(LoginType type) {
    SetIsCreatedAccount(true);
    CurLoggedInType = type;
    SetLastLoginType(type);
}

}  // namespace ww
