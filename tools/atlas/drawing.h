#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace ww::atlas {

/// One sprite, cut loose from its file.
struct Drawing {
    std::string name;
    /// "file:line", for messages.
    std::string origin;
    /// A document that stands alone and holds only what this sprite uses, so that editing a neighbour leaves it as it
    /// is.
    std::string svg;
    /// Texels per nominal unit.
    float density = 1;
    float width = 0, height = 0, pivotX = 0, pivotY = 0, scale = 1;
    /// Left, top, right, bottom.
    std::array<float, 4> border{};
};

/// Every sprite below the folder whose name starts with `prefix`, sorted by name. Throws with all the faults found.
std::vector<Drawing> ReadDrawings(const std::filesystem::path& folder, const std::string& prefix = {});

}  // namespace ww::atlas
