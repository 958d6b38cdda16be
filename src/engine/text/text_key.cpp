#include "engine/text/text_key.h"

#include "engine/core/error.h"

namespace ww {

TextKey TextKey::Parse(std::string_view text) {
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos || slash == 0 || slash + 1 == text.size())
        Fail("'{}' is not a string key of the form Table/entry", text);
    return {std::string(text.substr(0, slash)), std::string(text.substr(slash + 1))};
}

}  // namespace ww
