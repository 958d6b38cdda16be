#pragma once

#include <unordered_map>

#include "engine/async/event.h"

namespace ww {

/// Carries plain records from whoever fires them to whoever subscribed to their type, at once and in order. There is
/// one bus for the whole run; a scene's subscriptions end with their owners.
class SignalBus {
public:
    /// The callback is a function or a method of the owner; it takes the signal or nothing.
    template <class Signal, class Owner, class Callback>
    Subscription Subscribe(Owner* owner, Callback callback) {
        if constexpr (std::is_member_function_pointer_v<Callback>) {
            return Subscribe<Signal>(owner, std::bind_front(callback, owner));
        } else {
            return _events[KeyOf<Signal>()].Subscribe(owner, [callback]([[maybe_unused]] const void* signal) mutable {
                if constexpr (std::is_invocable_v<Callback, const Signal&>)
                    callback(*static_cast<const Signal*>(signal));
                else
                    callback();
            });
        }
    }

    template <class Signal>
    void Unsubscribe(Subscription id) {
        _events[KeyOf<Signal>()].Unsubscribe(id);
    }

    /// Ends all of the owner's subscriptions to this signal.
    template <class Signal>
    void Unsubscribe(const Tracked* owner) {
        _events[KeyOf<Signal>()].UnsubscribeAll(owner);
    }

    template <class Signal>
    void Fire(const Signal& signal = {}) {
        _events[KeyOf<Signal>()].Invoke(&signal);
    }

    int SubscriberCount() const {
        int count = 0;
        for (const auto& [type, event] : _events) count += event.Count();
        return count;
    }

private:
    std::unordered_map<TypeKey, Event<const void*>> _events;
};

}  // namespace ww
