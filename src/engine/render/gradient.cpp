/*
 * Finds the colour at a time by binary search among keys sorted by time; `ReadValue` fills those
 * keys from authored text.
 */
#include "engine/render/gradient.h"

#include "engine/motion/key_text.h"
#include "engine/scene/source.h"

namespace ww {

Color Gradient::Evaluate(float time) const {
    // This is the first key later than `time`, so two keys at one time never give a zero divisor.
    // With keys at 0 and 0.6, 0.3 blends halfway.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) return next->color;
    const Key& last = *std::prev(next);
    return next == _keys.end() ? last.color
                               : Lerp(last.color, next->color, (time - last.time) / (next->time - last.time));
}

void ReadValue(const Source& source, Gradient& gradient) {
    gradient._keys.clear();
    for (const KeyText& key : InSeconds(ReadKeys(source), 1, source))
        gradient._keys.push_back({key.time, Read<Color>(source.Piece(key.value))});
    if (gradient._keys.empty()) source.Fail("a gradient needs a colour");
}

}  // namespace ww
