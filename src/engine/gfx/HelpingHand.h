#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>

namespace zumlet {

/// A second thread that takes one part of a piece of work while the caller does the other, for work that a frame
/// waits for. Its thread starts with the first piece. One caller at a time.
class HelpingHand {
public:
    /// Runs `theirs` on the helping thread and `mine` on the caller's, and returns once both are done; both on the
    /// caller's if the helping thread cannot be started. `theirs` must not throw.
    template <class Mine, class Theirs>
    void share(Mine&& mine, Theirs&& theirs) {
        using Work = std::remove_reference_t<Theirs>;
        if (!start(const_cast<void*>(static_cast<const void*>(std::addressof(theirs))),
                   [](void* work) { (*static_cast<Work*>(work))(); })) {
            theirs();
            mine();
            return;
        }
        // Waits even if `mine` throws: the helping thread may still be running `theirs`, which lives in the
        // caller's frame.
        const Waiting waiting{*this};
        mine();
    }

private:
    struct Waiting {
        HelpingHand& hand;
        ~Waiting() { hand.wait(); }
    };

    /// Whether the helping thread took the work.
    bool start(void* work, void (*run)(void*));
    void wait();
    void serve(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _given;
    std::condition_variable_any _done;
    void* _work = nullptr;  ///< The part given and not yet done.
    void (*_run)(void*) = nullptr;
    std::jthread _thread;  ///< Last, so that it stops before the rest is gone.
};

}  // namespace zumlet
