#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/core/enum.h"
#include "engine/core/error.h"
#include "engine/core/type_name.h"

namespace ww {
namespace detail {

/// Text keys are looked up by view, so a literal makes no string.
template <class Key>
using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

template <class Key>
struct KeyHash {
    size_t operator()(const KeyView<Key>& key) const { return std::hash<KeyView<Key>>()(key); }
};

template <class Key>
std::string KeyText(const Key& key) {
    if constexpr (NamedEnum<Key>)
        return ToString(key);
    else if constexpr (std::is_enum_v<Key>)
        return std::to_string(static_cast<int>(key));
    else if constexpr (std::is_arithmetic_v<Key> || std::is_same_v<Key, std::string_view>)
        return fmt::format("{}", key);
    else
        return std::string(TypeName<Key>());
}

}  // namespace detail

/// A map that walks in insertion order, and never inserts on a read. Adding keeps references to values valid; removing
/// does not. Do neither during a walk.
template <class Key, class Value>
class OrderedMap {
    using View = detail::KeyView<Key>;

public:
    using Entry = std::pair<Key, Value>;
    using value_type = Entry;
    using key_type = Key;
    using mapped_type = Value;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const auto& [key, value] : entries) Add(key, value);
    }

    /// Throws when the key is there already.
    Value& Add(const Key& key, Value value = {}) {
        auto [entry, added] = _map.try_emplace(key, std::move(value));
        if (!added) Fail("duplicate key '{}'", detail::KeyText<View>(key));
        return entry.value();
    }
    /// False, and no change, when the key is there already.
    bool TryAdd(const Key& key, Value value) { return _map.try_emplace(key, std::move(value)).second; }
    /// A key that is there already keeps its place.
    Value& Set(const Key& key, Value value) { return _map.insert_or_assign(key, std::move(value)).first.value(); }
    Value& GetOrAdd(const Key& key) { return _map[key]; }

    /// Throws when the key is missing.
    const Value& At(const View& key) const {
        if (const Value* value = Find(key)) return *value;
        Fail("missing key '{}'", detail::KeyText(key));
    }
    Value& At(const View& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

    /// Null when the key is missing.
    const Value* Find(const View& key) const {
        const auto entry = _map.find(key);
        return entry == _map.end() ? nullptr : &entry->second;
    }
    Value* Find(const View& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    Value ValueOr(const View& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }
    bool Contains(const View& key) const { return Find(key) != nullptr; }

    /// The entry at a place in insertion order; throws when there is none.
    const Entry& EntryAt(int index) const {
        if (index < 0 || index >= Count()) Fail("no entry {} in a map of {}", index, Count());
        return begin()[index];
    }

    bool Remove(const View& key) { return _map.erase(key) > 0; }
    void Clear() { _map.clear(); }

    int Count() const { return static_cast<int>(_map.size()); }
    bool Empty() const { return _map.empty(); }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const Entry& entry : *this) keys.push_back(entry.first);
        return keys;
    }
    std::vector<Value> Values() const {
        std::vector<Value> values;
        for (const Entry& entry : *this) values.push_back(entry.second);
        return values;
    }

    /// A walk may change the values, never the keys.
    auto begin() { return Entries().begin(); }
    auto end() { return Entries().end(); }
    auto begin() const { return _map.values_container().begin(); }
    auto end() const { return _map.values_container().end(); }
    size_t size() const { return _map.size(); }

    /// The order counts.
    bool operator==(const OrderedMap& other) const { return _map == other._map; }

private:
    using Map = tsl::ordered_map<Key, Value, detail::KeyHash<Key>, std::equal_to<>>;

    auto& Entries() { return const_cast<typename Map::values_container_type&>(_map.values_container()); }

    Map _map;
};

}  // namespace ww
