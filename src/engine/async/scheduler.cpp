#include "engine/async/scheduler.h"

#include "engine/core/clock.h"
#include "engine/core/error.h"
#include "engine/core/scene_heap.h"

namespace ww {

/// One cache line, since every frame looks at each waiting one: a crowd's bodies each have a routine or two.
struct alignas(64) Task {
    Routine routine;
    /// The innermost nested routine, which is the one that waits.
    std::coroutine_handle<> innermost;
    /// Takes the place of `routine` when set.
    EveryFrame every{};
    Wait wait;
    Ref<const Tracked> owner;
    bool stepping = false;
    bool ended = false;
};
static_assert(sizeof(Task) == 64);

namespace {

/// Keeps a wait of ten 0.02 s frames from lasting eleven through rounding.
constexpr double kTolerance = 1e-6;
/// How many places ahead of the one that it resumes a queue asks for a task.
constexpr size_t kReadAhead = 8;

std::string NameOwner(const Task& task) {
    return task.owner ? task.owner->DebugName() : std::string("a routine");
}

/// False after an error, which ends it as it ends a routine.
bool CallEveryFrame(const Task& task) {
    bool called = false;
    Guarded([&] { return NameOwner(task); },
            [&] {
                task.every.call(*task.owner, task.every.target);
                called = true;
            });
    return called;
}

Routine WaitThenCall(Wait wait, std::function<void()> callback) {
    co_await wait;
    callback();
}

}  // namespace

void Wait::await_suspend(Routine::Frame frame) const noexcept {
    Task& task = *frame.promise().task;
    task.innermost = frame;
    task.wait = *this;
}

Routine Until(std::function<bool()> done) {
    while (!done()) co_await NextFrame();
}

Routine Finished(RoutineHandle handle) {
    while (handle.Running()) co_await NextFrame();
}

bool RoutineHandle::Running() const {
    return _task && !_task->ended && _task->owner;
}

void RoutineHandle::Stop() const {
    if (!_task) return;
    _task->ended = true;
    if (!_task->stepping) _task->routine = {};
}

RoutineHandle Scheduler::Start(const Tracked* owner, Routine routine, std::vector<RoutineHandle>* hosted) {
    if (!routine._frame) return {};
    auto task = std::allocate_shared<Task>(SceneAllocator<Task>());
    routine._frame.promise().task = task.get();
    task->innermost = routine._frame;
    task->routine = std::move(routine);
    return Begin(std::move(task), owner, hosted);
}

RoutineHandle Scheduler::Start(const Tracked* owner, EveryFrame every, std::vector<RoutineHandle>* hosted) {
    auto task = std::allocate_shared<Task>(SceneAllocator<Task>());
    task->every = every;
    return Begin(std::move(task), owner, hosted);
}

RoutineHandle Scheduler::Begin(std::shared_ptr<Task> task, const Tracked* owner, std::vector<RoutineHandle>* hosted) {
    task->owner = owner;
    if (hosted) hosted->push_back(RoutineHandle(task));
    Step(task);
    return RoutineHandle(std::move(task));
}

void Scheduler::Step(std::shared_ptr<Task> task) {
    if (!task->ended && task->owner) {
        task->stepping = true;
        if (task->every.call)
            task->ended |= !CallEveryFrame(*task);
        else
            task->innermost.resume();
        task->stepping = false;
        if (task->routine._frame && task->routine._frame.done()) {
            task->ended = true;
            Guarded([&] { return NameOwner(*task); }, [&] { task->routine.await_resume(); });
        }
    }
    if (task->ended || !task->owner) {
        task->routine = {};
        return;
    }

    const FrameClock& clock = PerRun<FrameClock>();
    const Wait wait = task->wait;
    const double now = wait.kind == Wait::Kind::RealSeconds ? clock.realNow : clock.now;
    auto& queue = wait.kind == Wait::Kind::PhysicsStep  ? _stepWaits
                  : wait.kind == Wait::Kind::EndOfFrame ? _endWaits
                                                        : _frameWaits;
    queue.push_back({std::move(task), wait.kind, now + wait.seconds - kTolerance, clock.frame});
}

void Scheduler::Resume(std::vector<Waiting>& queue) {
    const FrameClock& clock = PerRun<FrameClock>();
    const bool timed = &queue == &_frameWaits;
    // An early one waits on without a look at its task, which lies elsewhere in memory: one that has ended meanwhile
    // has let go of its coroutine already, or does so when it is due.
    const auto due = [&](const Waiting& waiting) {
        const double now = waiting.kind == Wait::Kind::RealSeconds ? clock.realNow : clock.now;
        return !timed || (waiting.frame != clock.frame && now >= waiting.due);
    };
    // A crowd's tasks lie all over the heap, and so do the flags of their owners, which are found only through the
    // tasks: ask for the task of a due one some places ahead, and, once it has come, for its owner's flag and for what
    // it goes on with, the object that its call is given or the frame of the coroutine that waits.
    const auto dueTask = [&](size_t place) -> const Task* {
        return place < _resuming.size() && due(_resuming[place]) ? _resuming[place].task.get() : nullptr;
    };
    _resuming.swap(queue);
    for (size_t i = 0; i < _resuming.size(); ++i) {
        if (const Task* task = dueTask(i + kReadAhead)) __builtin_prefetch(task);
        if (const Task* task = dueTask(i + kReadAhead / 2)) {
            task->owner.Prefetch();
            __builtin_prefetch(task->every.call ? task->every.target : task->innermost.address());
        }
        if (due(_resuming[i]))
            Step(std::move(_resuming[i].task));
        else
            queue.push_back(std::move(_resuming[i]));
    }
    _resuming.clear();
}

RoutineHandle CallAfter(const Tracked* owner, Wait wait, std::function<void()> callback) {
    return PerRun<Scheduler>().Start(owner, WaitThenCall(wait, std::move(callback)));
}

}  // namespace ww
