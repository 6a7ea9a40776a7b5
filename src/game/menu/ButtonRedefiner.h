#pragma once

#include "engine/display/Quad.h"
#include "engine/input/ButtonRebinder.h"
#include "game/util/DelayFunction.h"

namespace zumlet {

/// Asks the player for a gamepad button to shoot with, and then for a different one for the bomb. The menu is hidden
/// meanwhile, so that the HUD's message shows. The pair is stored only once both are chosen.
class ButtonRedefiner {
public:
    ButtonRedefiner();
    ~ButtonRedefiner();

    void start();

    /// With the closing message, which the menu covers when it comes back.
    Signal<std::string_view> ended;

private:
    void nextStep();
    void onReport(bool bound);
    void finish();
    void end(std::string_view sound, std::string_view message, int frames);

    static constexpr int IDLE = -1;

    int redefiningKey = IDLE;  ///< The index of the action being asked for.
    Quad _veil;                ///< Behind the prompt, over whatever the menu was covering.
    ButtonRebinder _rebinder;
    DelayFunction _pause;
};

}  // namespace zumlet
