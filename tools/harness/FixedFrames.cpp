/*
 * Brings a harness to a chosen frame by booting the game, entering the stage if there is one,
 * stepping the frames and opening a menu page if one is named.
 */
#include "harness/FixedFrames.h"

#include "game/core/Menu.h"
#include "game/data/GameVars.h"

namespace zumlet {
namespace {

constexpr int SHOOT = 'Z';

/// Longer than a page takes to slide in.
constexpr double MENU_SETTLE_SECONDS = 0.5;

}  // namespace

TestHostOptions fixedFrameHost() {
    return {.capabilities = {.screen = FixedFrame::SCREEN}, .seed = FixedFrame::SEED, .graphics = true};
}

bool playToFixedFrame(GameHarness& harness, const FixedFrame& frame) {
    harness.boot();
    GameVars::invinciblePlayer = true;
    harness.game().gameVars.gameStats.secretLevelEnabled = true;
    if (frame.stage != FixedFrame::TITLE) {
        if (!harness.enterStage(frame.stage)) return false;
        // The key is not released here, so the bee goes on firing while the frames are stepped.
        harness.host.pressKey(SHOOT);
    }
    harness.step(frame.frame);
    // The menu opens after the counted frames, so its settling time comes on top of them.
    if (frame.menuPage) {
        Menu& menu = *harness.game().menu;
        menu.revealMenu(true);
        menu.navigator().showScreen(frame.menuPage);
        harness.wait(MENU_SETTLE_SECONDS);
    }
    return true;
}

}  // namespace zumlet
