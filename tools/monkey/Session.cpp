/*
 * Plays a game by drawing one mood after another, each of which acts through the hands and
 * advances time through frame(). That function also collects errors and visits, and replaces the
 * harness when the game asks to exit. A pointer or reference to the game, its state or the hands
 * must therefore not be kept across a frame. Saved records pass from one harness to the next,
 * while the server and the dice last for the whole session.
 */
#include "Session.h"

#include <chrono>
#include <thread>

#include "game/core/Gui.h"
#include "game/core/Menu.h"
#include "game/data/StagesData.h"
#include "game/screens/EndGame.h"
#include "game/screens/Interlude.h"
#include "game/stage/InGame.h"

namespace zumlet {
namespace {

/// The longest honest stay is a boss that is shot at blindly.
constexpr double STUCK_SECONDS = 3600;
constexpr int FRAMES_PER_DRAWING = 30;
constexpr int FRAMES_PER_PLAYERS_ACT = 6;

/// A store build's frames take some real time, so that its server answers within a few of them, as it would in play.
constexpr auto NETWORK_PACE = std::chrono::microseconds(500);

/// The two that lead to an ending, and the bonus stage.
constexpr int FAR_STAGES[] = {GameVars::END_EASY_GAME_LEVEL - 1, StagesData::LAST_STAGE, StagesData::LAST_STAGE, 100};

// Also the measure of progress for findWayOut(), so two states with the same name count as one.
// Level 7 gives "stage 07"; a state of no known kind gives "loading".
std::string nameOf(const GameState* state) {
    if (!state) return "start-up";
    if (state->isTitleScreen()) return "title";
    if (const auto* stage = dynamic_cast<const InGame*>(state)) return fmt::format("stage {:02}", stage->_level);
    if (dynamic_cast<const Interlude*>(state)) return "interlude";
    if (!dynamic_cast<const EndGame*>(state)) return "loading";
    return GameVars::DIFFICULTY_LEVEL == GameVars::LEVEL_EASY ? "short ending" : "full ending";
}

}  // namespace

// The dice must be declared before the setup, whose choice already draws from them.
Session::Session(std::uint64_t seed, bool draws, Findings& findings)
    : _dice(seed), _setup(Setup::choose(seed, _dice, draws)), _findings(findings) {
    if (!_setup.isStore()) return;
    _server.emplace(static_cast<unsigned int>(seed));
    _server->change([](LoopbackServer::Books& books) { books.fault = LoopbackServer::Fault::Random; });
}

std::optional<std::string> Session::play(double seconds) {
    restart();
    // Time is checked only between moods, so the last one may run over. Of 100 draws, 30 go wild,
    // 20 play along, 20 browse, 22 cheat, 1 restarts and 7 look for a way out.
    while (_seconds < seconds) {
        const int mood = _dice.between(1, 100);
        if (mood <= 30) {
            goWild();
        } else if (mood <= 50) {
            playAlong();
        } else if (mood <= 70) {
            browseMenu();
        } else if (mood <= 92) {
            cheat();
        } else if (mood == 93) {
            restart();
        } else if (!findWayOut()) {
            return _place;
        }
    }
    return std::nullopt;
}

void Session::restart() {
    // Taken before emplace(), which destroys the old harness and its host. On the first start
    // there is none, and the stores begin empty.
    const MemoryStore saved = _harness ? _harness->host.savedRecords : MemoryStore();
    const MemoryStore encrypted = _harness ? _harness->host.encryptedRecords : MemoryStore();
    _harness.emplace(_setup.host);
    _harness->host.savedRecords = saved;
    _harness->host.encryptedRecords = encrypted;
    // New hands, since the old ones refer to the destroyed host and remember things held on it.
    _hands.emplace(_harness->host, _dice);
    _setup.launch(*_harness, _server ? _server->address() : "");
    ++_findings.restarts;
}

void Session::frame() {
    _harness->step();
    if (_server) std::this_thread::sleep_for(NETWORK_PACE);
    if (_dice.oneIn(FRAMES_PER_DRAWING) && !game().runtime.isPaused()) game().draw();
    const double seconds = 1.0 / game().runtime.frameRate();
    _seconds += seconds;
    _findings.seconds += seconds;
    // Emptied each frame, and before a restart can discard the harness along with its errors.
    for (const std::string& line : std::exchange(_harness->errors, {})) ++_findings.errors[line];
    if (_harness->host.exitRequested()) restart();
    noteVisit();
}

void Session::noteVisit() {
    std::string now = place();
    // Only a change of place counts: 500 frames on the title screen are one visit.
    if (now != _place) ++_findings.visits[now];
    _place = std::move(now);
}

std::string Session::place() const {
    // The order matters: whatever hides the game is named before the state beneath it, so a menu
    // over a stage is reported as the menu.
    if (game().runtime.isPaused()) return "asleep";
    if (!game().runtime.isRunning()) return "advert or leaderboard";
    if (isCovered()) return fmt::format("menu {}", game().menu->navigator().activeScreenID());
    if (game().isGameOver()) return "game over";
    if (game().GUI && game().GUI->_fsHolder.holdsGame()) return "instructions";
    return nameOf(game().gameState());
}

bool Session::isCovered() const {
    return !game().runtime.isRunning() || (game().menu && game().menu->isVisible);
}

void Session::keepDoing(const std::function<void()>& act, int frames, double seconds) {
    // The length is drawn once, between nothing and `seconds`. The act comes before its frame, so
    // the game sees the input at once.
    for (const double end = _seconds + _dice.real(0, seconds); _seconds < end; frame()) {
        if (_dice.oneIn(frames)) act();
    }
}

void Session::goWild() {
    const auto act = [this] {
        // Another act follows with even odds, so a turn has two on average, all before the same
        // frame.
        do _dice.oneIn(12) ? _hands->upset() : _hands->fumble();
        while (_dice.oneIn(2));
    };
    keepDoing(act, _dice.between(1, 8), 10);
}

void Session::playAlong() {
    _hands->calmDown();
    const Hands::Device device = chooseDevice();
    const auto act = [this, device] { _dice.oneIn(200) ? _hands->fumble() : _hands->play(device, isCovered()); };
    keepDoing(act, FRAMES_PER_PLAYERS_ACT, 60);
}

void Session::browseMenu() {
    _hands->calmDown();
    const auto act = [this] {
        // The menu may have been closed by an earlier act, or lost in a restart.
        if (!isCovered()) openMenu();
        _dice.oneIn(8) ? _hands->fumble() : _hands->browse();
    };
    keepDoing(act, 3, 15);
}

/// What the cheat screen does, at a moment when it could be open. Finding its rows by chance would take all day.
void Session::cheat() {
    _hands->calmDown();
    if (!openMenu()) return;
    GameVars::cheatsMenu = !_dice.oneIn(4);
    GameVars::invinciblePlayer = _dice.oneIn(2);
    if (_dice.oneIn(2) && _harness->state<InGame>()) {
        _harness->state<InGame>()->endStage();
        game().revealMenu(false);
    } else {
        GameVars::setDifficulty(_dice.between(GameVars::LEVEL_EASY, GameVars::LEVEL_CONTEST));
        game().gameVars.gameStats.secretLevelEnabled = !_dice.oneIn(4);
        // One jump in five goes to a far stage, and half of those to the last stage, which is
        // listed twice.
        game().jumptoLevel(_dice.oneIn(5) ? _dice.pick(FAR_STAGES) : _dice.between(1, StagesData::LAST_STAGE));
        game().gameVars.currentPowerUp = _dice.between(1, GameVars::MAX_POWERUP);
    }
    // The act is empty: this only lets time pass, up to 0.2 or 4 seconds.
    keepDoing([] {}, 1, _dice.oneIn(2) ? 0.2 : 4);
}

/// By the key if there is one, so that the game decides whether the menu may open now.
bool Session::openMenu() {
    if (!isCovered()) _harness->host.tapKey(key::ESCAPE);
    frame();
    // Checked after the frame, which may have restarted the game and left it without a state.
    if (!game().runtime.isRunning() || !game().gameState()) return false;
    if (!GameVars::ALLOW_GAMEPADS && game().isInStage() && game().playing) game().revealMenu(true);
    return game().menu->isVisible;
}

/// A patient player with one device must get from whatever is on the screen to another state of the game.
bool Session::findWayOut() {
    _hands->calmDown();
    const Hands::Device device = chooseDevice();
    const std::string from = nameOf(game().gameState());
    for (const double end = _seconds + STUCK_SECONDS; _seconds < end; frame()) {
        // Compares states, not places, so opening or closing a menu is no way out.
        if (nameOf(game().gameState()) != from) {
            ++_findings.waysOut;
            return true;
        }
        // cheat() may have left this on, and it is cleared before each frame of the search.
        GameVars::invinciblePlayer = false;
        // The title counts as covered, so the player may go back there, and a finger that is up
        // always taps.
        if (_dice.oneIn(FRAMES_PER_PLAYERS_ACT)) _hands->play(device, isCovered() || from == "title");
    }
    constexpr std::string_view DEVICE_NAMES[] = {"the keyboard", "a pad", "a finger"};
    // play() returns this text, such as "menu 3 (stage 07) with a pad". The names above must keep
    // the order of Hands::Device.
    _place = fmt::format("{} ({}) with {}", _place, from, DEVICE_NAMES[static_cast<int>(device)]);
    return false;
}

Hands::Device Session::chooseDevice() {
    // Without game input only a finger will do. With the touch pad enabled, a finger gets half the
    // draws, and pad and keyboard a quarter each.
    if (!_setup.host.capabilities.gameInput || (GameVars::touchPadEnabled && _dice.oneIn(2))) {
        return Hands::Device::Finger;
    }
    return _dice.oneIn(2) ? Hands::Device::Pad : Hands::Device::Keyboard;
}

}  // namespace zumlet
