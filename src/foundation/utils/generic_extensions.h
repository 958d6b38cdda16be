#pragma once

#include <concepts>

#include "engine/core/json.h"

namespace ww {

struct GenericExtensions {
    /// Copies through the serialiser, so the copy shares nothing with the source. Takes only what can be serialised.
    template <std::convertible_to<Json> T>
    static T DeepClone(const T& value) {
        return Json(value).get<T>();
    }
};

using GameGenericExtensions = GenericExtensions;

}  // namespace ww
