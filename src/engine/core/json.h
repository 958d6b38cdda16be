#pragma once

#include <nlohmann/json.hpp>

namespace ww {

/// A JSON value whose objects keep their members in written order.
using Json = nlohmann::ordered_json;

}  // namespace ww
