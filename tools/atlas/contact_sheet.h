#pragma once

#include <filesystem>
#include <vector>

#include "atlas/drawing.h"

namespace ww::atlas {

/// Writes a PNG that shows each drawing in a square cell of `cellSize` pixels, with its name, size and pivot.
void WriteContactSheet(const std::vector<Drawing>& drawings, int cellSize, const std::filesystem::path& file);

}  // namespace ww::atlas
