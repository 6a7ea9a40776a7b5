#pragma once

#include "engine/display/Container.h"

namespace zumlet {

/// The overlay through which the player pauses, changes settings, chooses a world or leaves. The game loop stands still
/// while it shows.
class Menu : public Container {
public:
    bool isVisible = false;

    /// Opens it on its main screen, or closes it.
    void revealMenu(bool status) { show(status); }
    void toggleDisplay() { revealMenu(!isVisible); }
    void showLevelMenu() { revealMenu(true); }
    void show(bool status);
};

}  // namespace zumlet
