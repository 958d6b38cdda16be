/*
 * Settles a promise's shared state and hands the outcome to its waiters in the order they came.
 * Continuations queue while it is pending and run at once afterwards. `_thrown` and `_observed`
 * decide whether the destructor reports the error.
 */
#include "engine/async/promise.h"

namespace ww::detail {

PromiseState::~PromiseState() {
    if (_thrown && !_observed) Guarded("a promise continuation", [this] { Rethrow(); });
}

void PromiseState::RequirePending() const {
    if (status != Status::Pending) Fail("the promise has settled already");
}

// The caller checks for pending first, before it stores the value.
void PromiseState::Resolve() {
    Settle(Status::Resolved);
}

void PromiseState::Reject(std::exception_ptr reason, bool wasThrown) {
    RequirePending();
    error = std::move(reason);
    _thrown = wasThrown;
    Settle(Status::Rejected);
}

void PromiseState::WhenSettled(const Tracked* owner, Continuation continuation) {
    if (!owner) Fail("a promise continuation needs an owner");
    Wait({owner->Life(), std::move(continuation)});
}

void PromiseState::WhenSettled(Continuation continuation) {
    Wait({std::nullopt, std::move(continuation)});
}

void PromiseState::Rethrow() const {
    if (error) std::rethrow_exception(error);
    Fail("the promise was rejected");
}

void PromiseState::Wait(Waiter waiter) {
    if (status == Status::Pending)
        _waiters.push_back(std::move(waiter));
    else
        Run(waiter);
}

void PromiseState::Run(const Waiter& waiter) {
    // Returning before `_observed` is set keeps a thrown error reportable when its only listener
    // is gone.
    if (waiter.owner && !waiter.owner->Alive()) return;
    _observed = true;
    Guarded("a promise continuation", [&] { waiter.continuation(*this); });
}

void PromiseState::Settle(Status outcome) {
    // Set before the waiters run, so a continuation that one of them adds runs at once.
    status = outcome;
    progressed.Clear();
    for (const Waiter& waiter : std::exchange(_waiters, {})) Run(waiter);
}

}  // namespace ww::detail
