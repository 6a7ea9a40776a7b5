/*
 * Keeps score, lives, energy, timer, difficulty tiers and statistics, and passes on to the HUD
 * what it shows of them. Score and lives go through `setPoints` and `setLives`, which store the
 * value and then display it, so that the two stay in step. What varies with the difficulty is read
 * from one table by `rulesOf`. Some of the statistics methods save the configuration themselves,
 * while `updateHighScore` and `updateHighestLevel` change only memory and leave the saving to
 * others.
 */
#include <fmt/core.h>

#include "engine/scene/SensorObject.h"
#include "game/core/FXPlayer.h"
#include "game/core/GoogleAnalytics.h"
#include "game/core/Gui.h"
#include "game/core/Main.h"
#include "game/data/Language.h"
#include "game/util/Numbers.h"

namespace zumlet {
namespace {

// Equals no tier from 0 up, so finishing such a level does not raise it.
constexpr int NO_TIER = -1;
constexpr int GAMES_PER_REPORT = 10;

struct LevelRules {
    int code;
    std::string Language::*name;
    int powerLostAtDeath;
    int livesOnContinue;
    int completesTier;  ///< Finishing the campaign at this level opens the tier after that one.
};

constexpr LevelRules LEVEL_RULES[] = {
    {GameVars::LEVEL_EASY, &Language::LEVEL_EASY, 0, 5, NO_TIER},
    {GameVars::LEVEL_NORMAL, &Language::LEVEL_NORMAL, 1, 1, 0},
    {GameVars::LEVEL_HARD, &Language::LEVEL_HARD, 2, 0, 0},
    {GameVars::LEVEL_VERY_HARD, &Language::LEVEL_VERY_HARD, 3, 0, 1},
    {GameVars::LEVEL_BULLET_HELL, &Language::LEVEL_BULLET_HELL, 2, 0, 1},
    {GameVars::LEVEL_RIDICULOUS, &Language::LEVEL_RIDICULOUS, 3, 0, NO_TIER},
    {GameVars::LEVEL_EASTER_EGG, nullptr, 0, 0, NO_TIER},
    {GameVars::LEVEL_CONTEST, &Language::LEVEL_CONTEST, 2, 0, NO_TIER},
};

// An unknown code gets a row with no name, zeros and no tier, so callers need not check the code
// first.
LevelRules rulesOf(int code) {
    const auto* const rules = std::ranges::find(LEVEL_RULES, code, &LevelRules::code);
    return rules == std::end(LEVEL_RULES) ? LevelRules{code, nullptr, 0, 0, NO_TIER} : *rules;
}

}  // namespace

// The sum stops at the limit instead of wrapping round. One call grants at most one life, even if
// the points pass two thresholds; the next call then grants the second.
void Main::addPoints(int points) {
    setPoints(Numbers::saturatingAdd(gameVars.score, points));
    if (!checkIfExtraLife()) return;
    analytics->stageEvent("player_1UP");
    addLife();
}

void Main::resetPoints() {
    setPoints(0);
    gameVars.currentPowerUp = GameVars::INITIAL_POWERUP;
}

void Main::setPoints(int score) {
    gameVars.score = score;
    GUI->setScore(score);
}

// The thresholds grow with the square of the counter: 1, 4, then 9 times `EXTRA_LIFE_BASE`.
// Reaching one exactly is not enough. Squaring as a double avoids integer overflow.
bool Main::checkIfExtraLife() {
    const double step = gameVars.currentExtraLife;
    if (gameVars.score <= GameVars::EXTRA_LIFE_BASE * step * step) return false;
    ++gameVars.currentExtraLife;
    return true;
}

bool Main::updateHighScore() {
    if (gameVars.score <= GameVars::hiScorePoints) return false;
    GameVars::hiScorePoints = gameVars.score;
    return true;
}

void Main::addLife(bool quietly) {
    setLives(Numbers::saturatingAdd(gameVars.lives, 1));
    if (quietly) return;
    fxPlayer->play("extralife");
    // Unless quiet, there must be a current state. Its hero may be null, and then the sound plays
    // without the picture.
    if (const SensorObject* const bee = gameState()->hero()) GUI->displayExtraLife(bee->x, bee->y);
}

// Has no floor at zero and does not end the game itself.
void Main::removeLife() {
    setLives(gameVars.lives - 1);
}

void Main::setLives(std::optional<int> lives) {
    gameVars.lives = lives.value_or(gameVars.lives);
    GUI->setLives(gameVars.lives);
}

void Main::addEnergy(double energy) {
    gameVars.energyLevel += energy;
    GUI->updateEnergyBar(gameVars.energyLevel);
}

void Main::resetEnergy() {
    gameVars.energyLevel = 0;
    GUI->updateEnergyBar(0);
}

void Main::updateTimer(int seconds) {
    gameVars.timer = seconds;
    GUI->updateTimerText(seconds);
}

void Main::revealTimerText(bool show) {
    GUI->revealTimerText(show);
}

std::string Main::getDifficultyText(int code) const {
    if (code == GameVars::LEVEL_EASTER_EGG) return "RETRO";
    const auto name = rulesOf(code).name;
    return name ? (*_languageTexts).*name : "";
}

int Main::minimumLivesForDifficulty(int code) {
    return rulesOf(code).livesOnContinue;
}

int Main::losePowerNWithDifficulty() {
    return rulesOf(GameVars::DIFFICULTY_LEVEL).powerLostAtDeath;
}

bool Main::addNewDifficulty() {
    int& tier = GameVars::CURRENT_MAX_DIFFICULTY;
    // At tier 0, finishing normal or hard gives 1, while very hard changes nothing, since its row
    // asks for tier 1. At tier 1, very hard or bullet hell gives 2, which also opens the secret
    // levels.
    const bool rises = rulesOf(GameVars::DIFFICULTY_LEVEL).completesTier == tier;
    if (rises) {
        ++tier;
        analytics->newEvent(GoogleAnalytics::EVENT_GAMEPLAY_OTHERS, "new_difficuly_added",
                            fmt::format("new #:{}", tier));
    }
    if (tier > 1) enableSecretLevels(true);
    saveConfig();
    return rises;
}

int Main::addKillsToStats() {
    GameStatsData& stats = gameVars.gameStats;
    int sum = 0;
    for (std::size_t kind = 0; kind < stats.totalKills.size(); ++kind) {
        // The stage's counts are not cleared here, so a second call would add them again.
        stats.totalKills[kind] = Numbers::saturatingAdd(stats.totalKills[kind], stats.currentStageKills[kind]);
        sum += stats.currentStageKills[kind];
    }
    saveConfig();
    return sum;
}

void Main::enableSecretLevels(bool forced) {
    // Sets the flag and tests its old value in one step, so later calls return here without a
    // message or a save.
    if (std::exchange(gameVars.gameStats.secretLevelEnabled, true)) return;
    GUI->showMessage(_languageTexts->SECRET_LEVELS_ON);
    fxPlayer->play("powerUp");
    saveGame();
    saveConfig();
    if (forced) {
        analytics->newEvent(GoogleAnalytics::EVENT_GAMEPLAY_INGAME, "secret-levels-enabled-in-gameEnd");
    } else {
        analytics->newEvent(GoogleAnalytics::EVENT_GAMEPLAY_INGAME, "secret-levels-enabled",
                            fmt::format("#:{}", GameVars::DIFFICULTY_LEVEL));
    }
}

void Main::updateHighestLevel(int nextLevel) {
    gameVars.gameStats.maxLevelReached = std::max(gameVars.gameStats.maxLevelReached, nextLevel);
}

void Main::addOnePlayCount() {
    GameVars::addGameCounter();
    saveConfig();
    // The count has already risen, so reports go out at 10, 20, 30 and so on.
    if (GameVars::gameRunCount % GAMES_PER_REPORT == 0) {
        analytics->newEvent(GoogleAnalytics::EVENT_GAMEPLAY_OTHERS,
                            fmt::format("games-played: {}", GameVars::gameRunCount));
    }
}

}  // namespace zumlet
