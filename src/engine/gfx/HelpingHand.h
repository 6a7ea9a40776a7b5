#pragma once

#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>

namespace zumlet {

/// A second thread that takes one part of a piece of work while the caller does the other, for work that a frame
/// waits for. Its thread starts with the first piece. It takes one piece at a time: a share made while it has one in
/// hand, from inside either part or from another thread, is done whole on its own caller's thread.
class HelpingHand {
public:
    /// Runs `theirs` on the helping thread and `mine` on the caller's, and returns once both are done; both on the
    /// caller's if the helping thread is busy or cannot be started. What a part throws is thrown here once both are
    /// done; if both throw, what `mine` threw.
    template <class Mine, class Theirs>
    void share(Mine&& mine, Theirs&& theirs) {
        using Work = std::remove_reference_t<Theirs>;
        if (!start(const_cast<void*>(static_cast<const void*>(std::addressof(theirs))),
                   [](void* work) { (*static_cast<Work*>(work))(); })) {
            std::exception_ptr theirsFailed;
            try {
                theirs();
            } catch (...) {
                theirsFailed = std::current_exception();
            }
            mine();
            if (theirsFailed) std::rethrow_exception(theirsFailed);
            return;
        }
        std::exception_ptr theirsFailed;
        {
            // Waits even if `mine` throws: the helping thread may still be running `theirs`, which lives in the
            // caller's frame.
            const Waiting waiting{*this, theirsFailed};
            mine();
        }
        if (theirsFailed) std::rethrow_exception(theirsFailed);
    }

private:
    struct Waiting {
        HelpingHand& hand;
        std::exception_ptr& failed;
        ~Waiting() { failed = hand.wait(); }
    };

    /// Whether the helping thread took the work.
    bool start(void* work, void (*run)(void*));
    /// Until the part given is done; what it threw.
    std::exception_ptr wait();
    void serve(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _given;
    std::condition_variable_any _done;
    bool _busy = false;     ///< From a part given until its caller has it back.
    void* _work = nullptr;  ///< The part given and not yet done.
    void (*_run)(void*) = nullptr;
    std::exception_ptr _failed;  ///< What the part done threw.
    std::jthread _thread;        ///< Last, so that it stops before the rest is gone.
};

}  // namespace zumlet
