#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/input/GamePadManager.h"

namespace zumlet {

/// The gamepads that have been connected, bound to the game's actions with the player's choice of shoot and bomb
/// buttons.
class Controllers {
public:
    static constexpr int PLAYER1_INPUT_CHANNEL = 0;

    explicit Controllers(GamePadManager& gamePads);

    /// In the order in which they came. An unplugged pad stays.
    std::vector<GamePad*> data;

    std::optional<PadButton> getButtonFromAction(std::string_view actionName) const;

    /// Applies `GameVars::customButtonsString`. A button that it sets free gets its own action back.
    void updateShotAndBombButtons();

private:
    void addGamePad(GamePad& pad);

    Connection _padAdded;
};

}  // namespace zumlet
