/*
 * Offers shortcuts that act on the running game. The level chooser only holds a number until the
 * jump button reads it, whereas the power and the invincibility take effect as they are changed.
 * The actions that need a stage look it up when they run, because the menu may be open without
 * one.
 */
#include "game/menu/CheatScreen.h"

#include "game/actors/Player.h"
#include "game/stage/InGame.h"

namespace zumlet {
namespace {

constexpr int LAST_STAGE = GameVars::END_GAME_LEVEL - 1;

// Null when the current state is not a stage, and also when there is no state, since a
// dynamic_cast of null gives null.
InGame* runningStage() {
    return dynamic_cast<InGame*>(Main::instance().state());
}

}  // namespace

CheatScreen::CheatScreen(const ui::Theme& theme)
    : MenuScreen(theme, "Oh! Cheats Screen", "Back"),
      _levelChooser(theme, 1, LAST_STAGE, game().gameVars.currentLevel),
      _goButton(theme, "JUMP TO LEVEL NOW!", [this] { game().jumptoLevel(_levelChooser.value()); }),
      _goButtonSkip(theme, "SKIP TO NEXT LEVEL!", skipStage),
      _powerChooser(theme, 1, GameVars::MAX_POWERUP, game().gameVars.currentPowerUp, setPower),
      _invincibleSwitch(theme, GameVars::invinciblePlayer, [](bool on) { GameVars::invinciblePlayer = on; }),
      _resetValuesButton(theme, "", resetValues) {
    addSetting("Level:", _levelChooser);
    addSetting("JUMP TO LEVEL:", _goButton);
    addSetting("GO TO NEXT LEVEL:", _goButtonSkip);
    addSetting("POWER UP:", _powerChooser);
    addSetting("INVINCIBILITY:", _invincibleSwitch);
    addSetting("RESET VAULES!", _resetValuesButton);
}

void CheatScreen::skipStage() {
    InGame* const stage = runningStage();
    if (!stage) return;
    stage->endStage();
    game().revealMenu(false);
}

void CheatScreen::setPower(int level) {
    game().gameVars.currentPowerUp = level;
    // The player in the stage has a power of its own, so setting the game's value alone would not
    // reach it.
    if (InGame* const stage = runningStage(); stage && stage->player) stage->player->currentPowerUp = level;
}

/// The devices and the stage being played are not the player's records: they stay as they are.
void CheatScreen::resetValues() {
    GameVars& vars = game().gameVars;
    const bool allowGamepads = GameVars::ALLOW_GAMEPADS;
    const int level = vars.currentLevel;
    // This overwrites the values, so those to be kept are read before it. The level goes back only
    // during a stage; elsewhere the default stands.
    vars.setDefaultValues();
    GameVars::ALLOW_GAMEPADS = allowGamepads;
    if (game().isInStage()) vars.currentLevel = level;
    GameVars::resetGameCounter();
    game().saveConfig();
}

}  // namespace zumlet
