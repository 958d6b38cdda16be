#pragma once

#include <concepts>

#include <nlohmann/json.hpp>

namespace ww {

struct GenericExtensions {
    /// Copies through the serialiser, so the copy shares nothing with the source. Takes only what can be serialised.
    template <std::convertible_to<nlohmann::json> T>
    static T DeepClone(const T& value) {
        return nlohmann::json(value).get<T>();
    }
};

using GameGenericExtensions = GenericExtensions;

}  // namespace ww
