/*
 * Finds a curve's value between the two keys around a time, and reads a curve from an ease name or
 * from keys.
 */
#include "engine/motion/curve.h"

#include <algorithm>

#include "engine/motion/key_text.h"
#include "engine/scene/source.h"

namespace ww {

float Curve::Evaluate(float time) const {
    // The first key later than `time`, so the division below is never by zero. Of two keys at one
    // time the later counts, which makes a jump.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) return next->value;
    const Key& last = next[-1];
    if (next == _keys.end()) return last.value;
    return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

void ReadValue(const Source& source, Curve& curve) {
    // Text that begins with a digit goes on to the key reader, where a lone number gives a flat
    // curve.
    if (const auto ease = TryParseEnum<Ease>(source.Text()); ease && std::isalpha(source.Text().front())) {
        curve = *ease;
        return;
    }
    curve._keys.clear();
    // Relative times are shares of 1 here: "50%" is 0.5.
    for (const KeyText& key : InSeconds(ReadKeys(source), 1, source))
        curve._keys.push_back({key.time, Read<float>(source.Piece(key.value)), key.ease.value_or(Ease::Linear)});
}

}  // namespace ww
