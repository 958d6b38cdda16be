/*
 * Picks the running platform's tokens at start-up and sends the matching one to the SDK for each
 * event. An empty _tokens switches the whole service off: the SDK is not started and later calls
 * return without effect.
 */
#include "backend/ads/attribution_service.h"

#include "engine/scene/schema.h"
#include "services/platform/attribution_sdk.h"

namespace ww {

void AttributionTokens::Describe(Schema& schema) {
    schema.Required("platform", platform);
    schema.Required("app", app);
    schema.Required("SignUp", signUp);
    schema.Required("NicknameCreated", nicknameCreated);
    schema.Required("AdCompleted", adCompleted);
    schema.Required("Purchase", purchase);
}

void AttributionService::Initialize() {
    // If several entries name this platform, the last one wins.
    for (const auto& tokens : ReadAsset<std::vector<AttributionTokens>>("settings/AttributionSettings.xml"))
        if (tokens.platform == Device::Get().platform) _tokens = tokens;
    if (_tokens) _sdk->Start(_tokens->app, true);
}

// A new EventType needs a token field and a case here, or nothing is sent for it.
void AttributionService::SendEvent(EventType eventType) {
    if (!_tokens) return;
    switch (eventType) {
        case EventType::SignUp:
            return _sdk->TrackEvent({_tokens->signUp});
        case EventType::NicknameCreated:
            return _sdk->TrackEvent({_tokens->nicknameCreated});
        case EventType::AdCompleted:
            return _sdk->TrackEvent({_tokens->adCompleted});
    }
}

void AttributionService::SendPurchaseEvent(double revenue, const std::string& currency,
                                           const std::string& transactionId) {
    // Purchases have a method of their own because they carry revenue, currency and transaction.
    if (_tokens) _sdk->TrackEvent({_tokens->purchase, revenue, currency, transactionId});
}

}  // namespace ww
