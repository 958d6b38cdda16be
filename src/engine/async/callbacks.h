#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/ref.h"

namespace ww {

/// Names one subscription, to end it before its owner ends. Dropping it changes nothing.
enum class Subscription : uint64_t { None };

namespace detail {

Subscription NextSubscription();

/// The bytes of a pointer to a member function, so that methods of any class compare.
using MethodKey = std::array<char, 2 * sizeof(void*)>;

template <class Method>
MethodKey KeyOfMethod(Method method) {
    static_assert(sizeof method == sizeof(MethodKey));
    MethodKey key;
    std::memcpy(key.data(), &method, sizeof method);
    return key;
}

}  // namespace detail

template <class Signature>
class Callbacks;

/// Callbacks in subscription order, each ending with its owner. A walk sees the list as it was when the walk began, so
/// a callback may subscribe, unsubscribe, start another walk or destroy the list. Copies are cheap and independent.
template <class Result, class... Args>
class Callbacks<Result(Args...)> {
public:
    using Function = std::function<Result(Args...)>;

    struct Entry {
        Ref<const Tracked> owner;
        Function function;
        Subscription id;
        detail::MethodKey method;
    };

    Subscription Subscribe(const Tracked* owner, Function function) { return Add(owner, std::move(function), {}); }

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> Subscription Subscribe(Owner* owner, Method method) {
        return Add(owner, std::bind_front(method, owner), detail::KeyOfMethod(method));
    }

    void Unsubscribe(Subscription id) {
        RemoveLast([&](const Entry& entry) { return entry.id == id; });
    }

    /// Of several subscriptions of the same method, ends the last.
    template <class Method>
    void Unsubscribe(const Tracked* owner, Method method) {
        const auto key = detail::KeyOfMethod(method);
        RemoveLast([&](const Entry& entry) { return entry.owner == owner && entry.method == key; });
    }

    void UnsubscribeAll(const Tracked* owner) {
        if (_entries) std::erase_if(Edit(), [&](const Entry& entry) { return entry.owner == owner; });
    }

    void Append(const Callbacks& other) {
        if (_entries)
            other.ForEach([this](const Entry& entry) { Edit().push_back(entry); });
        else
            _entries = other._entries;
    }

    void Clear() { _entries.reset(); }

    /// Counts those whose owner is still there.
    int Count() const {
        int count = 0;
        ForEach([&](const Entry&) { ++count; });
        return count;
    }
    bool Empty() const { return Count() == 0; }

    template <class Visitor>
    void ForEach(Visitor&& visit) const {
        if (const auto snapshot = _entries)
            for (const Entry& entry : *snapshot)
                if (entry.owner) visit(entry);
    }

private:
    Subscription Add(const Tracked* owner, Function function, detail::MethodKey method) {
        const Subscription id = detail::NextSubscription();
        Edit().push_back({owner, std::move(function), id, method});
        return id;
    }

    template <class Predicate>
    void RemoveLast(Predicate matches) {
        if (!_entries) return;
        auto& entries = Edit();
        const auto last = std::find_if(entries.rbegin(), entries.rend(), matches);
        if (last != entries.rend()) entries.erase(std::next(last).base());
    }

    /// The list, unshared and rid of ended subscriptions.
    std::vector<Entry>& Edit() {
        if (_entries.use_count() != 1)
            _entries = std::make_shared<std::vector<Entry>>(_entries ? *_entries : std::vector<Entry>());
        std::erase_if(*_entries, [](const Entry& entry) { return !entry.owner; });
        return *_entries;
    }

    std::shared_ptr<std::vector<Entry>> _entries;
};

}  // namespace ww
