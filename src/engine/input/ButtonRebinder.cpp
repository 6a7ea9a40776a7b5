/*
 * Waits for a button press or a timeout, whichever comes first, by hearing presses before they
 * reach the pad. Either outcome ends in `finish`, which stops both waits before it reports.
 */
#include "engine/input/ButtonRebinder.h"

#include <utility>

namespace zumlet {
namespace {

void moveAction(GamePad& pad, PadButton button, std::string_view action, std::string_view partner) {
    // Both lookups must come before anything is unbound. With the action on Left and its partner
    // on Top, a press of Top puts the action on Top and the partner on Left.
    const std::optional<PadButton> vacated = pad.buttonFor(action);
    const bool swaps = vacated && pad.buttonFor(partner) == button;
    pad.unbindAction(action);
    if (swaps) pad.bindButton(*vacated, partner);
    pad.bindButton(button, action);
}

}  // namespace

void ButtonRebinder::start(std::string action, std::string partner, double timeoutSeconds,
                           std::function<void(bool)> report) {
    _report = std::move(report);
    _timeout.once(timeoutSeconds, [this] { finish(false); });
    _press = _pads._pressing.connect(
        [this, moved = std::move(action), swapped = std::move(partner)](PadButton button, bool& taken) {
            if (buttonName(button).empty()) return;
            taken = true;
            // The press is already marked as taken, so a refused button does not reach the pad
            // either.
            if (button == refused) return;
            for (GamePad& pad : _pads._pads) moveAction(pad, button, moved, swapped);
            finish(true);
        });
}

void ButtonRebinder::finish(bool bound) {
    _press.disconnect();
    _timeout.stop();
    std::exchange(_report, nullptr)(bound);  // The report may restart or destroy this rebinder.
}

}  // namespace zumlet
