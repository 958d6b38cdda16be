/*
 * Holds the bodies of the value helpers that need random numbers, Unicode conversion or
 * formatting. `SetMarkUpColor` takes its code through `ColorExtensions`, so both write colours in
 * the same form.
 */
#include "foundation/utils/value_extensions.h"

#include "engine/core/error.h"
#include "engine/core/random.h"
#include "engine/text/strings.h"

namespace ww {
namespace {

std::string WithForefront(std::string_view text, std::string (*change)(std::string_view)) {
    if (text.empty()) Fail("an empty text has no first character");
    return change(text.substr(0, 1)).append(text.substr(1));
}

}  // namespace

bool IntExtensions::GetValueWithProbability(float probability) {
    // The ends are settled without a draw, so 0 stays false even if the draw would be 0. For 0.25,
    // a draw of 0.2 passes and 0.3 does not.
    return probability >= 1 || (probability > 0 && probability >= Random::Value());
}

std::string StringExtensions::ReplaceAt(std::string_view text, int index, int length, std::string_view replacement) {
    std::u32string characters = ToCodePoints(text);
    // An index equal to the size is allowed and appends. A negative length has to be refused,
    // because as an unsigned count it would replace everything up to the end.
    if (index < 0 || index > std::ssize(characters) || length < 0)
        Fail("cannot replace {} characters at {} of '{}'", length, index, text);
    return ToUtf8(characters.replace(index, length, ToCodePoints(replacement)));
}

std::string StringExtensions::RemoveAllSpace(std::string_view text) {
    return Replace(text, " ", "");
}

std::string StringExtensions::GetForefrontToLower(std::string_view text) {
    return WithForefront(text, ToLower);
}

std::string StringExtensions::GetForefrontToUpper(std::string_view text) {
    return WithForefront(text, ToUpper);
}

std::string StringExtensions::SetMarkUpColor(std::string_view text, Color color) {
    return fmt::format("<color={}>{}</color>", ColorExtensions::ToHtmlString(color), text);
}

std::string ColorExtensions::ToHtmlCodeRGBA(Color color) {
    std::string code;
    // Clamping keeps each channel at two digits: 0.2 becomes 51 and is written "33", and 1.5 is
    // cut to 1 and written "FF".
    for (const float channel : {color.r, color.g, color.b, color.a})
        code += fmt::format("{:02X}", RoundToInt(Clamp01(channel) * 255));
    return code;
}

}  // namespace ww
