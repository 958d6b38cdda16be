#pragma once

#include "services/embedded/service_content.h"

namespace ww {

struct GameSettings;

/// What the embedded service serves out of the box: the charts and sheets, the draw card, and
/// settings/ServiceContent.json.
ServiceContent ShippedServiceContent();

/// Throws unless the game can grant everything that the mail carries. The settings' charts must be loaded.
void CheckMailItems(const ServiceMail& mail, const GameSettings& settings);

}  // namespace ww
