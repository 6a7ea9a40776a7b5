#pragma once

#include "engine/ui/Theme.h"

namespace zumlet {

class DisplayStage;

/// The menu's look: dark red lettering on wax and honey. The skin is built into the program and is shown at its own
/// size on every screen, so that the controls stay large enough for a finger.
class ZumletMenuTheme : public ui::Theme {
public:
    static constexpr Color BACKGROUNDCOLOR = 0xEEEEEE;
    static constexpr double BACKGROUND_ALPHA = 0.95;

    explicit ZumletMenuTheme(DisplayStage& stage);
};

}  // namespace zumlet
