#include "engine/sdl/WorkerPool.h"

#include <algorithm>

#include "engine/sdl/Heap.h"

namespace zumlet {
namespace {

/// Each worker may hold a decoded atlas, so more of them would cost memory for little speed.
constexpr unsigned MIN_WORKERS = 2;
constexpr unsigned MAX_WORKERS = 4;

}  // namespace

WorkerPool::WorkerPool() {
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), MIN_WORKERS, MAX_WORKERS);
    for (unsigned i = 0; i < count; ++i) _threads.emplace_back([this](const std::stop_token& stop) { serve(stop); });
}

void WorkerPool::add(std::function<void()> work, std::function<void()> done) {
    const std::lock_guard lock(_mutex);
    _waiting.push_back({std::move(work), std::move(done)});
    _wake.notify_one();
}

void WorkerPool::reportFinished() {
    std::vector<Job> finished;
    {
        const std::lock_guard lock(_mutex);
        finished.swap(_finished);
    }
    for (Job& job : finished) {
        job.done();
        job = {};
        trimHeap();  // A job frees many blocks too small to be mapped on their own: files, decoders, parsed levels.
    }
}

void WorkerPool::reportFinishedUntil(std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        {
            std::unique_lock lock(_mutex);
            if (!_jobEnded.wait_until(lock, deadline, [this] { return !_finished.empty(); })) return;
        }
        reportFinished();
    }
}

void WorkerPool::serve(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (_wake.wait(lock, stop, [this] { return !_waiting.empty(); }) && !stop.stop_requested()) {
        Job job = std::move(_waiting.front());
        _waiting.pop_front();
        lock.unlock();
        job.work();
        lock.lock();
        _finished.push_back(std::move(job));
        _jobEnded.notify_all();
    }
}

}  // namespace zumlet
