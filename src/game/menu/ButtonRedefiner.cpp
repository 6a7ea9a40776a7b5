/*
 * Works through STEPS one binding at a time: start() calls nextStep(), the rebinder answers in
 * onReport(), and after a pause nextStep() runs again until finish() stores the pair. Success and
 * failure both leave through end(), which brings the menu back, removes the veil and tells the
 * listeners.
 */
#include "game/menu/ButtonRedefiner.h"

#include <fmt/format.h>

#include "game/core/Controllers.h"
#include "game/core/FXPlayer.h"
#include "game/core/Gui.h"
#include "game/core/Main.h"
#include "game/core/Menu.h"
#include "game/data/Language.h"

namespace zumlet {
namespace {

struct Step {
    const char* action;
    const char* partner;
    std::string Language::*name;
};

constexpr Step STEPS[] = {{"shoot", "bomb", &Language::CONTROLLERS_FOR_SHOOT},
                          {"bomb", "shoot", &Language::CONTROLLERS_FOR_BOMB}};

constexpr double TIMEOUT_SECONDS = 10;
constexpr int PAUSE_SECONDS = 1;
// Far longer than the rebinder's ten seconds at any usual frame rate, so the prompt stays up until
// it is hidden or replaced.
constexpr int PROMPT_FRAMES = 120000;
constexpr int ERROR_FRAMES = 2000;
constexpr int DONE_FRAMES = 100;
constexpr Color VEIL_COLOUR = 0xF3CF72;
constexpr double VEIL_ALPHA = 0.95;

}  // namespace

ButtonRedefiner::ButtonRedefiner()
    : _veil(GameVars::SCREEN_X, GameVars::SCREEN_Y, VEIL_COLOUR), _rebinder(Main::instance().input.gamePads) {
    _veil.alpha = VEIL_ALPHA;
}

/// Neither a prompt nor an old error is to be left hanging over the game.
ButtonRedefiner::~ButtonRedefiner() {
    if (redefiningKey != IDLE) Main::instance().GUI->hideMessage();
}

void ButtonRedefiner::start() {
    Main::instance().GUI->attachAt(_veil, 0);
    redefiningKey = IDLE;
    nextStep();
}

void ButtonRedefiner::nextStep() {
    // Starting from IDLE, -1, the index becomes 0 for shoot and then 1 for bomb; at 2, the size of
    // STEPS, both have been asked for.
    if (++redefiningKey == std::ssize(STEPS)) return finish();
    Main& game = Main::instance();
    const Language& texts = *game._languageTexts;
    const Step& step = STEPS[redefiningKey];
    game.GUI->showMessage(texts.CONTROLLERS_PRESS_FOR + texts.*step.name, PROMPT_FRAMES, "");
    game.menu->visible = false;

    // The bomb may not take the button that shoot has just been given. The first step has no such
    // choice to protect, so it refuses nothing.
    _rebinder.refused = redefiningKey > 0 ? game._controllers->getButtonFromAction(step.partner) : std::nullopt;
    _rebinder.start(step.action, step.partner, TIMEOUT_SECONDS, [this](bool bound) { onReport(bound); });
}

void ButtonRedefiner::onReport(bool bound) {
    if (!bound) return end("playerDie", "ERROR BINDING", ERROR_FRAMES);
    Main& game = Main::instance();
    game.GUI->hideMessage();
    game.fxPlayer->play("bonusCount");
    _pause.executeInSeconds([this] { nextStep(); }, PAUSE_SECONDS);
}

void ButtonRedefiner::finish() {
    Main& game = Main::instance();
    const auto shoot = game._controllers->getButtonFromAction("shoot");
    const auto bomb = game._controllers->getButtonFromAction("bomb");
    // Either action may still lack a button. Nothing is stored then, and the run ends as a failed
    // binding does.
    if (!shoot || !bomb) return onReport(false);
    GameVars::customButtonsString = fmt::format("{}~{}", buttonName(*shoot), buttonName(*bomb));
    game._controllers->updateShotAndBombButtons();  // A button that was set free gets its own action back.
    game.saveConfig();
    end("bombReady", "ALL DONE", DONE_FRAMES);
}

void ButtonRedefiner::end(std::string_view sound, std::string_view message, int frames) {
    Main& game = Main::instance();
    game.fxPlayer->play(sound);
    game.GUI->showMessage(message, frames, "");
    // Presses left from the binding are dropped before the menu shows, so that it does not take
    // them as commands.
    game.input.consumePresses();
    game.menu->visible = true;
    _veil.removeFromParent();
    ended.emit(message);
}

}  // namespace zumlet
