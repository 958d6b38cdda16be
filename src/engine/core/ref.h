#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/type_name.h"

namespace ww {

/// Tells whether something is still there, without keeping it there. An empty one is not alive.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime& other) : _flag(other._flag) {
        if (_flag) ++_flag->users;
    }
    Lifetime(Lifetime&& other) noexcept : _flag(std::exchange(other._flag, nullptr)) {}
    Lifetime& operator=(Lifetime other) noexcept {
        std::swap(_flag, other._flag);
        return *this;
    }
    ~Lifetime() {
        if (_flag && --_flag->users == 0) Free(_flag);
    }

    bool Alive() const { return _flag && _flag->alive; }
    /// Asks for the memory that `Alive` reads, ahead of a loop that will.
    void Prefetch() const { __builtin_prefetch(_flag); }
    /// Where `Alive` reads, to be asked for later without a look at this. Never to be followed.
    const void* Address() const { return _flag; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;

    struct Flag {
        int users = 1;
        bool alive = true;
    };
    /// Flags come from blocks of their own, a thread's one after another, so that those of things made together
    /// share cache lines however scattered the heap is.
    static Flag* Make();
    static void Free(Flag* flag);

    Flag* _flag = nullptr;
};

/// Base of everything that handles point to and that callbacks belong to. A copy has a life of its own.
class Tracked {
public:
    Tracked() { _life._flag = Lifetime::Make(); }
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { Expire(); }

    const Lifetime& Life() const { return _life; }
    /// Names this in error reports.
    virtual std::string DebugName() const;

protected:
    /// Empties every handle and ends every callback now, ahead of the destructor.
    void Expire() { _life._flag->alive = false; }

private:
    Lifetime _life;
};

[[noreturn]] void FailEmptyRef(std::string_view type);

/// A checked handle: reads as empty once its target is gone, and throws when followed then.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _life(target ? target->Life() : Lifetime()) {}
    template <class U>
    requires(!std::same_as<T, U> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// Null when empty. Not to be kept.
    T* Get() const { return _life.Alive() ? _target : nullptr; }
    /// Asks for the memory that telling whether it is empty reads.
    void Prefetch() const { _life.Prefetch(); }
    /// Where telling whether it is empty reads, to be asked for later. Never to be followed.
    const void* LifeAddress() const { return _life.Address(); }
    explicit operator bool() const { return _life.Alive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_life.Alive()) FailEmptyRef(TypeName<T>());
        return *_target;
    }

    /// Empty when the target is not a `U`.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    Lifetime _life;
};

}  // namespace ww
