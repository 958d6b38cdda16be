#pragma once

#include <filesystem>
#include <string>

#include "engine/core/json.h"
#include "services/embedded/service_content.h"

// What an operator publishes reaches every player, so it is first tried on the game's own readers.
namespace ww::admin {

/// Reads "id:count" or "id", for a catalogue item or a package. Throws for what the game could not grant.
std::vector<ServiceMail::Item> ReadMailItems(const std::vector<std::string>& entries);

/// The plain rows of a .json or .csv file. Throws unless the game loads them as the chart or sheet of that name.
Json ReadChart(const std::string& name, const std::filesystem::path& file);

}  // namespace ww::admin
