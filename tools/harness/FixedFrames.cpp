#include "harness/FixedFrames.h"

#include "game/data/GameVars.h"

namespace zumlet {
namespace {

constexpr int SHOOT = 'Z';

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
        harness.host.pressKey(SHOOT);
    }
    harness.step(frame.frame);
    return true;
}

}  // namespace zumlet
