/*
 * Splits the shared key notation into times, eases and value texts. `ReadKeys` leaves shares of a
 * length as they are, and `InSeconds` scales them once the caller knows the length, and only then
 * checks the order.
 */
#include "engine/motion/key_text.h"

#include <algorithm>

#include "engine/core/words.h"
#include "engine/scene/source.h"

namespace ww {
namespace {

KeyText ReadKey(const Source& source) {
    const std::string_view text = source.Text();
    // Only the first colon separates, so a value may contain more of them.
    const size_t colon = text.find(':');
    const auto head = Words(text.substr(0, colon));
    if (colon == std::string_view::npos || head.empty() || head.size() > 2)
        source.Fail(fmt::format("'{}' is not a key: write 'time: value' or 'time ease: value'", text));

    const std::string_view time = head[0] == "end" ? "100%" : head[0];
    KeyText key{.relative = time.ends_with('%'), .value = Stripped(text.substr(colon + 1))};
    // `key.relative` also counts the percent sign to cut off: "40%" reads 40 and gives 0.4, and
    // "end" gives 1.
    key.time = Read<float>(source.Piece(time.substr(0, time.size() - key.relative))) / (key.relative ? 100 : 1);
    // The negated comparison also refuses a time that is not a number.
    if (!(key.time >= 0) || std::isinf(key.time)) source.Fail(fmt::format("'{}' is not a time", time));
    if (head.size() == 2) key.ease = Read<Ease>(source.Piece(head[1]));
    return key;
}

}  // namespace

std::vector<KeyText> ReadKeys(const Source& source) {
    if (source.Text().find_first_of(":|") == std::string_view::npos) return {{.value = Stripped(source.Text())}};
    std::vector<KeyText> keys;
    for (const auto piece : Words(source.Text(), "|")) keys.push_back(ReadKey(source.Piece(piece)));
    if (keys.empty()) source.Fail("no keys are given");
    return keys;
}

std::vector<KeyText> InSeconds(std::vector<KeyText> keys, float length, const Source& source) {
    for (KeyText& key : keys)
        if (std::exchange(key.relative, false)) key.time *= length;
    // Equal times pass, so several keys may share a moment.
    if (!std::ranges::is_sorted(keys, {}, &KeyText::time)) source.Fail("the keys are not in order of time");
    return keys;
}

}  // namespace ww
