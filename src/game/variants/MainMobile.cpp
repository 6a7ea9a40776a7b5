/*
 * Puts up a splash, starts the application on a frame event, and on phones and tablets follows the
 * device's events. Deactivation pauses the runtime and music and drops the keep-awake request;
 * activation restores them.
 */
#include "game/variants/MainMobile.h"

#include "game/core/MusicPlayer.h"
#include "game/core/Splash.h"
#include "game/data/BuildSettings.h"

namespace zumlet {

MainMobile::MainMobile(Host& host, Factories factories) : Main(host, std::move(factories)) {}

MainMobile::~MainMobile() = default;

void MainMobile::constructor() {
    displaySplashScreen();
    initMobileFeatures();
    analytics_ID = BuildSettings::ANALYTICS_ID;
}

void MainMobile::displaySplashScreen() {
    _splashSprite = std::make_unique<Splash>("Splash.png");
    _nativeLayer.attach(*_splashSprite);
    // Waiting for a frame lets the rest of constructor(), including what a subclass adds after it,
    // finish before initApp.
    _addedToStage = runtime.frame.connectOnce([this](double) { initApp(); });
}

void MainMobile::destroySplashScreen() {
    _splashSprite.reset();
}

void MainMobile::initMobileFeatures() {
    GameVars::isAndroid = true;
    GameVars::CONNECTED_TO_INTERNET = host().isNetworkConnected();
    if (!GameVars::isSmartPhoneTablet) return;
    host().setKeepAwake(true);
    _deviceEvents.push_back(runtime.events.activated.connect([this] { handleActivate(); }));
    _deviceEvents.push_back(runtime.events.deactivated.connect([this] { handleDeactivate(); }));
    _deviceEvents.push_back(runtime.events.key.connect(handleKeyUp));
}

void MainMobile::handleKeyUp(KeyEvent& event) {
    // Only the release is consumed here; the press of the same key is left alone.
    if (!event.down && (event.code == key::DEVICE_BACK || event.code == key::DEVICE_MENU)) event.consumed = true;
}

void MainMobile::handleActivate() {
    host().setKeepAwake(true);
    // An activation with no pause before it has nothing to resume and leaves the music alone.
    if (!runtime.isPaused()) return;
    runtime.resume();
    if (musicPlayer) musicPlayer->restore();
}

void MainMobile::handleDeactivate() {
    host().setKeepAwake(false);
    runtime.pause();
    if (musicPlayer) musicPlayer->pause();
}

}  // namespace zumlet
