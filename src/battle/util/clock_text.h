/*
 * Formats seconds as minutes and seconds; 3750 gives "62:30", without hours.
 */
#pragma once

#include <string>

#include <fmt/format.h>

namespace ww {

/// "07:30".
inline std::string ClockText(int seconds) {
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace ww
