/*
 * Fills the table through which the application makes its screens, stages and menu. Building the
 * table makes none of them: the entries are functions, run on request.
 */
#include "game/variants/GameFactories.h"

#include "game/core/Main.h"
#include "game/menu/MenuScreens.h"
#include "game/menu/ZumletMenuTheme.h"
#include "game/screens/EndGame.h"
#include "game/screens/Interlude.h"
#include "game/screens/Welcome.h"
#include "game/stage/InGame.h"

namespace zumlet {

Factories gameFactories() {
    Factories factories;
    factories.welcome = [] { return std::make_unique<Welcome>(); };
    factories.stage = InGame::gotoLevel;
    // Main::instance() is looked up when the interlude is made, so the table can be built before
    // it exists.
    factories.interlude = [] { return std::make_unique<Interlude>(Main::instance().gameVars); };
    factories.endGame = [] { return std::make_unique<EndGame>(); };
    factories.menuTheme = [](DisplayStage& stage) { return std::make_unique<ZumletMenuTheme>(stage); };
    factories.menuScreens = addMenuScreens;
    return factories;
}

}  // namespace zumlet
