#include "engine/render/gradient.h"

#include "engine/core/error.h"
#include "engine/motion/key_text.h"
#include "engine/scene/source.h"

namespace ww {

Gradient Gradient::Parse(std::string_view text) {
    Gradient gradient;
    gradient._keys.clear();
    for (const KeyText& key : ReadKeys(text)) {
        const auto color = Color::Parse(key.value);
        if (!color) Fail("'{}' is not a colour", key.value);
        gradient._keys.push_back({key.Seconds(1), *color});
    }
    if (gradient._keys.empty()) Fail("a gradient needs a colour");
    return gradient;
}

Color Gradient::Evaluate(float time) const {
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) return next->color;
    const Key& last = *std::prev(next);
    return next == _keys.end() ? last.color : Lerp(last.color, next->color, (time - last.time) / (next->time - last.time));
}

void ReadValue(const Source& source, Gradient& gradient) {
    try {
        gradient = Gradient::Parse(source.Text());
    } catch (const Error& error) {
        source.Fail(error.what());
    }
}

}  // namespace ww
