#pragma once

#include <memory>
#include <string_view>

#include "engine/ui/Navigator.h"

namespace zumlet {

struct Factories;

/// The overlay through which the player pauses, changes settings, chooses a world or leaves. The game loop stands still
/// while it shows. Its theme and its screens come from the factories.
class Menu : public Container {
public:
    static constexpr const char* MAIN_SCREEN = "mainMenu";
    static constexpr const char* WORLD_SCREEN = "levelSelect";

    explicit Menu(const Factories& factories);

    /// Whether it is open. It stays so while a screen hides the display.
    bool isVisible = false;

    /// Opens it on its main screen, or closes it.
    void revealMenu(bool status);
    void toggleDisplay() { revealMenu(!isVisible); }
    void showLevelMenu();
    void show(bool status);

    ui::Navigator& navigator() { return _navigator; }

private:
    std::unique_ptr<ui::Theme> _theme;
    ui::Navigator _navigator;
};

}  // namespace zumlet
