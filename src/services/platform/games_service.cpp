/*
 * Stands in for a platform sign-in: Authenticate only queues its callback, and Choose or Cancel
 * later answers the whole queue through Finish.
 */
#include "services/platform/games_service.h"

#include <utility>

#include "engine/core/error.h"
#include "engine/device/preferences.h"
#include "services/embedded/secrets.h"

namespace ww {
namespace {

constexpr const char* kIdentityPreference = "GamesServiceIdentity";

}  // namespace

void LocalGamesService::Authenticate(std::function<void(bool)> done) {
    _waiting.push_back(std::move(done));
}

std::optional<std::string> LocalGamesService::IdToken() {
    if (!_authenticated) return std::nullopt;
    const std::string key = fmt::format("identity/{}", StoredIdentity());
    // The account's secret is made for its first token and then kept, so later tokens are issued
    // from the same one.
    if (!_identities.Get(key)) _identities.Set(key, secrets::NewSecret());
    return secrets::IssueIdToken(_identities.Get(key).value());
}

int LocalGamesService::StoredIdentity() {
    return Preferences::GetInt(kIdentityPreference, -1);
}

void LocalGamesService::Choose(int identity) {
    if (identity < 0 || identity >= kIdentityCount) Fail("there is no practice account {}", identity);
    Preferences::SetInt(kIdentityPreference, identity);
    Finish(true);
}

void LocalGamesService::Finish(bool authenticated) {
    _authenticated = authenticated;
    // The queue is emptied before the calls, so a callback that authenticates again waits for the
    // next answer.
    for (const auto& done : std::exchange(_waiting, {})) done(authenticated);
}

}  // namespace ww
