#pragma once

#include <vector>

#include "engine/async/routine.h"
#include "engine/core/ref.h"

namespace ww {

/// What a routine that calls one function and then waits a frame, over and over, comes down to. A frame visits only
/// its task, and no coroutine frame, which counts where a whole crowd runs one.
struct EveryFrame {
    /// Gets the owner and `target`.
    void (*call)(const Tracked& owner, void* target);
    void* target;
};

/// Resumes waiting routines, in the order in which they began to wait.
class Scheduler {
public:
    /// Runs the routine up to its first wait. It ends with `owner`. Its handle joins `hosted` before it runs, so that
    /// even its first step can be stopped through that list.
    RoutineHandle Start(const Tracked* owner, Routine routine, std::vector<RoutineHandle>* hosted = nullptr);
    /// Calls at once and then each frame, in the place among the routines where that routine would be resumed, and
    /// ends as it would. An error ends it too.
    RoutineHandle Start(const Tracked* owner, EveryFrame every, std::vector<RoutineHandle>* hosted = nullptr);

    void ResumeFrameWaits() { Resume(_frameWaits); }
    void ResumeStepWaits() { Resume(_stepWaits); }
    void ResumeEndOfFrameWaits() { Resume(_endWaits); }

private:
    struct Waiting {
        std::shared_ptr<Task> task;
        Wait::Kind kind;
        double due;
        int64_t frame;
    };

    RoutineHandle Begin(std::shared_ptr<Task> task, const Tracked* owner, std::vector<RoutineHandle>* hosted);
    void Resume(std::vector<Waiting>& queue);
    void Step(std::shared_ptr<Task> task);

    std::vector<Waiting> _frameWaits, _stepWaits, _endWaits, _resuming;
};

/// Calls back after a wait, unless the owner has ended by then. Deactivating the owner does not cancel the call.
RoutineHandle CallAfter(const Tracked* owner, Wait wait, std::function<void()> callback);

}  // namespace ww
