#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace ww {

/// The major, minor and patch numbers of a version such as "1.2.10", when each fits the number that versions are
/// compared by: a major of 0 to 2000, a minor and a patch of 0 to 999. Parts after the third are not read.
std::optional<std::array<int, 3>> ReadAppVersion(std::string_view version);

}  // namespace ww
