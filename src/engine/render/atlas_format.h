#pragma once

#include <string>

#include <fmt/core.h>

// What the atlas build writes and the engine reads.
namespace ww::atlas {

/// Pages are square, run-length TGA files with premultiplied alpha.
inline constexpr int kPageSize = 2016;
/// With their mip levels and the glyph page, this many stay just under 128 MB.
inline constexpr int kMaxPages = 6;
inline constexpr int kMipLevels = 3;
/// Texels around each sprite that repeat its edge: one whole texel at the smallest mip level.
inline constexpr int kPadding = 1 << (kMipLevels - 1);

/// One line per sprite, sorted by name:
/// name page x y width height (texels, y down), nominal width height, pivot x y, scale, border left top right bottom.
inline constexpr const char* kIndexFile = "atlas/index.txt";

inline std::string PageFile(int page) {
    return fmt::format("atlas/page{}.tga", page);
}

}  // namespace ww::atlas
