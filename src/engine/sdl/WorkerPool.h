#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace zumlet {

/// A few threads that do jobs in the order given. Destroying the pool waits for the jobs under way and drops the rest.
class WorkerPool {
public:
    WorkerPool();

    void add(std::function<void()> work, std::function<void()> done);

    /// Calls, on the caller's thread, the `done` of every job whose work has ended.
    void reportFinished();

    /// The same for every job whose work ends before `deadline`, as it ends; returns at `deadline`.
    void reportFinishedUntil(std::chrono::steady_clock::time_point deadline);

private:
    struct Job {
        std::function<void()> work;
        std::function<void()> done;
    };

    void serve(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::condition_variable_any _jobEnded;
    std::deque<Job> _waiting;
    std::vector<Job> _finished;
    std::vector<std::jthread> _threads;
};

}  // namespace zumlet
