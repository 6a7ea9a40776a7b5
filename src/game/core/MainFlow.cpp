/*
 * Decides which state comes next and what may cover the running one. The roads into a level end in
 * `loadStage`, which puts a `Loading` state before the stage, and `enterState` ends the game-over
 * wait and the full-screen picture before it asks for the change. A change can stay pending, so
 * `gotoNextInterlude` and `gameOver` refuse to act on a state that is about to go. The menu and
 * the pictures leave the state in place; `updatePlaying` reads both to decide whether the loop
 * runs.
 */
#include <fmt/core.h>

#include <array>
#include <numeric>

#include "engine/runtime/Log.h"
#include "game/core/Assets.h"
#include "game/core/FXPlayer.h"
#include "game/core/GoogleAnalytics.h"
#include "game/core/Gui.h"
#include "game/core/Instructions.h"
#include "game/core/Loading.h"
#include "game/core/Main.h"
#include "game/core/Menu.h"
#include "game/core/MusicPlayer.h"
#include "game/core/TouchPad.h"
#include "game/data/Language.h"
#include "game/data/StagesData.h"

namespace zumlet {
namespace {

constexpr int FIRST_STAGE_FOR_EXPERTS = 10;
// With a count of up to 2 a game starts at the initial stage; from 3 on the level menu opens
// instead.
constexpr int GAMES_BEFORE_WORLD_CHOICE = 2;
constexpr int POLLEN_LESSON_SECONDS = 3;
constexpr std::string_view GAME_OVER_SONG = "gameOver";

}  // namespace

void Main::enterState(std::unique_ptr<GameState> next) {
    // `isGameOver` reads this connection. Left alive, the wait would later send the new state to
    // the title screen.
    _gameOverWait.disconnect();
    GUI->_fsHolder.destroyFSHolder();
    setState(std::move(next));
}

void Main::gotoTitleScreen() {
    enterState(std::make_unique<Loading>(Assets::LEVEL_MAIN_MENU, _factories.welcome));
}

void Main::loadStage(int level) {
    enterState(std::make_unique<Loading>(level, [this, level] { return _factories.stage(level); }));
}

void Main::startGame() {
    resetPoints();
    gameVars.currentExtraLife = 1;
    setLives(GameVars::INITIAL_LIVES);
    const int difficulty = GameVars::DIFFICULTY_LEVEL;
    if (difficulty == GameVars::LEVEL_CONTEST || difficulty == GameVars::LEVEL_RIDICULOUS) {
        jumptoLevel(FIRST_STAGE_FOR_EXPERTS);
    } else if (GameVars::gameRunCount <= GAMES_BEFORE_WORLD_CHOICE) {
        jumptoLevel(GameVars::INITIAL_STAGE);
    } else {
        menu->showLevelMenu();
    }
}

void Main::resumeGame() {
    const std::optional<SavedGame> saved = loadSavedGame();
    if (!saved) return;
    // Not `addPoints`, which could grant an extra life for points that were earned before the
    // save.
    setPoints(saved->SAVED_SCORE);
    // Continuing guarantees a minimum: a save with 0 lives gets 5 at the easy level and 1 at
    // normal, and stays at 0 at hard.
    setLives(std::max(saved->SAVED_LIVES, minimumLivesForDifficulty(saved->SAVED_DIFFICULTY)));
    GameVars::setDifficulty(saved->SAVED_DIFFICULTY);
    gameVars.currentPowerUp = saved->SAVED_POWERUP;
    gameVars.currentExtraLife = saved->SAVED_EXTRA_LIVES_LEVEL;
    loadStage(saved->SAVED_LEVEL);
    GUI->updateVer();
    // Above normal a save is good for one resumption: it is erased as soon as its values are
    // taken.
    if (saved->SAVED_DIFFICULTY > GameVars::LEVEL_NORMAL) {
        removeGameState();
        GUI->showMessage(_languageTexts->RESUME_GAME_ERASE);
    }
}

void Main::jumptoLevel(int level) {
    // Lives and power-up start afresh here, but the score is kept.
    setLives(GameVars::INITIAL_LIVES);
    gameVars.currentPowerUp = GameVars::INITIAL_POWERUP;
    revealMenu(false);
    gotoNextLevel(StagesData::filterLevel(level).level);
}

// On easy, any level from `END_EASY_GAME_LEVEL` on ends the game. At the other difficulties only
// the exact `END_GAME_LEVEL` does, and any other number goes on to `gotoLevel`.
void Main::gotoNextLevel(int nextLevel) {
    const bool easyGameEnds =
        GameVars::DIFFICULTY_LEVEL == GameVars::LEVEL_EASY && nextLevel >= GameVars::END_EASY_GAME_LEVEL;
    if (easyGameEnds || nextLevel == GameVars::END_GAME_LEVEL) {
        gotoEndGame();
    } else {
        gotoLevel(nextLevel);
    }
}

void Main::gotoLevel(int level) {
    gameVars.currentLevel = StagesData::filterLevel(level).level;
    loadStage(gameVars.currentLevel);
}

void Main::gotoNextInterlude() {
    if (hasPendingState() || isGameOver()) return;
    gameState()->killTimer();
    showInterlude();
}

void Main::showInterlude() {
    enterState(_factories.interlude());
}

void Main::gotoEndGame() {
    const int difficulty = GameVars::DIFFICULTY_LEVEL;
    analytics->newEvent(GoogleAnalytics::EVENT_GAMEPLAY_OTHERS, "end-game-full", fmt::format("#:{}", difficulty));
    if (difficulty == GameVars::LEVEL_RIDICULOUS) {
        analytics->newEvent(GoogleAnalytics::EVENT_GAMEPLAY_OTHERS, "end_game_madness");
    }
    // The easy ending needs one stage's files, so there `loadAssets` both asks for them and tells
    // by its result whether a `Loading` state must come first.
    if (difficulty != GameVars::LEVEL_EASY) {
        disposeAllLevelsAssets();
        enterState(_factories.endGame());
    } else if (assets->loadAssets(assets->loadAssetsStage(GameVars::END_EASY_GAME_LEVEL))) {
        // Reached from the menu: no interlude has loaded the forest that the short ending flies through.
        enterState(std::make_unique<Loading>(GameVars::END_EASY_GAME_LEVEL, _factories.endGame));
    } else {
        enterState(_factories.endGame());
    }
}

void Main::gameOver() {
    // A repeated call would add the kills to the totals again and restart the song.
    if (isGameOver() || hasPendingState()) return;
    analytics->stageEvent("game-over");
    const bool newHighScore = updateHighScore();
    const auto highScoreBanner = [this] {
        fxPlayer->play("bombReady");
        return Instructions::createNewHighScoreTexts();
    };
    GUI->_fsHolder.displayFullScreenImage(Assets::IMAGE_GAME_OVER,
                                          newHighScore ? FullScreenPicture::TextsBuilder(highScoreBanner) : nullptr);
    musicPlayer->stop();
    musicPlayer->playSongOnceAndForced(GAME_OVER_SONG);
    // A song that is cut sends no notice, so the wait asks.
    _gameOverWait = runtime.frame.connect([this](double) {
        // The title screen is entered through `enterState`, which disconnects this wait, so it
        // ends only once. If the song is not playing at all, the next frame ends the wait.
        if (!sound.isPlaying(GAME_OVER_SONG)) finishGameOver();
    });

    if (newHighScore && GameVars::hasGamesServices) GameVars::displayHighScoreInWelcome = true;
    submitScore(GameVars::DIFFICULTY_LEVEL, gameVars.score);
    addKillsToStats();
    if (GameVars::DIFFICULTY_LEVEL > GameVars::LEVEL_NORMAL) {
        removeGameState();
        GameVars::displayHighScoreInWelcome = true;
    }
}

void Main::finishGameOver() {
    showAd();
    gotoTitleScreen();
}

void Main::revealMenu(bool show) {
    menu->revealMenu(show);
    if (GameVars::touchPadEnabled) _touchPad->visible = !show;
    if (!gameState()) return;
    if (show) {
        gameState()->timerPause();
    } else {
        gameState()->timerStart();
    }
}

void Main::updatePlaying() {
    // Both are asked, so closing the menu over a picture that holds the game does not start the
    // loop under it.
    playing = !menu->isVisible && !GUI->_fsHolder.holdsGame();
}

void Main::showInstructionsMove() {
    GUI->_fsHolder.displayInstructions(Assets::IMAGE_HOW_TO_MOVE, Instructions::createHowToPlayTexts, 0);
}

void Main::showInstructionsVertical() {
    GUI->_fsHolder.displayInstructions(Assets::IMAGE_HOW_TO_PLAY, Instructions::createHowToCollectPollenTexts,
                                       POLLEN_LESSON_SECONDS);
}

void Main::share(std::string_view text) {
    if (host().setClipboardText(text)) {
        GUI->showMessage(_languageTexts->SHARE_COPIED);
    } else {
        logError("The text to share could not be put on the clipboard");
    }
}

void Main::disposeAllLevelsAssets() {
    // Filled with 1, 2, 3 and so on up to `LAST_STAGE`.
    std::array<int, StagesData::LAST_STAGE> campaign{};
    std::iota(campaign.begin(), campaign.end(), 1);
    assets->disposeUnusedLevelAssets(campaign);
}

}  // namespace zumlet
