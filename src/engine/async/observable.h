#pragma once

#include "engine/async/event.h"

namespace ww {

/// A value that tells its subscribers of each change, inside the assignment. Copying takes the value alone.
template <class T>
class Observable {
public:
    Observable(T value = {}) : _value(std::move(value)) {}
    Observable(const Observable& other) : _value(other._value) {}
    Observable& operator=(const Observable& other) { return *this = other._value; }
    Observable& operator=(T value) {
        Set(std::move(value));
        return *this;
    }

    const T& Value() const { return _value; }
    void Set(T value) {
        if (value == _value) return;
        _value = std::move(value);
        _changed.Invoke(_value);
    }

    /// Delivers the current value at once, and then every change.
    Subscription Subscribe(const Tracked* owner, std::function<void(T)> callback) {
        const Subscription id = _changed.Subscribe(owner, callback);
        Guarded([&] { return owner->DebugName(); }, [&] { callback(_value); });
        return id;
    }
    void Unsubscribe(Subscription id) { _changed.Unsubscribe(id); }
    int SubscriberCount() const { return _changed.Count(); }

private:
    T _value;
    Event<T> _changed;
};

}  // namespace ww
