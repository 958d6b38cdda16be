/*
 * Splits a version at its dots and accepts it only when its first three parts are numbers within
 * their limits; one bad part rejects the whole version.
 */
#include "services/client/app_version.h"

#include "engine/core/words.h"
#include "engine/text/strings.h"

namespace ww {

std::optional<std::array<int, 3>> ReadAppVersion(std::string_view version) {
    const std::vector<std::string> parts = Split(version, ".");
    if (parts.size() < 3) return std::nullopt;
    std::array<int, 3> numbers{};
    for (size_t i = 0; i < numbers.size(); ++i) {
        const std::optional<int> number = ExactNumber<int>(parts[i]);
        // "2000.999.0" still fits, while "1.1000.0" does not.
        const int largest = i == 0 ? 2000 : 999;
        if (!number || *number < 0 || *number > largest) return std::nullopt;
        numbers[i] = *number;
    }
    return numbers;
}

}  // namespace ww
