/*
 * Boots the game once to write its records and again to play from them, then feeds it key presses
 * frame by frame. Control alternates between getting through the screens around a stage and
 * playing the stage itself, which yields one line of JSON on stdout. Errors go to stderr and clear
 * a flag that decides the final result. The set of held keys outlives each stage, so every key
 * change has to go through hold().
 */
#include "Playtest.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <numeric>

#include "game/actors/Player.h"
#include "game/actors/PoolingSystem.h"
#include "game/stage/InGame.h"

namespace zumlet {
namespace {

using Outcome = StageReport::Outcome;

constexpr int SHOOT = 'Z';
constexpr int BOMB = 'X';
constexpr int CONTINUE = key::SPACE;

// Game time, counted in frames: 54000 of them at 60 a second, however fast the machine runs them.
constexpr double STUCK_SECONDS = 900;
constexpr double PRESSES_A_SECOND = 3;  // A key let go for a frame, or the bomb pressed for one.
constexpr int SECONDS_BETWEEN_SHOTS = 4;

/// 60 and 30 frames a second are a computer's two detail levels; 24 is a phone's lower one.
TestHostOptions hostFor(const Options& options) {
    TestHostOptions host{.seed = static_cast<std::uint64_t>(options.seed), .graphics = !options.shots.empty()};
    host.capabilities.screen = options.screen;
    if (options.fps == GameVars::LOW_FPS) host.capabilities.cpuArchitecture = "ARM";
    return host;
}

/// About what a player brings along: a level less than the stage before allows.
int usualPower(int stage) {
    return std::max(1, StagesData::getPowerupDataFromLevel(stage - 1)._powerupMax - 1);
}

/// 20, 10 and 8 frames at 60, 30 and 24 a second.
long framesBetweenPresses(int fps) {
    return roundHalfUp(fps / PRESSES_A_SECOND);
}

double tenths(double seconds) {
    // 12.34 becomes 123.4, then 123, then 12.3.
    return roundHalfUp(seconds * 10) / 10.0;
}

}  // namespace

std::string StageReport::toJson() const {
    // Indexed by the value of Outcome, so the order must match the enum.
    constexpr const char* OUTCOMES[] = {"cleared", "gameOver", "stuck"};
    // The ordered type keeps the keys as listed here, where plain json would sort them. dump()
    // without an indent keeps the report on one line.
    return nlohmann::ordered_json{{"stage", stage},
                                  {"outcome", OUTCOMES[static_cast<int>(outcome)]},
                                  {"seconds", tenths(seconds)},
                                  {"deaths", deathsAt.size()},
                                  {"kills", kills},
                                  {"score", score},
                                  {"errors", errors},
                                  {"lives", lives},
                                  {"power", power},
                                  {"bossSeconds", tenths(bossSeconds)},
                                  {"longestLull", tenths(longestLull)},
                                  {"deathsAt", deathsAt}}
        .dump();
}

// The parameter is already moved from when the harness is built, so hostFor reads the member. That
// needs _options to be declared before _harness.
Playtest::Playtest(Options options) : _options(std::move(options)), _harness(hostFor(_options)) {
    if (!_options.shots.empty()) std::filesystem::create_directories(_options.shots);
}

/// A first run of the game writes the records that a player with these options would have.
void Playtest::prepareRecords() {
    Main& game = _harness.boot();
    GameVars::allowHD = _options.fps == GameVars::ORIGINAL_FPS;
    GameVars::setDifficulty(_options.difficulty);
    game.gameVars.gameStats.secretLevelEnabled = _options.secret;
    game.saveConfig();
    // Without a chosen stage no saved game is written, and run() starts with the shoot key instead
    // of the continue key.
    if (!_options.stage) return;
    _harness.host.savedRecords.write(GameVars::SAVED_GAME,
                                     fmt::format("0,{},{},{},{},1", *_options.stage, GameVars::INITIAL_LIVES,
                                                 usualPower(*_options.stage), _options.difficulty));
}

bool Playtest::run() {
    prepareRecords();
    // Errors from the boot that only wrote the records don't count against the run.
    _harness.errors.clear();
    _harness.boot();
    GameVars::invinciblePlayer = _options.invincible;
    _harness.step();
    _harness.press(_options.stage ? CONTINUE : SHOOT);

    // An empty optional differs from every number, so without --stages there is no limit. With
    // --stages 2 the loop ends at played == 2, before pressing on to a third stage.
    for (int played = 0; played != _options.stages && pressOnUntilStage(); ++played) {
        const StageReport report = playStage(*_harness.state<InGame>());
        // The pilot kills the frog as a rule, and would otherwise never fly the way round the secret stages.
        _harness.game().gameVars.gameStats.secretLevelEnabled = _options.secret;
        std::puts(report.toJson().c_str());
        // Flushed so that a finished report gets out even if a later stage crashes.
        std::fflush(stdout);
        if (report.outcome == Outcome::Stuck) return false;
        if (report.outcome == Outcome::GameOver) break;
    }
    // Picks up errors logged since the last stage report, which would otherwise not affect the
    // result.
    takeErrors();
    return _flawless;
}

/// Through a loading screen, an interlude or an ending. False when that leads back to the title screen.
bool Playtest::pressOnUntilStage() {
    Main& game = _harness.game();
    for (long frame = 0; frame < roundHalfUp(STUCK_SECONDS * _options.fps); ++frame) {
        // At 60 a second the key is up on frames 0, 20, 40 and so on, and each following frame is
        // a fresh press.
        hold(SHOOT, frame % framesBetweenPresses(_options.fps) != 0);
        _harness.step();
        if (game.isInStage()) return true;
        // Frame 0 is exempt because the game may only just be leaving the title screen. Ending up
        // there later is a normal end and leaves _flawless alone.
        if (game.gameState()->isTitleScreen() && frame > 0) return false;
    }
    std::fprintf(stderr, "playtest: stuck outside a stage, after stage %d\n", game.gameVars.currentLevel);
    _flawless = false;
    return false;
}

StageReport Playtest::playStage(InGame& stage) {
    Main& game = _harness.game();
    // The outcome starts as Stuck and stays so if the loop runs out of time.
    StageReport report{.stage = stage._level};
    DodgePilot pilot;
    _wasDead = false;
    _lull = 0;
    for (long frame = 0; report.seconds < STUCK_SECONDS; ++frame) {
        // An instruction picture takes a fresh press to close.
        const bool pause = frame % framesBetweenPresses(_options.fps) == 0;
        hold(SHOOT, game.playing || !pause);
        if (_options.dodges) {
            // The reverse of the shoot key: down for one frame, then up until the next pause. The
            // still pilot neither bombs nor steers.
            hold(BOMB, pause);
            steer(pilot.steer(stage, _options.fps));
        }
        _harness.step();
        report.seconds += 1.0 / _options.fps;
        observe(stage, report);
        photograph(report.stage, frame);
        if (!game.isGameOver() && !game.hasPendingState()) continue;
        report.outcome = game.isGameOver() ? Outcome::GameOver : Outcome::Cleared;
        break;
    }
    // Held keys would carry over into the next screen. The shoot key may stay down, as
    // pressOnUntilStage() lets go of it on its first frame.
    steer({});
    hold(BOMB, false);
    const auto& kills = game.gameVars.gameStats.currentStageKills;
    report.kills = std::accumulate(kills.begin(), kills.end(), 0);
    report.score = game.gameVars.score;
    report.lives = game.gameVars.lives;
    report.power = stage.player->currentPowerUp;
    report.errors = takeErrors();
    return report;
}

void Playtest::observe(const InGame& stage, StageReport& report) {
    const double frame = 1.0 / _options.fps;
    const PoolingSystem& pools = *stage._poolSystem;
    // Only the change from alive to dead counts, so a death that lasts many frames is listed once.
    if (stage.player->_isDead && !_wasDead) report.deathsAt.push_back(truncate(report.seconds));
    _wasDead = stage.player->_isDead;
    if (pools.howManyBossesAreAlive() > 0) report.bossSeconds += frame;
    // Time after completion, or while the player isn't ready, is no lull even with an empty
    // screen.
    const bool busy = pools.hasEnemiesInUse() || stage.isCompleted() || !stage.player->isReady() ||
                      std::ranges::any_of(pools._enemyShotPool, [](const auto& shot) { return shot->_inUse; });
    _lull = busy ? 0 : _lull + frame;
    report.longestLull = std::max(report.longestLull, _lull);
}

void Playtest::hold(int keyCode, bool held) {
    // Taking the key out and putting it back keeps at most one entry for each key. The host hears
    // only of changes, so holding a key for 100 frames sends one press.
    const bool wasHeld = std::erase(_heldKeys, keyCode) > 0;
    if (held) _heldKeys.push_back(keyCode);
    if (held && !wasHeld) _harness.host.pressKey(keyCode);
    if (!held && wasHeld) _harness.host.releaseKey(keyCode);
}

// A zero component releases both keys of its axis, so an empty heading lets go of all four.
void Playtest::steer(Heading heading) {
    hold('A', heading.x < 0);
    hold('D', heading.x > 0);
    hold('W', heading.y < 0);
    hold('S', heading.y > 0);
}

void Playtest::photograph(int stage, long frame) {
    // At 60 frames a second this passes frames 0, 240, 480; frame 240 of stage 3 becomes
    // stage03_004s.png.
    if (_options.shots.empty() || frame % (SECONDS_BETWEEN_SHOTS * _options.fps) != 0) return;
    const std::string path = fmt::format("{}/stage{:02}_{:03}s.png", _options.shots, stage, frame / _options.fps);
    if (!_harness.screenshot(path)) logError("{} could not be written", path);
}

std::size_t Playtest::takeErrors() {
    std::vector<std::string> errors = std::exchange(_harness.errors, {});
    // Counted before duplicates go: five equal errors report as 5 but print once. The sort is
    // needed because unique only drops neighbours.
    const std::size_t count = errors.size();
    std::ranges::sort(errors);
    errors.erase(std::unique(errors.begin(), errors.end()), errors.end());
    for (const std::string& line : errors) std::fprintf(stderr, "playtest: %s\n", line.c_str());
    _flawless = _flawless && count == 0;
    return count;
}

}  // namespace zumlet
