#pragma once

#include <filesystem>
#include <vector>

#include "atlas/drawing.h"

namespace ww::atlas {

/// Brings the pages and the index below `generated` up to date. Only changed drawings are rasterised, and only changed
/// pages written. When the drawings outgrow the pages, all of them get fewer texels.
void Pack(const std::vector<Drawing>& drawings, const std::filesystem::path& generated);

}  // namespace ww::atlas
