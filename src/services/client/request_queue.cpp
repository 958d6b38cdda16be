#include "services/client/request_queue.h"

#include <algorithm>

namespace ww {

RequestQueue::RequestQueue(bool threaded) {
    if (threaded) _worker = std::thread(&RequestQueue::RunWorker, this);
}

RequestQueue::~RequestQueue() {
    Drain();
    if (!_worker.joinable()) return;
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    _worker.join();
}

void RequestQueue::Enqueue(Work work, Completion done) {
    _open.push_back({Submit(std::move(work)), std::move(done), _polls + _latency});
}

BackEndAnswer RequestQueue::RunBlocking(const Work& work) {
    const auto job = Submit(work);
    WaitUntilServed(*job);
    return std::move(job->answer);
}

void RequestQueue::Poll() {
    if (_paused) return;
    ++_polls;
    while (!_paused && !_open.empty() && _open.front().duePoll <= _polls) {
        if (!_worker.joinable()) WaitUntilServed(*_open.front().job);
        if (!IsServed(*_open.front().job) || !HasArrived(_open.front())) return;
        const Open open = std::move(_open.front());
        _open.pop_front();
        if (open.done) Guarded("a back-end completion", [&] { open.done(open.job->answer); });
    }
}

void RequestQueue::Pause() {
    Drain();
    _paused = true;
}

void RequestQueue::SetLatency(int polls) {
    _latency = std::max(polls, 1);
}

std::shared_ptr<RequestQueue::Job> RequestQueue::Submit(Work work) {
    auto job = std::make_shared<Job>();
    job->work = std::move(work);
    const std::lock_guard lock(_mutex);
    _unserved.push_back(job);
    _changed.notify_all();
    return job;
}

void RequestQueue::ServeNext(std::unique_lock<std::mutex>& lock) {
    const auto job = std::move(_unserved.front());
    _unserved.pop_front();
    lock.unlock();
    try {
        job->answer = job->work();
    } catch (const std::exception& error) {
        job->answer = BackEndAnswer::Failure(status::kServerError, error.what());
    }
    lock.lock();
    job->served = true;
    _changed.notify_all();
}

void RequestQueue::WaitUntilServed(const Job& job) {
    std::unique_lock lock(_mutex);
    while (!job.served) {
        if (_worker.joinable())
            _changed.wait(lock);
        else
            ServeNext(lock);
    }
}

bool RequestQueue::IsServed(const Job& job) {
    const std::lock_guard lock(_mutex);
    return job.served;
}

bool RequestQueue::HasArrived(Open& open) {
    const auto delay = open.job->answer.delay;
    if (delay.count() <= 0) return true;
    const TimeSpan now = Clock::Uptime();
    if (!open.arrival) open.arrival = now + TimeSpan{delay.count() * TimeSpan::kMillisecond};
    return now >= *open.arrival;
}

void RequestQueue::Drain() {
    if (!_open.empty()) WaitUntilServed(*_open.back().job);
}

void RequestQueue::RunWorker() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _stopping || !_unserved.empty(); });
        if (_unserved.empty()) return;
        ServeNext(lock);
    }
}

}  // namespace ww
