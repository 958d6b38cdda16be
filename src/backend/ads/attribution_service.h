#pragma once

#include <optional>
#include <string>

#include "engine/async/container.h"
#include "engine/core/enum.h"
#include "engine/device/device.h"

namespace ww {

class AttributionSdk;
class Schema;

WW_ENUM(EventType, SignUp, NicknameCreated, AdCompleted);

/// The tokens of one phone platform, from settings/AttributionSettings.xml.
struct AttributionTokens {
    void Describe(Schema& schema);

    Platform platform = Platform::Desktop;
    std::string app, signUp, nicknameCreated, adCompleted, purchase;
};

/// Reports a few moments of a player's life to the attribution service. Off the phones it drops everything.
class AttributionService final : public Service {
public:
    void Initialize() override;

    void SendEvent(EventType eventType);
    /// `revenue` is the store's localised price, in the ISO currency given.
    void SendPurchaseEvent(double revenue, const std::string& currency, const std::string& transactionId);

private:
    Inject<AttributionSdk> _sdk;
    std::optional<AttributionTokens> _tokens;
};

}  // namespace ww
