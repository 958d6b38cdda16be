#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/async/event.h"

namespace ww {

template <class T = void>
class Promise;

/// Resolves when all have, at once when there are none, and rejects with the first that fails.
template <class T = void>
Promise<> WhenAll(const std::vector<Promise<T>>& promises);

namespace detail {

/// What all promises share, whatever their value.
class PromiseState {
public:
    enum class Status { Pending, Resolved, Rejected };
    using Continuation = std::function<void(PromiseState&)>;

    /// Reports an error that a continuation threw and nobody was told of.
    ~PromiseState();

    void RequirePending() const;
    void Resolve();
    void Reject(std::exception_ptr reason, bool wasThrown);
    void RejectLike(const PromiseState& other) { Reject(other.error, other._thrown); }
    /// Runs at once when settled already, and never once the owner is gone.
    void WhenSettled(const Tracked* owner, Continuation continuation);
    void WhenSettled(Continuation continuation);

    /// Calls a rejection handler with the argument it takes.
    template <class Handler>
    void CallWithError(Handler& handler) const {
        if constexpr (std::is_invocable_v<Handler, std::exception_ptr>) {
            handler(error);
        } else if constexpr (std::is_invocable_v<Handler, const std::exception&>) {
            try {
                Rethrow();
            } catch (const std::exception& reason) {
                handler(reason);
            }
        } else {
            handler();
        }
    }

    Status status = Status::Pending;
    std::exception_ptr error;
    Event<float> progressed;

private:
    struct Waiter {
        std::optional<Lifetime> owner;
        Continuation continuation;
    };

    [[noreturn]] void Rethrow() const;
    void Wait(Waiter waiter);
    void Run(const Waiter& waiter);
    void Settle(Status outcome);

    std::vector<Waiter> _waiters;
    bool _thrown = false;
    bool _observed = false;
};

template <class T>
struct ValueState : PromiseState {
    std::optional<T> value;
};

template <class Result>
struct PromiseFor {
    using Type = Promise<std::decay_t<Result>>;
};
template <class T>
struct PromiseFor<Promise<T>> {
    using Type = Promise<T>;
};

}  // namespace detail

/// A result that arrives later. A new one is pending, and copies share their fate.
///
///     client.Load().Then(this, [this](const Rows& rows) { return Store(rows); }).Catch(this, &Shop::OnFailed);
///
/// A continuation is a function or a method of its owner. It runs at once when the promise has settled already. When
/// its owner is gone it does not run, and the rest of its chain stays pending. An error thrown in it rejects the next
/// promise, and is reported if nobody catches it; a plain rejection may go unheard.
template <class T>
class Promise {
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    using State = detail::ValueState<Stored>;
    using Status = detail::PromiseState::Status;

public:
    static Promise Resolved(Stored value = {}) {
        Promise promise;
        promise.Resolve(std::move(value));
        return promise;
    }
    template <class Reason = std::exception_ptr>
    static Promise Rejected(Reason reason = {}) {
        Promise promise;
        promise.Reject(std::move(reason));
        return promise;
    }

    /// Settling twice throws.
    void Resolve(Stored value = {}) const {
        const auto state = _state;
        state->RequirePending();
        state->value = std::move(value);
        state->Resolve();
    }
    /// The reason may be null. Inside a rejection handler, `std::current_exception()` passes its error on unsliced.
    void Reject(std::exception_ptr reason = {}) const { std::shared_ptr(_state)->Reject(std::move(reason), false); }
    template <std::derived_from<std::exception> Reason>
    requires(!std::same_as<Reason, std::exception>) void Reject(Reason reason) const {
        Reject(std::make_exception_ptr(std::move(reason)));
    }
    /// Settles this the way `source` does.
    void Follow(const Promise& source) const {
        source._state->WhenSettled([self = *this](detail::PromiseState& settled) { self.SettleLike(settled); });
    }

    bool IsPending() const { return _state->status == Status::Pending; }
    bool IsResolved() const { return _state->status == Status::Resolved; }
    bool IsRejected() const { return _state->status == Status::Rejected; }
    /// Throws unless resolved.
    const Stored& Value() const {
        if (!IsResolved()) Fail("the promise has no value");
        return *_state->value;
    }
    std::exception_ptr Reason() const { return _state->error; }

    /// `onResolved` takes the value or nothing. It returns nothing, a value, or a promise for the chain to wait for.
    template <class Owner, class Callback>
    auto Then(Owner* owner, Callback onResolved) const {
        auto callback = Bound(owner, std::move(onResolved));
        using Result = decltype(CallWithValue(callback, *_state));
        using Next = typename detail::PromiseFor<Result>::Type;
        return Continue<Next>(owner, [callback](detail::PromiseState& settled, const Next& next) mutable {
            if (settled.status == Status::Rejected) {
                next._state->RejectLike(settled);
            } else if constexpr (std::is_void_v<Result>) {
                CallWithValue(callback, settled);
                next.Resolve();
            } else if constexpr (std::is_same_v<Result, Next>) {
                next.Follow(CallWithValue(callback, settled));
            } else {
                next.Resolve(CallWithValue(callback, settled));
            }
        });
    }

    /// `onRejected` takes a `const std::exception&`, a `std::exception_ptr` or nothing. The chain goes on as resolved.
    template <class Owner, class Callback>
    Promise<> Catch(Owner* owner, Callback onRejected) const {
        auto callback = Bound(owner, std::move(onRejected));
        return Continue<Promise<>>(owner, [callback](detail::PromiseState& settled, const auto& next) mutable {
            if (settled.status == Status::Rejected) settled.CallWithError(callback);
            next.Resolve();
        });
    }

    /// Runs either way, and passes the outcome on.
    template <class Owner, class Callback>
    Promise Finally(Owner* owner, Callback onSettled) const {
        auto callback = Bound(owner, std::move(onSettled));
        return Continue<Promise>(owner, [callback](detail::PromiseState& settled, const Promise& next) mutable {
            callback();
            next.SettleLike(settled);
        });
    }

    /// Hears the reports made on this very promise.
    template <class Owner, class Callback>
    Promise Progress(Owner* owner, Callback onProgress) const {
        _state->progressed.Subscribe(owner, onProgress);
        return *this;
    }
    void ReportProgress(float fraction) const { _state->progressed.Invoke(fraction); }

private:
    template <class>
    friend class Promise;
    template <class U>
    friend Promise<> WhenAll(const std::vector<Promise<U>>& promises);

    template <class Owner, class Callback>
    static auto Bound([[maybe_unused]] Owner* owner, Callback callback) {
        if constexpr (std::is_member_function_pointer_v<Callback>)
            return std::bind_front(callback, owner);
        else
            return callback;
    }

    template <class Callback>
    static auto CallWithValue(Callback& callback, [[maybe_unused]] detail::PromiseState& settled) {
        if constexpr (std::is_invocable_v<Callback>)
            return callback();
        else
            return callback(*static_cast<State&>(settled).value);
    }

    template <class Next, class Step>
    Next Continue(const Tracked* owner, Step step) const {
        Next next;
        std::shared_ptr(_state)->WhenSettled(owner, [step, next](detail::PromiseState& settled) mutable {
            try {
                step(settled, next);
            } catch (const std::exception&) {
                next._state->Reject(std::current_exception(), true);
            }
        });
        return next;
    }

    void SettleLike(detail::PromiseState& settled) const {
        if (settled.status == Status::Resolved)
            Resolve(*static_cast<State&>(settled).value);
        else
            _state->RejectLike(settled);
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
};

template <class T>
Promise<> WhenAll(const std::vector<Promise<T>>& promises) {
    const Promise<> all;
    const auto waiting = std::make_shared<size_t>(promises.size());
    if (promises.empty()) all.Resolve();
    for (const Promise<T>& promise : promises)
        promise._state->WhenSettled([all, waiting](detail::PromiseState& settled) {
            if (!all.IsPending()) return;
            if (settled.status == detail::PromiseState::Status::Rejected)
                all._state->RejectLike(settled);
            else if (--*waiting == 0)
                all.Resolve();
        });
    return all;
}

}  // namespace ww
