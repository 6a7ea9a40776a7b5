/*
 * Brings the program up in a fixed chain and takes it down again. `constructor` leads through
 * `initApp` to `onInitGPU`, which makes the language, the services and the touch pad and then
 * leaves a wait for the first assets. Their arrival runs `initialAssetsLoadedEvent`, which makes
 * the menu and the HUD and goes on to the title screen. Until then `GUI` and `menu` are null, so
 * the earlier steps must not use them.
 */
#include "game/core/Main.h"

#include <algorithm>
#include <cctype>

#include "game/core/Assets.h"
#include "game/core/Controllers.h"
#include "game/core/FXPlayer.h"
#include "game/core/GoogleAnalytics.h"
#include "game/core/Gui.h"
#include "game/core/Menu.h"
#include "game/core/MusicPlayer.h"
#include "game/core/Splash.h"
#include "game/core/TouchPad.h"
#include "game/data/BuildSettings.h"
#include "game/data/EnemyData.h"
#include "game/data/Language.h"

namespace zumlet {
namespace {

struct KeyBinding {
    int code;
    std::string_view action;
};

// Two keys may share an action, as Z and K both shoot. The arrows have actions of their own: W
// gives "up", but the up arrow gives "up_B".
constexpr KeyBinding KEY_BINDINGS[] = {
    {'W', "up"},           {'S', "down"},         {'A', "left"},           {'D', "right"},       {key::UP, "up_B"},
    {key::DOWN, "down_B"}, {key::LEFT, "left_B"}, {key::RIGHT, "right_B"}, {'Z', "shoot"},       {'K', "shoot"},
    {'X', "bomb"},         {'L', "bomb"},         {key::SPACE, "ouya_y"},  {key::ALT, "ouya_u"}, {'1', "ouya_u_start"},
    {key::ESCAPE, "menu"}, {key::F1, "pause"},    {key::F11, "fullscreen"}};

}  // namespace

Main::Main(Host& host, Factories factories)
    : Engine(host), gameVars(host.capabilities()), _factories(std::move(factories)) {
    _instance = this;
    stage.setStageSize(GameVars::SCREEN_X, GameVars::SCREEN_Y);
    stage.attach(_overlays);
    // Attached after the overlays, so that it lies above them.
    stage.attach(_nativeLayer);
}

// The states and the menu go first, while `instance()` and the services still work. Members are
// destroyed before the base class, so a state left for the base to destroy would outlive them.
Main::~Main() {
    destroyStates();
    menu.reset();
    _instance = nullptr;
}

// `launch` calls this on the finished object, so that a variant's overrides are reached; from
// inside a C++ constructor they would not be. The ID must be set before `initEngine` hands it to
// the analytics.
void Main::constructor() {
    analytics_ID = BuildSettings::ANALYTICS_ID;
    initApp();
}

void Main::initApp() {
    loadConfig();
    GameVars::setVersion("full");
    GameVars::ALLOW_GAMEPADS = host().capabilities().gameInput;
    if (GameVars::ALLOW_GAMEPADS) initControllers();
    onInitGPU();
}

void Main::initControllers() {
    _controllers = std::make_unique<Controllers>(input.gamePads);
}

/// The host has made its context before the application exists, so there is nothing to wait for.
void Main::onInitGPU() {
    initLanguage();
    initEngine();
    checkRenderDriver();
    GameVars::initAreas();
    initTouchPad();
    initVersionSpecific();
    _firstAssets = assets->whenLoaded([this] { initialAssetsLoadedEvent(); });
}

void Main::initLanguage() {
    _languageTexts = std::make_unique<Language>(Language::codeOf(host().capabilities().language));
}

void Main::initEngine() {
    justOpened = true;
    assets = std::make_unique<Assets>(*this);
    Assets::initSounds(*this);
    assets->initLevelsBlock();
    assets->initFonts();
    analytics = std::make_unique<GoogleAnalytics>(
        analytics_ID, _factories.analyticsTracker ? _factories.analyticsTracker(analytics_ID) : nullptr);
    musicPlayer = std::make_unique<MusicPlayer>(sound, Assets::getSongs(), GameVars::volumenMusic);
    fxPlayer = std::make_unique<FXPlayer>(sound, GameVars::volumenFX);
}

void Main::checkRenderDriver() {
    std::string driver = host().driverDescription();
    // In lower case, so that "Software Renderer" is found too: it gives `hasGPU` false and no
    // smoothing. The unsigned parameter matters, since `tolower` is undefined for negative
    // characters.
    std::ranges::transform(driver, driver.begin(), [](unsigned char letter) { return std::tolower(letter); });
    GameVars::hasGPU = driver.find("software") == std::string::npos;
    GameVars::SMOOTHING_TYPE = GameVars::hasGPU ? Smoothing::Bilinear : Smoothing::None;
    stage.smoothing = GameVars::SMOOTHING_TYPE == Smoothing::Bilinear;
}

void Main::initTouchPad() {
    _touchPad = std::make_unique<TouchPad>(GameVars::SCREEN_X, GameVars::SCREEN_Y, GameVars::touchPadSensitivity);
    _touchPad->setWidth(0);
    _touchPad->setAutoShoot(GameVars::autoFire);
    _overlays.attach(*_touchPad);
}

void Main::initialAssetsLoadedEvent() {
    menu = std::make_unique<Menu>(_factories);
    initGUI();
    startApp();
}

void Main::initGUI() {
    GUI = std::make_unique<Gui>();
    _overlays.attach(*GUI);
    _overlays.attach(*menu);
}

void Main::startApp() {
    GameVars::firstRun = false;
    // Needs the HUD, whose footer it refreshes.
    setLOD(GameVars::allowHD);
    destroySplashScreen();
    displaySplashScreen2();
    if (GameVars::ALLOW_GAMEPADS) initKeyboard();
    gotoTitleScreen();
}

// `MID_FPS` serves both as the high rate on phones and tablets and as the low rate elsewhere.
void Main::setLOD(bool isHD) {
    GameVars::allowHD = isHD;
    const int highRate = GameVars::isSmartPhoneTablet ? GameVars::MID_FPS : GameVars::ORIGINAL_FPS;
    const int lowRate = GameVars::isSmartPhoneTablet ? GameVars::LOW_FPS : GameVars::MID_FPS;
    GameVars::updateFPS(isHD ? highRate : lowRate);
    GUI->updateVer();
}

void Main::initKeyboard() {
    for (const auto& [code, action] : KEY_BINDINGS) input.keyboard.bind(code, action);
}

void Main::displaySplashScreen2() {
    _splashSprite2 = std::make_unique<Splash>("logoMorvaneLoading.png", 0xFFFFFF);
    _nativeLayer.attach(*_splashSprite2);
    fxPlayer->play("soundbyte");
}

void Main::removeSplashScreen2() {
    _splashSprite2.reset();
}

void Main::initEnemyPaths() {
    if (assets->pathInitalized) return;
    enemyPaths = assets->initPaths();
    EnemyData::init(enemyPaths);
}

}  // namespace zumlet
