#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/scene_heap.h"

namespace ww {

struct Task;

/// A timed routine: a coroutine that `co_await`s a `Wait`, or another routine, which then runs to its end.
///
///     Routine Boss::Volley(int shots) {
///         for (int i = 0; i < shots; ++i) {
///             Fire();
///             co_await Seconds(0.2f);
///         }
///     }
///
/// Write routines as functions that take their parameters by value, never as capturing lambdas. GCC 12 miscompiles
/// lambdas and braced temporaries inside a `co_await` expression: give them a name first.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) noexcept { return frame.promise().caller; }
        };

        // A crowd's routines wait side by side, and each frame visits the ones that are due.
        static void* operator new(size_t size) { return SceneHeap::Allocate(size); }
        static void operator delete(void* at, size_t size) { SceneHeap::Free(at, size); }

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Task* task = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    bool await_ready() const noexcept { return !_frame; }
    Frame await_suspend(Frame caller) const noexcept {
        _frame.promise().task = caller.promise().task;
        _frame.promise().caller = caller;
        return _frame;
    }
    void await_resume() const {
        if (_frame && _frame.promise().error) std::rethrow_exception(_frame.promise().error);
    }

private:
    friend class Scheduler;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// When a routine goes on. A plain value: it can be stored and awaited any number of times.
class Wait {
public:
    enum class Kind { Frame, Seconds, RealSeconds, PhysicsStep, EndOfFrame };

    constexpr Wait(Kind kind = Kind::Frame, float seconds = 0) : kind(kind), seconds(seconds) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Frame frame) const noexcept;
    void await_resume() const noexcept {}

    Kind kind;
    float seconds;
};

constexpr Wait NextFrame() {
    return Wait::Kind::Frame;
}

/// Scaled time; never less than one frame.
constexpr Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}

constexpr Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}

/// After the contacts of the running or the next physics step.
constexpr Wait PhysicsStep() {
    return Wait::Kind::PhysicsStep;
}

constexpr Wait EndOfFrame() {
    return Wait::Kind::EndOfFrame;
}

/// Asks at once, and then every frame.
Routine Until(std::function<bool()> done);

/// Refers to a started routine. It stays set after the routine has ended; stopping it then is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(std::nullptr_t) {}

    explicit operator bool() const { return _task != nullptr; }
    bool Running() const;
    /// A routine that stops itself still runs on to its next wait.
    void Stop() const;

private:
    friend class Scheduler;
    explicit RoutineHandle(std::shared_ptr<Task> task) : _task(std::move(task)) {}

    std::shared_ptr<Task> _task;
};

/// Waits until a routine that runs elsewhere has ended or was stopped.
Routine Finished(RoutineHandle handle);

}  // namespace ww
