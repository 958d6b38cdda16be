#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/core/date_time.h"
#include "services/client/answer.h"

namespace ww {

/// Serves requests one at a time in the order they came, and hands their answers to the thread that polls. An answer
/// that says it is delayed is held for that long on the game's clock, and holds back those behind it.
class RequestQueue {
public:
    using Work = std::function<BackEndAnswer()>;
    using Completion = std::function<void(const BackEndAnswer&)>;

    /// Without a thread, a request is served by the poll that completes it, so that runs repeat exactly.
    explicit RequestQueue(bool threaded);
    /// Serves what is left, without completing it.
    ~RequestQueue();

    /// An error that escapes `work` becomes a failed answer.
    void Enqueue(Work work, Completion done);
    BackEndAnswer RunBlocking(const Work& work);
    void Poll();

    void Pause();
    void Resume() { _paused = false; }
    void SetLatency(int polls);
    bool IsIdle() const { return _open.empty(); }

private:
    struct Job {
        Work work;
        BackEndAnswer answer;
        bool served = false;
    };
    /// Completions hold main-thread handles, so they are kept apart from what the worker sees.
    struct Open {
        std::shared_ptr<Job> job;
        Completion done;
        int64_t duePoll;
        /// On the game's clock, once the answer is there and says it is delayed.
        std::optional<TimeSpan> arrival;
    };

    std::shared_ptr<Job> Submit(Work work);
    void ServeNext(std::unique_lock<std::mutex>& lock);
    void WaitUntilServed(const Job& job);
    bool IsServed(const Job& job);
    static bool HasArrived(Open& open);
    void Drain();
    void RunWorker();

    std::deque<Open> _open;
    int64_t _polls = 0;
    int _latency = 1;
    bool _paused = false;

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::shared_ptr<Job>> _unserved;
    bool _stopping = false;
    std::thread _worker;
};

}  // namespace ww
