/*
 * Fills an enemy's animation sequence from the atlas that holds its textures, found by a prefix
 * such as "enemy52_". The kind number decides the frame rate and which extra animations it gets.
 */
#include "game/actors/Visuals.h"

#include <algorithm>

#include "engine/display/AnimationSequence.h"
#include "engine/runtime/Log.h"
#include "game/core/Assets.h"
#include "game/core/Main.h"

namespace zumlet {

namespace {

/// In the order of `EnemyAnimation`.
constexpr std::string_view NAMES[] = {"standby_", "move_", "die_", "attack_", "fly_", "moveBack_"};

constexpr int LOOPING_ATTACKER = 56;
constexpr int FLIER = 52;
constexpr int BACKWARD_WALKERS[] = {40, 43, 50, 52};

}  // namespace

int Visuals::getEnemyFPS(int visual_type) {
    // clang-format off
    switch (visual_type) {
        case 16: return 10;
        case 23: return 15;
        case 15: case 20: case 21: case 22: return 20;
        case 52: return 22;
        case 5: case 14: case 53: case 54: case 55: return 24;
        default: return 30;
    }
    // clang-format on
}

std::string_view Visuals::nameOf(EnemyAnimation animation) {
    // The enum value is the index, so a new animation needs its name at the same place in NAMES.
    return NAMES[static_cast<std::size_t>(animation)];
}

void Visuals::addAnimations(AnimationSequence& picture, int visual_type) {
    // The closing underscore keeps kind 5 from matching the textures of kind 52.
    const std::string textureBase = fmt::format("enemy{}_", visual_type);
    const TextureAtlas* atlas = Main::instance().assets->getAtlasFromTextureName(textureBase);
    // The lookup falls back to some other atlas when the prefix is unknown, so null means that no
    // atlas is loaded.
    if (!atlas) return;

    const int fps = getEnemyFPS(visual_type);
    const auto frames = [&](EnemyAnimation animation) {
        return atlas->textures(textureBase + std::string(nameOf(animation)));
    };
    const auto add = [&](EnemyAnimation animation, bool loops) {
        picture.add(std::string(nameOf(animation)), frames(animation), fps, loops);
    };
    add(EnemyAnimation::standby, true);
    add(EnemyAnimation::move, true);
    add(EnemyAnimation::die, false);
    add(EnemyAnimation::attack, visual_type == LOOPING_ATTACKER);
    if (visual_type == FLIER) add(EnemyAnimation::fly, true);
    if (std::ranges::count(BACKWARD_WALKERS, visual_type) > 0) {
        // Walking back has no textures of its own: it is the move frames in reverse.
        std::vector<Texture> reversed = frames(EnemyAnimation::move);
        std::ranges::reverse(reversed);
        picture.add(std::string(nameOf(EnemyAnimation::moveBack)), std::move(reversed), fps, true);
    }
}

}  // namespace zumlet
