#include "engine/gfx/HelpingHand.h"

#include <system_error>

namespace zumlet {

bool HelpingHand::start(void* work, void (*run)(void*)) {
    if (!_thread.joinable()) {
        try {
            _thread = std::jthread([this](const std::stop_token& stop) { serve(stop); });
        } catch (const std::system_error&) {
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

void HelpingHand::wait() {
    std::unique_lock lock(_mutex);
    _done.wait(lock, [this] { return _work == nullptr; });
}

void HelpingHand::serve(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (_given.wait(lock, stop, [this] { return _work != nullptr; })) {
        void* const work = _work;
        void (*const run)(void*) = _run;
        lock.unlock();
        run(work);
        lock.lock();
        _work = nullptr;
        _done.notify_one();
    }
}

}  // namespace zumlet
