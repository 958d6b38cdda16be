#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"

namespace ww {

/// A map that an asset stores as a list of keys and values. A stored entry with a repeated key or none (an empty text)
/// stays in the list, but the first entry of a key is the only one that can be reached.
template <class TKey, class TValue>
class GenericDictionary {
public:
    struct KeyValuePair {
        TKey Key;
        TValue Value;
        bool operator==(const KeyValuePair&) const = default;
    };

    GenericDictionary() = default;
    /// From the stored form.
    explicit GenericDictionary(std::vector<KeyValuePair> list) : _list(std::move(list)) {
        for (const auto& [key, value] : _list)
            if (IsMissing(key) || !_dict.TryAdd(key, value)) _keyCollision = true;
    }

    /// The form to store; always current.
    const std::vector<KeyValuePair>& List() const { return _list; }
    /// Whether the loaded list held an entry that cannot be reached.
    bool KeyCollision() const { return _keyCollision; }

    /// Throws for a missing key.
    const TValue& operator[](const TKey& key) const { return _dict.At(key); }
    /// Null for a missing key.
    const TValue* TryGetValue(const TKey& key) const { return _dict.Find(key); }
    bool ContainsKey(const TKey& key) const { return _dict.Contains(key); }
    bool Contains(const KeyValuePair& pair) const { return ContainsKey(pair.Key) && (*this)[pair.Key] == pair.Value; }
    int Count() const { return _dict.Count(); }
    std::vector<TKey> Keys() const { return _dict.Keys(); }
    std::vector<TValue> Values() const { return _dict.Values(); }
    auto begin() const { return _dict.begin(); }
    auto end() const { return _dict.end(); }

    /// A key that is there keeps its place in the list.
    void Set(const TKey& key, TValue value) {
        if (!ContainsKey(key)) return Add(key, std::move(value));
        std::ranges::find(_list, key, &KeyValuePair::Key)->Value = _dict.Set(key, std::move(value));
    }

    /// Throws, and changes nothing, when the key is there already.
    void Add(const TKey& key, TValue value) {
        if (IsMissing(key)) Fail("a dictionary entry needs a key");
        _dict.Add(key, value);
        _list.push_back({key, std::move(value)});
    }
    void Add(const KeyValuePair& pair) { Add(pair.Key, pair.Value); }

    /// Also drops the key's unreachable entries, which would otherwise come back at the next load.
    bool Remove(TKey key) {
        if (!_dict.Remove(key)) return false;
        std::erase_if(_list, [&](const KeyValuePair& pair) { return pair.Key == key; });
        return true;
    }
    bool Remove(const KeyValuePair& pair) { return Contains(pair) && Remove(pair.Key); }

    void Clear() {
        _dict.Clear();
        _list.clear();
    }

    void CopyTo(std::span<KeyValuePair> array, int arrayIndex) const {
        if (!array.data()) Fail("The array cannot be null.");
        if (arrayIndex < 0) Fail("The starting array index cannot be negative.");
        if (std::ssize(array) - arrayIndex < Count())
            Fail("The destination array has fewer elements than the collection.");
        for (const auto& [key, value] : _dict) array[arrayIndex++] = {key, value};
    }

    /// A note for callers; no operation consults it.
    bool IsReadOnly = false;

private:
    static bool IsMissing([[maybe_unused]] const TKey& key) {
        if constexpr (std::is_same_v<TKey, std::string>) return key.empty();
        return false;
    }

    std::vector<KeyValuePair> _list;
    OrderedMap<TKey, TValue> _dict;
    bool _keyCollision = false;
};

}  // namespace ww
