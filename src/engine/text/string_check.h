#pragma once

#include <string>
#include <vector>

namespace ww {

/// Reads every string table and names, with file and line, each malformed line, each text that a locale lacks, each
/// translation whose placeholders differ from the first locale's, and each character that the font cannot draw.
std::vector<std::string> CheckStrings();

}  // namespace ww
