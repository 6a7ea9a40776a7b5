#pragma once

#include "game/menu/MenuScreen.h"

namespace zumlet {

/// Where every visit to the menu starts. Its rows are those that apply at the moment it is built.
class MainMenuScreen : public MenuScreen {
public:
    explicit MainMenuScreen(const ui::Theme& theme);

    void triggerEvent(std::string_view eventType);

    /// Saves the settings and closes the menu.
    void onBackButton() override;
};

}  // namespace zumlet
