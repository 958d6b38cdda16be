#pragma once

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/random.h"

namespace ww {

/// Small operations on lists and maps; all throw rather than read past an end.
///
/// A random pick draws from the simulation's source, or from the generator given last: anything whose `Next(n)` is
/// below n, such as a `MersenneTwister`.
struct CollectionExtensions {
    struct EngineRandom {
        int Next(int count) const { return Random::Range(0, count); }
    };

    static decltype(auto) GetFirst(auto& list) { return *std::begin(NotEmpty(list)); }
    static decltype(auto) GetLast(auto& list) { return *std::rbegin(NotEmpty(list)); }
    static auto GetFirstAndRemove(auto& list) { return TakeAt(NotEmpty(list), 0); }
    static auto GetLastAndRemove(auto& list) { return TakeAt(NotEmpty(list), Count(list) - 1); }
    static void RemoveFirst(auto& list) { GetFirstAndRemove(list); }
    static void RemoveLast(auto& list) { GetLastAndRemove(list); }
    static void Swap(auto& list, int indexA, int indexB) { std::swap(list.at(indexA), list.at(indexB)); }

    template <class Generator = EngineRandom>
    static auto GetRandom(const auto& list, Generator&& random = {}) {
        NotEmpty(list, "Cannot select a random item from an empty list");
        return *std::next(std::begin(list), random.Next(Count(list)));
    }

    template <class Generator = EngineRandom>
    static auto GetRandomAndRemove(auto& list, Generator&& random = {}) {
        return TakeAt(list, random.Next(Count(NotEmpty(list))));
    }

    /// Draws with the bounds count, count - 1, ... 2, in this order.
    template <class Generator = EngineRandom>
    static void Shuffle(auto& list, Generator&& random = {}) {
        for (int n = Count(list); n > 1; --n) std::swap(list[random.Next(n)], list[n - 1]);
    }

    static auto GetRandomKey(const auto& dictionary) { return GetRandom(dictionary).first; }
    static auto GetRandomValue(const auto& dictionary) { return GetRandom(dictionary).second; }

private:
    static int Count(const auto& list) { return static_cast<int>(std::size(list)); }

    static auto& NotEmpty(auto& list, const char* message = "List Length is 0") {
        if (Count(list) == 0) throw Error(message);
        return list;
    }

    static auto TakeAt(auto& list, int index) {
        auto item = std::move(list[index]);
        list.erase(list.begin() + index);
        return item;
    }
};

/// The same, but a pick from an empty map gives a default key and value.
struct GameCollectionExtensions : CollectionExtensions {
    template <class Map, class Generator = EngineRandom>
    static typename Map::value_type GetRandomKvp(const Map& dictionary, Generator&& random = {}) {
        return dictionary.size() == 0 ? typename Map::value_type{} : GetRandom(dictionary, random);
    }

    template <class Generator = EngineRandom>
    static auto GetRandomKey(const auto& dictionary, Generator&& random = {}) {
        return GetRandomKvp(dictionary, random).first;
    }

    template <class Generator = EngineRandom>
    static auto GetRandomValue(const auto& dictionary, Generator&& random = {}) {
        return GetRandomKvp(dictionary, random).second;
    }

    /// A key that is there keeps its value.
    template <class Map>
    static void AddIfEmpty(Map& dictionary, const typename Map::key_type& key, typename Map::mapped_type item) {
        if constexpr (requires { dictionary.TryAdd(key, std::move(item)); })
            dictionary.TryAdd(key, std::move(item));
        else
            dictionary.try_emplace(key, std::move(item));
    }
};

/// Arrays are read as lists are.
struct ArrayExtensions : CollectionExtensions {
    static auto& SetAllValues(auto& array, const auto& value) {
        std::ranges::fill(array, value);
        return array;
    }

    template <class Array>
    static void ClearAll(Array& array) {
        SetAllValues(array, std::ranges::range_value_t<Array>{});
    }
};

struct ArrayUtil {
    /// Shallow: what the items point to is shared.
    static void NewArrayAndFullCopy(const auto& sourceArray, auto& copyArray) {
        copyArray.assign(std::begin(sourceArray), std::end(sourceArray));
    }
};

using GameArrayExtensions = ArrayExtensions;
using GameArrayUtil = ArrayUtil;

}  // namespace ww
