#pragma once

#include "game/menu/MenuScreen.h"

namespace zumlet {

/// The player's local records, and the enemies killed by kind. Its rows are only read: up and down scroll them.
class StatsScreen : public MenuScreen {
public:
    explicit StatsScreen(const ui::Theme& theme);

    void handle(ui::Command command) override;
    void showFocus(int) override {}

private:
    ui::ListRow& addRecord(std::string_view badge, std::string_view text);
    void addRecords();
    void addKills();

    int _currentItem = 0;
};

}  // namespace zumlet
