/*
 * Bridges two game states: it asks for a stage's assets and installs the next state when they are
 * in. `initialize` first waits for the loader's own pictures if they are not there yet, then hands
 * over to `poll`, which runs on every frame. `stageToLoad` tells how far it has come: while it is
 * set the request is still to be made, and once empty only the wait remains.
 */
#include "game/core/Loading.h"

#include "engine/display/Quad.h"
#include "game/core/Assets.h"
#include "game/core/Gui.h"
#include "game/core/Main.h"

namespace zumlet {

void Loading::initialize() {
    Main& game = Main::instance();
    game.GUI->show(false);
    if (GameVars::loaderLoaded) {
        if (!game.justOpened) drawScreen();
        startPolling();
        return;
    }
    _waiting = game.assets->whenLoaded([this] {
        GameVars::loaderLoaded = true;
        drawScreen();
        startPolling();
    });
    game.assets->loadAssets(game.assets->loadAssetsStage(Assets::LEVEL_INIT));
    // The splash still hides this screen, so the title's files need not wait for its own.
    if (game.justOpened) game.assets->loadAssets(game.assets->loadAssetsStage(*stageToLoad));
}

void Loading::startPolling() {
    _waiting = Runtime::current().frame.connect([this](double) { poll(); });
}

void Loading::poll() {
    Main& game = Main::instance();
    // A change of state can stay pending while this runs again; without the check the factory
    // would be called twice.
    if (!game.assets->loaded || game.hasPendingState()) return;
    if (stageToLoad) {
        game.assets->loadAssets(game.assets->loadAssetsStage(*stageToLoad));
        stageToLoad.reset();
    } else {
        game.setState(_nextState());
    }
}

void Loading::drawScreen() {
    const Assets& assets = *Main::instance().assets;
    touchable = false;
    add<Quad>(GameVars::SCREEN_X, GameVars::SCREEN_Y, 0xFFFFFF);
    auto& logo = add<Image>(assets.getTexture("loading_logo"));
    logo.setPosition(GameVars::SCREEN_X / 2.0 - 1.2 * logo.width(),
                     GameVars::SCREEN_Y_KEEP_RATIO / 2 - 0.2 * logo.height());
    auto& text = add<Image>(assets.getTexture("loading_textImg"));
    text.setPosition(logo.bounds().right(), logo.y);
    add<MovieClip>(assets.getTextures("loading_symbol"), 10).setPosition(text.bounds().right(), text.y);
    // Raised last, because the text and the symbol took their height from the logo's first
    // position.
    logo.y -= 0.33 * logo.height();
}

}  // namespace zumlet
