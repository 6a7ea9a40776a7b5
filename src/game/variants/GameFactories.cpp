#include "game/variants/GameFactories.h"

#include "game/core/Gui.h"
#include "game/core/Main.h"
#include "game/menu/MenuScreens.h"
#include "game/menu/ZumletMenuTheme.h"
#include "game/stage/InGame.h"

namespace zumlet {
namespace {

struct BareTitle : GameState {
    bool isTitleScreen() const override { return true; }
    void initialize() override {
        Main& game = Main::instance();
        game.GUI->drawGui();
        game.initEnemyPaths();
        GameVars::setDifficulty(GameVars::DIFFICULTY_LEVEL);
        game.justOpened = false;
        game.removeSplashScreen2();
    }
    void update(double) override {
        Main& game = Main::instance();
        if (game.hasPressedFire()) game.startGame();
        if (game.input.justPressed("ouya_y")) game.resumeGame();
    }
};

}  // namespace

Factories gameFactories() {
    Factories factories;
    factories.welcome = [] { return std::make_unique<BareTitle>(); };
    factories.stage = InGame::gotoLevel;
    factories.interlude = [] { return std::make_unique<GameState>(); };
    factories.endGame = [] { return std::make_unique<GameState>(); };
    factories.menuTheme = [](DisplayStage& stage) { return std::make_unique<ZumletMenuTheme>(stage); };
    factories.menuScreens = addMenuScreens;
    return factories;
}

}  // namespace zumlet
