/*
 * Reads the game's web addresses from a settings asset and opens pages in the browser, turning a
 * failure into a system message.
 */
#include "lobby/system/web_links.h"

#include "backend/signals.h"
#include "engine/async/signal_bus.h"
#include "engine/device/device.h"
#include "engine/scene/schema.h"

namespace ww {

WebLinks WebLinks::Load() {
    return ReadAsset<WebLinks>("settings/WebLinks.xml");
}

void WebLinks::Open(const std::string& address, SignalBus& signals) {
    // An empty address is caught first, so the device is not asked to open it.
    if (address.empty() || !Device::Get().OpenPage(address)) signals.Fire(SystemSignal{"system_CantOpenPage"});
}

void WebLinks::Describe(Schema& schema) {
    schema.Field("termsOfUse", termsOfUse);
    schema.Field("privacyPolicy", privacyPolicy);
    schema.Field("refundPolicy", refundPolicy);
    schema.Field("storePage", storePage);
    schema.Field("supportMail", supportMail);
}

}  // namespace ww
