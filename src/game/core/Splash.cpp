/*
 * Centres a picture on the screen, over a plain background if a colour is given.
 */
#include "game/core/Splash.h"

#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "game/core/BuiltIn.h"
#include "game/data/GameVars.h"

namespace zumlet {

Splash::Splash(std::string_view fileName, std::optional<Color> background) {
    touchable = false;
    if (background) add<Quad>(GameVars::SCREEN_X, GameVars::SCREEN_Y, *background);
    auto& picture = add<Image>(builtInTexture(builtInFile(fileName), 1 / GameVars::REDUCTION_RATIO));
    // The pivot must be at the centre for the position below to mean the picture's middle.
    picture.centrePivot();
    picture.setPosition(GameVars::SCREEN_X / 2.0, GameVars::SCREEN_Y / 2.0);
}

}  // namespace zumlet
