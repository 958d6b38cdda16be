#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/motion/ease.h"

namespace ww {

class Source;

/// One key of the notation that curves, tracks and event lists share: "0: 1 | 0.2 OutBack: 1.3 | end: 1". The value
/// points into the text it was read from.
struct KeyText {
    float time = 0;
    /// The time was given as "40%" or "end", and is a share of a length that the text does not know.
    bool relative = false;
    std::optional<Ease> ease;
    std::string_view value;
};

/// A text that is only a value gives one key at time 0.
std::vector<KeyText> ReadKeys(const Source& source);
/// Settles the relative times. Keys out of order are an error of `source`.
std::vector<KeyText> InSeconds(std::vector<KeyText> keys, float length, const Source& source);

}  // namespace ww
