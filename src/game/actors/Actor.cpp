/*
 * Gives the actors their shared means of finding frames, playing sounds, entering and leaving
 * play, and flickering after a hit.
 */
#include "game/actors/Actor.h"

#include <algorithm>

#include "game/core/Assets.h"
#include "game/core/FXPlayer.h"
#include "game/core/Main.h"

namespace zumlet {

void drawWithActors(GameObject& object, ActorRank rank) {
    // The rank's place in its enum is the drawing order, so reordering the enum changes what
    // covers what.
    object.setGroup(GameVars::PLAYER_BG_DEPTH + 1, static_cast<int>(rank));
}

std::vector<Texture> framesOf(std::string_view texturePrefix) {
    return Main::instance().assets->getTextures(texturePrefix);
}

std::vector<Texture> heroFramesOf(std::string_view texturePrefix) {
    const AssetManager& assets = Main::instance().assets->assetsManager;
    const TextureAtlas* atlas =
        assets.getTextureAtlas(GameVars::pellixAttackClicked ? Assets::ATLAS_PELLIX_ATTACK : Assets::ATLAS_COMMON);
    // Falls back to the general search when the chosen atlas is absent or has no frames with this
    // prefix.
    return atlas && atlas->hasPrefix(texturePrefix) ? atlas->textures(texturePrefix) : framesOf(texturePrefix);
}

void playSound(std::string_view id) {
    Main::instance().fxPlayer->play(id);
}

Actor::Actor(Stage& stage, std::string_view name, double width, double height, SensorFilter filter)
    : SensorObject(name, width, height, filter), _stage(stage) {
    attach(view);
}

void Actor::showLoop(std::vector<Texture> frames, double fps) {
    view.add("loop", std::move(frames), fps, true);
}

void Actor::setInPlay(bool inPlay) {
    // These flags and the sensor change together, so a parked actor cannot be hit while unseen.
    _inUse = visible = updateCallEnabled = inPlay;
    setSensing(inPlay);
}

void Actor::parkAt(double parkX, double parkY) {
    setPosition(parkX, parkY);
    setInPlay(false);
}

void HitFlicker::start(Node& picture) {
    picture.blendMode = BlendMode::Erase;
    // When runningFrames gives 5 the counter starts at 4, and step, which tests before it
    // decrements, restores the picture on its fifth call. A start below 0 would miss that test,
    // hence the floor.
    _blendCounter = std::max(0, roundHalfUp(GameVars::runningFrames(FRAMES_SHOWN)) - 1);
}

}  // namespace zumlet
