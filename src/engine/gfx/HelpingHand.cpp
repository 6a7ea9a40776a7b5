/*
 * Lends one thread to one caller at a time. `start` claims it and leaves the work, `serve` runs
 * that outside the lock, and `wait` collects what it threw and gives up the claim, so each
 * successful `start` needs its `wait`.
 */
#include "engine/gfx/HelpingHand.h"

#include <system_error>
#include <utility>

namespace zumlet {

bool HelpingHand::start(void* work, void (*run)(void*)) {
    {
        const std::lock_guard lock(_mutex);
        if (_busy) return false;
        _busy = true;
    }
    if (!_thread.joinable()) {
        try {
            _thread = std::jthread([this](const std::stop_token& stop) { serve(stop); });
        } catch (const std::system_error&) {
            const std::lock_guard lock(_mutex);
            _busy = false;
            return false;  // Out of threads: tried again with the next piece.
        }
    }
    {
        const std::lock_guard lock(_mutex);
        _work = work;
        _run = run;
    }
    _given.notify_one();
    return true;
}

std::exception_ptr HelpingHand::wait() {
    std::unique_lock lock(_mutex);
    _done.wait(lock, [this] { return _work == nullptr; });
    // Given up here and not in `serve`, so that no other caller's piece can overwrite `_failed`
    // before this one has read it.
    _busy = false;
    return std::exchange(_failed, nullptr);
}

void HelpingHand::serve(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (_given.wait(lock, stop, [this] { return _work != nullptr; })) {
        void* const work = _work;
        void (*const run)(void*) = _run;
        // Lets a `start` made from inside the work take the mutex and be refused, not hang.
        lock.unlock();
        std::exception_ptr failed;
        try {
            run(work);
        } catch (...) {
            failed = std::current_exception();
        }
        lock.lock();
        _failed = failed;
        _work = nullptr;
        _done.notify_one();
    }
}

}  // namespace zumlet
