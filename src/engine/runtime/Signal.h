#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace zumlet {

namespace detail {
struct Slot {
    bool connected = true;
};
}  // namespace detail

/// Keeps one listener on a signal. The listener hears nothing more once its connection is destroyed, replaced or
/// disconnected. A connection may outlive its signal.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<detail::Slot> slot) : _slot(std::move(slot)) {}
    Connection(Connection&&) noexcept = default;
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            disconnect();
            _slot = std::move(other._slot);
        }
        return *this;
    }
    ~Connection() { disconnect(); }

    void disconnect() {
        if (const auto slot = _slot.lock()) slot->connected = false;
        _slot.reset();
    }

    bool connected() const {
        const auto slot = _slot.lock();
        return slot && slot->connected;
    }

private:
    std::weak_ptr<detail::Slot> _slot;
};

/// Calls its listeners in the order in which they connected. A listener may connect, disconnect, emit again or destroy
/// the signal's owner; one connected during an emission first hears the next. Emitting allocates nothing.
template <typename... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { disconnectAll(); }

    Connection connect(std::function<void(Args...)> listener) { return add(std::move(listener), false); }

    /// For the next emission only.
    Connection connectOnce(std::function<void(Args...)> listener) { return add(std::move(listener), true); }

    void disconnectAll() {
        if (!_listeners) return;
        for (const auto& slot : _listeners->slots) slot->connected = false;
    }

    void emit(Args... args) {
        const auto listeners = _listeners;  // A listener may destroy this signal.
        if (!listeners) return;
        ++listeners->emitting;
        for (std::size_t i = 0, count = listeners->slots.size(); i < count; ++i) {
            Slot& slot = *listeners->slots[i];
            if (!slot.connected) continue;
            slot.connected = !slot.once;
            slot.listener(args...);
        }
        --listeners->emitting;
        listeners->sweep();
    }

private:
    struct Slot : detail::Slot {
        std::function<void(Args...)> listener;
        bool once = false;
    };

    struct Listeners {
        std::vector<std::shared_ptr<Slot>> slots;
        int emitting = 0;

        void sweep() {
            if (emitting == 0) std::erase_if(slots, [](const auto& slot) { return !slot->connected; });
        }
    };

    Connection add(std::function<void(Args...)> listener, bool once) {
        if (!_listeners) _listeners = std::make_shared<Listeners>();
        auto& slots = _listeners->slots;
        if (slots.size() == slots.capacity()) _listeners->sweep();
        const auto& slot = slots.emplace_back(std::make_shared<Slot>());
        slot->listener = std::move(listener);
        slot->once = once;
        return Connection(slot);
    }

    std::shared_ptr<Listeners> _listeners;
};

}  // namespace zumlet
