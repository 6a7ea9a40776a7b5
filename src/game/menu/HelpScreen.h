#pragma once

#include "game/menu/MenuScreen.h"

namespace zumlet {

/// Opens the instruction pictures over the menu. The screen waits while one shows.
class HelpScreen : public MenuScreen {
public:
    explicit HelpScreen(const ui::Theme& theme);

    void handle(ui::Command command) override;
    void onBackButton() override;

private:
    void showPicture(void (Main::*show)());

    Connection _wait;  ///< Connected while its picture shows.
};

}  // namespace zumlet
