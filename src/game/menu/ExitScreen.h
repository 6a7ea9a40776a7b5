#pragma once

#include "game/menu/MenuScreen.h"

namespace zumlet {

/// Asks whether to quit. Once the detail has been changed it tells the player to restart instead.
class ExitScreen : public MenuScreen {
public:
    explicit ExitScreen(const ui::Theme& theme);

    static inline bool needsRestart = false;

private:
    static void exitGame();
    static void restartGame();

    ui::Label _label;
};

}  // namespace zumlet
