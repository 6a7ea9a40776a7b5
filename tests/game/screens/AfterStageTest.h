#pragma once

#include <gtest/gtest.h>

#include <map>

#include "game/screens/Interlude.h"
#include "harness/GameHarness.h"

namespace zumlet {

/// A game that can be put at the end of any stage.
class AfterStage : public GameHarness {
public:
    using GameHarness::GameHarness;

    void clearStage(int level, int secondsLeft = 0, const std::map<int, int>& killsByKind = {}) {
        GameVars& vars = game().gameVars;
        vars.currentLevel = level;
        vars.timer = secondsLeft;
        vars.gameStats.currentStageKills.fill(0);
        for (const auto& [kind, kills] : killsByKind) vars.gameStats.currentStageKills[kind] = kills;
        game().gotoNextInterlude();
        step();
    }

    Interlude& interlude() { return *state<Interlude>(); }

    bool runToEndOfTally() {
        return runUntil([this] { return interlude().isTallyOver(); });
    }

    /// Presses fire, and tells whether that ended the interlude.
    bool pressToLeave() {
        press('Z');
        step();
        return !state<Interlude>();
    }
};

/// The same, booted by each test.
class AfterStageTest : public testing::Test, public AfterStage {
protected:
    using AfterStage::AfterStage;
};

}  // namespace zumlet
