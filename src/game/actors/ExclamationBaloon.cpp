/*
 * Shows a warning sign for a set time and then fades it out, either above the player or at a fixed
 * point. Both entry points place the sign and then start it through show, which turns updates on;
 * update counts down, fades and finally turns them off.
 */
#include "game/actors/ExclamationBaloon.h"

#include "game/actors/Actor.h"
#include "game/actors/Player.h"
#include "game/actors/Stage.h"
#include "game/data/GameVars.h"

namespace zumlet {

namespace {

constexpr double ANIMATION_RATE = 30;
constexpr double FOLLOWING_FRAMES = 200, STANDING_FRAMES = 100;
constexpr double FADE_STEP = 0.05;
constexpr double HOVER_HEIGHTS = 1.1;

}  // namespace

ExclamationBaloon::ExclamationBaloon(Stage& stage, bool following)
    : GameObject("warningSymbol"), followsPlayer(following), _stage(stage) {
    drawWithActors(*this, ActorRank::player);
    _view.add("sign", framesOf(following ? "exclamationBaloon" : "exclamationSymbol"), ANIMATION_RATE, true);
    attach(_view);
}

void ExclamationBaloon::followPlayer() {
    hoverOverPlayer();
    show(FOLLOWING_FRAMES);
}

void ExclamationBaloon::showAt(int posX, int posY) {
    setPosition(posX, posY);
    show(STANDING_FRAMES);
}

// Calling it again in mid-fade restores full alpha and starts the time afresh.
void ExclamationBaloon::show(double designFrames) {
    visible = updateCallEnabled = true;
    alpha = 1;
    _framesLeft = GameVars::runningFrames(designFrames);
    playSound("exclamation");
}

void ExclamationBaloon::update(double seconds) {
    _view.advance(seconds);
    if (followsPlayer) hoverOverPlayer();
    // The count is tested before it is lowered, so 200 gives 201 full updates before the fade
    // begins.
    if (_framesLeft-- >= 0) return;
    alpha -= GameVars::stepEachFrame(FADE_STEP);
    if (alpha <= 0) visible = updateCallEnabled = false;
}

void ExclamationBaloon::hoverOverPlayer() {
    setPosition(_stage.player->x, _stage.player->y - HOVER_HEIGHTS * _view.height());
}

}  // namespace zumlet
