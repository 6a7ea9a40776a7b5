#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/input/GamePadManager.h"
#include "engine/runtime/Timer.h"

namespace zumlet {

/// Moves an action, on every pad, to the next face or shoulder button pressed on any pad. That press does nothing else.
/// Destroying the rebinder cancels the wait.
class ButtonRebinder {
public:
    explicit ButtonRebinder(GamePadManager& pads) : _pads(pads) {}

    /// `report` is called once: with true when a button was bound, with false when the time ran out. If the button
    /// carried `partner`, the two actions swap, so that neither is left without a button.
    void start(std::string action, std::string partner, double timeoutSeconds, std::function<void(bool)> report);

    /// A button that is not accepted: its presses do nothing, and the wait goes on.
    std::optional<PadButton> refused;

private:
    void finish(bool bound);

    GamePadManager& _pads;
    std::function<void(bool)> _report;
    Connection _press;
    Timer _timeout;
};

}  // namespace zumlet
