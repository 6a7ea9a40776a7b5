/*
 * Fills in the base stage's hooks for the side view: the player, the HUD and bullet setup, the
 * start after a flight, and the cave mask.
 */
#include "game/stage/InGameHorizontal.h"

#include "game/actors/PlayerHorizontal.h"
#include "game/actors/PoolingSystem.h"
#include "game/core/Gui.h"
#include "game/core/Main.h"
#include "game/stage/CaveMask.h"

namespace zumlet {

Player& InGameHorizontal::addPlayer() {
    return spawn<PlayerHorizontal>(*this);
}

void InGameHorizontal::specificLevelInit() {
    _game.GUI->canUpdateEnergyBar = false;
    _game.updateTimer(0);
    _poolSystem->prePoolBullets(false, false, true);
}

void InGameHorizontal::startGame() {
    _game.revealTimerText(false);
    player->setReady();
}

void InGameHorizontal::initCaveMask() {
    if (_caveMask) {
        _caveMask->show();
    } else {
        // Spawned once and then reused, it needs the player and background that drawLevel has
        // made.
        _caveMask = &spawn<CaveMask>(*player, *bg);
    }
}

}  // namespace zumlet
