#include "Fuzzing.h"
#include "game/core/Controllers.h"
#include "game/core/Menu.h"
#include "game/stage/InGame.h"

namespace zumlet {

// The first line is the settings record and the rest the saved game. The game shows them, continues, and saves again.
void fuzz(std::string_view input) {
    const std::size_t lineEnd = std::min(input.find('\n'), input.size());
    FuzzedGame& harness = FuzzedGame::fresh();
    harness.host.savedRecords.write(GameVars::SAVED_SETTINGS_ID, input.substr(0, lineEnd));
    harness.host.savedRecords.write(GameVars::SAVED_GAME, input.substr(std::min(lineEnd + 1, input.size())));
    Main& game = harness.game();
    game.loadConfig();
    game._controllers->updateShotAndBombButtons();
    for (const char* screen : {"controllers", "Audio", "statsPage"}) {
        game.revealMenu(true);
        game.menu->navigator().showScreen(screen);
        harness.play(1);
    }
    game.revealMenu(false);
    game.addOnePlayCount();
    game.resumeGame();
    harness.play(8);
    if (InGame* const stage = harness.state<InGame>()) {
        game.addPoints(1000);
        stage->addEnemyKill(1);
        stage->playerIsGone();
        game.gotoNextInterlude();
        harness.play(3);
    }
    game.gameOver();

    // Whatever it made of them, it must understand what it wrote itself.
    harness.errors.clear();
    GameVars::useLoadedData(GameVars::prepareDataToSave());
    if (!harness.errors.empty()) std::abort();
}

}  // namespace zumlet
