#pragma once

#include "game/core/Gui.h"
#include "harness/GameHarness.h"

namespace zumlet {

/// The application with empty screens and stages, so that only its own steps are under test.
class BareGame : public GameHarness {
public:
    struct Title : GameState {
        bool isTitleScreen() const override { return true; }
        void initialize() override {
            Main& game = Main::instance();
            game.GUI->drawGui();
            game.justOpened = false;
            game.removeSplashScreen2();
        }
    };

    struct Stage : GameState {
        // The level is set on construction, so it is already known when initialize() runs.
        explicit Stage(int level) { Main::instance().gameVars.currentLevel = level; }
        bool isStage() const override { return true; }
        void initialize() override { Main::instance().GUI->show(true); }
        void playerEnergyGetReady() override { ++bombs; }

        int bombs = 0;
    };

    struct Ending : GameState {};

    explicit BareGame(TestHostOptions options = {}) : GameHarness(std::move(options)) {
        factories.welcome = [] { return std::make_unique<Title>(); };
        factories.stage = [](int level) { return std::make_unique<Stage>(level); };
        factories.endGame = [] { return std::make_unique<Ending>(); };
    }

    bool runToStage() {
        // The game may still be in the stage before, where the condition would hold at once; one
        // step lets the requested change begin.
        step();
        return runUntil([this] { return game().isInStage(); });
    }

    std::string& record(std::string_view name) { return host.savedRecords.items[std::string(name)]; }
};

}  // namespace zumlet
