#include "game/core/Splash.h"

#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/runtime/Runtime.h"
#include "game/core/BuiltIn.h"
#include "game/data/GameVars.h"

namespace zumlet {

Splash::Splash(std::string_view fileName, std::optional<Color> background) {
    touchable = false;
    if (background) add<Quad>(GameVars::SCREEN_X, GameVars::SCREEN_Y, *background);
    const AssetManager decoder(Runtime::current().host(), 1 / GameVars::REDUCTION_RATIO, false);
    auto& picture = add<Image>(decoder.builtInTexture(builtInFile(fileName)));
    picture.centrePivot();
    picture.setPosition(GameVars::SCREEN_X / 2.0, GameVars::SCREEN_Y / 2.0);
}

}  // namespace zumlet
