/*
 * Runs the title screen: it waits for the pictures, builds the view and turns presses into
 * actions. `initialize` calls `start` either at once or when the loading is done, and `start`
 * draws the screen before it connects the buttons, since the connections need `mainHolder`.
 * Buttons, keys and gamepads mostly end in the same event methods. The Options and difficulty
 * handlers also share two counters, which unlock hidden extras when the presses come in the right
 * order.
 */
#include "game/screens/Welcome.h"

#include <fmt/core.h>

#include <array>

#include "game/core/Assets.h"
#include "game/core/Controllers.h"
#include "game/core/FXPlayer.h"
#include "game/core/GoogleAnalytics.h"
#include "game/core/Gui.h"
#include "game/core/Main.h"
#include "game/core/Menu.h"
#include "game/core/MusicPlayer.h"
#include "game/core/StoreLinks.h"
#include "game/core/TouchPad.h"
#include "game/data/BuildSettings.h"
#include "game/data/Language.h"
#include "game/stage/BackgroundSystem.h"
#include "game/util/Numbers.h"
#include "game/util/Strings.h"

namespace zumlet {
namespace {

constexpr int GAMES_BETWEEN_SIGN_INS = 5;
constexpr int CONTEST_SCORE_FRAMES = 3000;
constexpr double RETRO_CELL_SIZE = 4;

/// Each Options press adds two to the cheat step and arming adds one, so it is 1 only if armed before any such press.
constexpr int CHEATS_ARMED = 1;
constexpr int STEP_PER_OPTIONS_PRESS = 2;

Main& game() {
    return Main::instance();
}

// With tier 0 the round is Normal, Hard, Easy and back to Normal. Tier 1 puts Bullet Hell and Very
// Hard between Hard and Easy, and tier 2 adds Ridiculous after Very Hard. Easy has no case of its
// own: it goes to Normal by the default, as does any special level.
int nextDifficulty(int current, int unlockedTier) {
    switch (current) {
        case GameVars::LEVEL_NORMAL: return GameVars::LEVEL_HARD;
        case GameVars::LEVEL_HARD: return unlockedTier >= 1 ? GameVars::LEVEL_BULLET_HELL : GameVars::LEVEL_EASY;
        case GameVars::LEVEL_BULLET_HELL: return unlockedTier >= 1 ? GameVars::LEVEL_VERY_HARD : GameVars::LEVEL_EASY;
        case GameVars::LEVEL_VERY_HARD: return unlockedTier >= 2 ? GameVars::LEVEL_RIDICULOUS : GameVars::LEVEL_EASY;
        case GameVars::LEVEL_RIDICULOUS: return GameVars::LEVEL_EASY;
        default: return GameVars::LEVEL_NORMAL;
    }
}

}  // namespace

void Welcome::initialize() {
    game().GUI->show(false);
    Assets& assets = *game().assets;
    if (assets.loadAssets(assets.loadAssetsStage(Assets::LEVEL_MAIN_MENU))) {
        _connections.push_back(assets.whenLoaded([this] { start(); }));
    } else {
        start();
    }
    // If files are still loading, the lines from here on run before `start`, so they must not
    // touch `mainHolder`.
    game().initEnemyPaths();
    game().analytics->pageView("Welcome");
    game().GUI->updateVer();
    // The exchange clears the flag as it reads it, so the splash screen is removed only on the
    // first visit.
    if (std::exchange(game().justOpened, false)) game().removeSplashScreen2();
}

void Welcome::start() {
    game().GUI->drawGui();
    game().revealTimerText(false);
    game().musicPlayer->playSong("tune0", false);
    game().musicPlayer->nextSong("tune0loop");
    drawScreen();
    initFunctionality();
    game().GUI->hideMessage();
    GameVars::setDifficulty(GameVars::DIFFICULTY_LEVEL);
    showDifficulty();

    game().submitScore(Main::TOTAL_KILLS_BOARD, game().gameVars.gameStats.getTotalKillsInt());
    game().disposeAllLevelsAssets();
    // The ending's pictures too: the interlude before an ending always loads them again, so holding them would only
    // keep memory that the next campaign's stages need.
    game().assets->disposeUnusedLevelAssets(std::array{GameVars::END_GAME_LEVEL});
    // Cleared as it is read, so the scores open for one visit and not on each return to the title.
    if (std::exchange(GameVars::displayHighScoreInWelcome, false)) showHighScores();
    // True for run counts such as 5, 10 and 15.
    if (GameVars::gameRunCount % GAMES_BETWEEN_SIGN_INS == 0 && GameVars::canHaveGameServices) game().tryToSignUp();
}

void Welcome::drawScreen() {
    bg = &spawn<BackgroundSystem>(*this, Assets::LEVEL_MAIN_MENU, true);
    bg->update(0);
    mainHolder = &spawn<TitleHolder>();
    mainHolder->initButtons();

    // Connecting after `initButtons` is early enough, as the slide ends seconds later. The bounds
    // are read when the signal comes, because until then the button is not in its place.
    _connections.push_back(mainHolder->playBtnArrived.connect([this] {
        const Rect button = mainHolder->playBtn.bounds();
        // The bees get the top fifth of the button: a strip 20 high on one of 100.
        gatherBees(_startBeeSwarm, 4, {button.x, button.y, button.width, 0.2 * button.height});
    }));
    _connections.push_back(mainHolder->signInBtnArrived.connect([this] {
        const Rect button = mainHolder->googleServicesBtn.bounds();
        // The label takes up the left 70% of this button, so the bees settle on the remaining 30%.
        gatherBees(_googleGamesBeeSwarm, 2,
                   {button.x + 0.7 * button.width, button.y, 0.3 * button.width, button.height});
    }));
}

void Welcome::initFunctionality() {
    if (GameVars::touchPadEnabled) game()._touchPad->setWidth(0);
    const auto onPress = [this](Button& button, void (Welcome::*event)()) {
        _connections.push_back(button.triggered.connect([this, event] { (this->*event)(); }));
    };
    onPress(mainHolder->playBtn, &Welcome::startGameEvent);
    onPress(mainHolder->continueBtn, &Welcome::continueEvent);
    onPress(mainHolder->optionsBtn, &Welcome::optionsEvent);
    onPress(mainHolder->difficultyBtn, &Welcome::switchDifficultyEvent);
    onPress(mainHolder->googleServicesBtn, &Welcome::signInEvent);
    onPress(mainHolder->shareBtn, &Welcome::shareBtnEvent);
    onPress(mainHolder->rateBtn, &Welcome::rateEvent);
    onPress(mainHolder->pellixBtn, &Welcome::pellixEvent);
    onPress(mainHolder->logoBtn, &Welcome::MGLogoClickedEvent);
}

void Welcome::update(double seconds) {
    GameState::update(seconds);
    // `mainHolder` stays null until the files are loaded and `start` has run, and the handlers
    // below use it without a check.
    if (!mainHolder) return;
    const auto pressed = [](std::string_view action) {
        return game().input.justPressed(action, Controllers::PLAYER1_INPUT_CHANNEL);
    };
    if (pressed("menu")) {
        // This opens the menu directly rather than through `optionsEvent`, so such presses do not
        // count towards the hidden extras.
        game().menu->toggleDisplay();
    } else if (pressed("bomb")) {
        switchDifficultyEvent();
    } else if (pressed("shoot")) {
        startGameEvent();
    } else if (pressed("ouya_y")) {
        continueEvent();
    } else {
        return;
    }
    // Reached only when one of the actions was handled. Consuming the press keeps it from being
    // acted on again; with nothing handled, the early return leaves the input alone.
    game().input.consumePresses();
}

void Welcome::showDifficulty() {
    mainHolder->difficultyBtn.label().setText(game().getDifficultyText(GameVars::DIFFICULTY_LEVEL));
}

void Welcome::showHighScores() {
    if (!GameVars::isOUYA) {
        game().viewHiScores(GameVars::DIFFICULTY_LEVEL);
    } else if (GameVars::DIFFICULTY_LEVEL == GameVars::LEVEL_CONTEST) {
        game().GUI->showMessage(fmt::format("- PIXELFIESTA - \nPUNTOS : {}", game().gameVars.score),
                                CONTEST_SCORE_FRAMES, "drag_up");
    }
}

void Welcome::gatherBees(std::optional<BeeSwarm>& swarm, int count, const Rect& box) {
    // `emplace` destroys any swarm already held, so a second call starts afresh. The bees are
    // placed at the borders first and sent to the box from there.
    swarm.emplace(*this, count);
    swarm->initInBorders(GameVars::VIEW_PORT_RECT_OUT);
    swarm->swarmToBox(box);
}

void Welcome::dismissBees() {
    // The swarms are empty until their buttons have arrived, and a key press can start a game
    // before that.
    if (_startBeeSwarm) _startBeeSwarm->leaveScreen(GameVars::VIEW_PORT_RECT_OUTTER);
    if (_googleGamesBeeSwarm) _googleGamesBeeSwarm->leaveScreen(GameVars::VIEW_PORT_RECT_OUTTER);
}

void Welcome::startGameEvent() {
    game().startGame();
    game().addOnePlayCount();
    game().GUI->show(true);
    game().analytics->pageView("new-game");
    game().analytics->newEvent(GoogleAnalytics::EVENT_GAMEPLAY_OTHERS, "set-game-difficulty",
                               fmt::format("#:{}", GameVars::DIFFICULTY_LEVEL));
    dismissBees();
}

void Welcome::continueEvent() {
    // The button slides in only when there is a saved game, but the key gets here regardless.
    if (!game().hasGameStateData()) return;
    game().addOnePlayCount();
    game().resumeGame();
    game().analytics->newEvent(GoogleAnalytics::EVENT_GAMEPLAY_OTHERS, "continue");
    dismissBees();
}

void Welcome::optionsEvent() {
    if (_cheatStep == CHEATS_ARMED) {
        GameVars::cheatsMenu = true;
        game().signOut();
        GameVars::SCORE_UNIT = 0;
        game().fxPlayer->play("bombReady");
    } else if (_cheatStep >= STEP_PER_OPTIONS_PRESS * (OPTIONS_PRESSES_FOR_RETRO - 1)) {
        GameVars::setDifficulty(GameVars::LEVEL_EASTER_EGG);
        showDifficulty();
        game().fxPlayer->play("exclamation");
        setFilter(PixelateFilter{RETRO_CELL_SIZE});
    }
    game().menu->revealMenu(true);
    _cheatStep += STEP_PER_OPTIONS_PRESS;
    // The difficulty presses must come in one run: any Options press sends their count back to
    // zero.
    _timesDifficultyPressed = 0;
}

void Welcome::switchDifficultyEvent() {
    GameVars::setDifficulty(nextDifficulty(GameVars::DIFFICULTY_LEVEL, GameVars::CURRENT_MAX_DIFFICULTY));
    showDifficulty();
    game().GUI->updateVer();
    if (_startBeeSwarm) _startBeeSwarm->leaveScreen(GameVars::VIEW_PORT_RECT_OUTTER);
    // Tested for equality, so presses beyond the required number do not raise the step again.
    if (++_timesDifficultyPressed == DIFFICULTY_PRESSES_FOR_CHEATS) {
        ++_cheatStep;
        mainHolder->difficultyBtn.blendMode = BlendMode::Multiply;
    }
}

void Welcome::signInEvent() {
    game().tryToSignUp();
    if (_googleGamesBeeSwarm) _googleGamesBeeSwarm->leaveScreen(GameVars::VIEW_PORT_RECT_OUT, /*top=*/false);
    // The button goes away whatever comes of the attempt, since its result is not looked at here.
    mainHolder->hideSignIn();
}

void Welcome::shareBtnEvent() {
    game().analytics->newEvent(GoogleAnalytics::EVENT_MARKETING, "share-game",
                               fmt::format("games played:{}", GameVars::gameRunCount));
    const std::string boast =
        Strings::strReplace("%SCORE%", Numbers::addDots(GameVars::hiScorePoints), game()._languageTexts->SHARE_APP);
    game().share(boast + App::returnURL(GameVars::appID));
}

void Welcome::rateEvent() {
    Rate::openRatePage(GameVars::appID, GameVars::MARKET_ID);
}

void Welcome::pellixEvent() {
    game().host().openLink(BuildSettings::OTHER_GAME_URL);
    GameVars::pellixAttackClicked = true;
    game().assets->loadAsset(Assets::ATLAS_PELLIX_ATTACK);
    game().analytics->newEvent(GoogleAnalytics::EVENT_OTHERS, "pellix-attack_clicked");
    game().GUI->showMessage("PELLIX ATTACK!");
}

void Welcome::MGLogoClickedEvent() {
    game().host().openLink(BuildSettings::STUDIO_URL);
}

}  // namespace zumlet
