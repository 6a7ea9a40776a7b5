#pragma once

#include "game/menu/MenuScreen.h"

namespace zumlet {

/// The five worlds, of which a new game may start in those that the player has reached. A touch starts a world at once;
/// keys and pads point at one first.
class LevelSelectScreen : public MenuScreen {
public:
    explicit LevelSelectScreen(const ui::Theme& theme);

    void triggerEvent(std::string_view eventType);

    void handle(ui::Command command) override;

    /// Closes the menu without starting anything.
    void onBackButton() override;

private:
    void addWorld(int index);

    int _selectedWorld = 0;
};

}  // namespace zumlet
