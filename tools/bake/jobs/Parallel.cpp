/*
 * Shares numbered steps among threads, each taking the next number from one atomic counter until
 * they run out.
 */
#include "bake/jobs/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace zumlet::bake {

void parallelFor(std::size_t count, const std::function<void(std::size_t)>& step) {
    std::vector<std::exception_ptr> errors(count);
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index; (index = next++) < count;) {
            try {
                step(index);
            } catch (...) {
                errors[index] = std::current_exception();
            }
        }
    };
    {
        // Leaving this block joins the workers, so `errors` is complete before it is read below.
        std::vector<std::jthread> workers;
        const std::size_t threads = std::min<std::size_t>(count, std::thread::hardware_concurrency());
        // Counting starts at 1 because the calling thread works too. It does everything alone if
        // the core count is unknown and reported as 0.
        for (std::size_t started = 1; started < threads; ++started) workers.emplace_back(work);
        work();
    }
    for (const auto& error : errors) {
        if (error) std::rethrow_exception(error);
    }
}

}  // namespace zumlet::bake
