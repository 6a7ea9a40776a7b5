/*
 * Drives the desktop game frame by frame in the place of its own loop. Every frame passes through
 * skip, which looks for a request to quit, sets the keys and then steps the logic; show also draws
 * and presents it. The showUntil methods repeat show at the game's pace until the game reaches a
 * wanted state.
 */
#include "Driver.h"

#include <stdexcept>
#include <utility>

#include "game/core/BuiltIn.h"
#include "game/stage/InGame.h"
#include "game/variants/GameFactories.h"

namespace zumlet {
namespace {

constexpr int FRAMES_BETWEEN_PRESSES = 20;
constexpr int LONGEST_STAGE_SECONDS = 5 * 60;

}  // namespace

Driver::Driver(bool highDetail) : _host(SdlHost::open({.title = "Zumlet", .iconPng = builtInFile("icon.png")})) {
    if (!_host) throw std::runtime_error("a display is needed");
    _game = Main::launch(*_host, gameFactories());
    if (GameVars::allowHD != highDetail) {
        showUntilTitle();
        GameVars::allowHD = highDetail;
        _game->saveConfig();
        // The old game is destroyed first. Assigning straight away would launch the second one
        // while the first still held the host.
        _game.reset();
        _game = Main::launch(*_host, gameFactories());
    }
    GameVars::invinciblePlayer = true;
}

void Driver::skip() {
    if (_host->exitRequested()) throw std::runtime_error("interrupted");
    useKeys();
    _game->step();
}

void Driver::show() {
    skip();
    _game->draw();
    _host->present();
}

void Driver::showUntil(const std::function<bool()>& condition) {
    // The condition is tested after each frame and before the wait, so at least one frame is shown
    // and no wait follows the last.
    for (show(); !condition(); show()) waitForFrame();
}

void Driver::showUntilTitle() {
    showUntil([this] { return _game->gameState() && _game->gameState()->isTitleScreen(); });
}

void Driver::showUntilStage(int level) {
    _game->jumptoLevel(level);
    _game->gameVars.currentPowerUp = std::max(1, StagesData::getPowerupDataFromLevel(level)._powerupMax);
    showUntil([this] { return _game->isInStage(); });
}

bool Driver::isPlayingStage() const {
    // The limit counts frames, shown or skipped, and not real time: 300 seconds at 60 frames a
    // second are 18000 frames.
    return _game->isInStage() && !_game->hasPendingState() &&
           _stageFrames < LONGEST_STAGE_SECONDS * _game->runtime.frameRate();
}

// Works out the keys for the coming frame. A fresh press is down for one frame in twenty and up
// again in the next, so that the game sees separate presses. In a stage Z stays down during play;
// elsewhere it is only tapped, and not at all on the title screen, where it might start something.
void Driver::useKeys() {
    const bool freshPress = ++_frames % FRAMES_BETWEEN_PRESSES == 0;
    Heading heading;
    if (_game->isInStage()) {
        // A new stage begins with a new pilot, which remembers nothing of the one before.
        if (_stageFrames++ == 0) _pilot = {};
        heading = _pilot.steer(static_cast<const InGame&>(*_game->state()), _game->runtime.frameRate());
        hold('Z', _game->playing || freshPress);
    } else {
        _stageFrames = 0;
        hold('Z', freshPress && _game->gameState() && !_game->gameState()->isTitleScreen());
    }
    hold('X', freshPress && _game->isInStage());
    hold('A', heading.x < 0);
    hold('D', heading.x > 0);
    hold('W', heading.y < 0);
    hold('S', heading.y > 0);
}

void Driver::hold(int keyCode, bool held) {
    KeyEvent event{.code = keyCode, .down = held};
    // Only a change is sent, so a key that stays down makes one event. A code above 127 makes at()
    // throw.
    if (std::exchange(_held.at(keyCode), held) != held) _game->runtime.events.key.emit(event);
}

}  // namespace zumlet
