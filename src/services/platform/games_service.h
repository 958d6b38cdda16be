#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/client/device_store.h"

namespace ww {

/// The phone platform's player account, which proves who the player is to the back end.
class GamesService {
public:
    virtual ~GamesService() = default;

    /// Completes later, with whether the player is authenticated then.
    virtual void Authenticate(std::function<void(bool)> done) = 0;
    virtual bool IsAuthenticated() const = 0;
    /// Nothing unless authenticated.
    virtual std::optional<std::string> IdToken() = 0;
    virtual void SignOut() = 0;
};

/// A platform with a few practice accounts. An authentication stays open until the player picks one, or cancels, on the
/// sign-in sheet.
class LocalGamesService final : public GamesService {
public:
    static constexpr int kIdentityCount = 2;

    /// The file holds the accounts' keys, so devices that share it share the accounts. Empty keeps them in memory.
    explicit LocalGamesService(std::filesystem::path identityFile) : _identities(std::move(identityFile)) {}

    void Authenticate(std::function<void(bool)> done) override;
    bool IsAuthenticated() const override { return _authenticated; }
    std::optional<std::string> IdToken() override;
    void SignOut() override { _authenticated = false; }

    bool IsAsking() const { return !_waiting.empty(); }
    /// The account that this device picked last, from 0; -1 when it never did.
    static int StoredIdentity();
    void Choose(int identity);
    void Cancel() { Finish(false); }

private:
    void Finish(bool authenticated);

    DeviceStore _identities;
    std::vector<std::function<void(bool)>> _waiting;
    bool _authenticated = false;
};

}  // namespace ww
