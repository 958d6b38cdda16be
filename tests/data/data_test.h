#pragma once

#include "services/client/typed_value.h"
#include "support/world_test.h"

namespace ww {

/// Matches a function that throws an error whose message holds this text.
inline auto FailsWith(const std::string& text) {
    return testing::ThrowsMessage<Error>(testing::HasSubstr(text));
}

/// A chart as the back end delivers it, from the JSON text of its plain rows.
inline Json Chart(std::string_view rows) {
    return TypedRows(Json::parse(rows));
}

}  // namespace ww
