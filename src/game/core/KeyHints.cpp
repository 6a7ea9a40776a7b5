/*
 * Adds a key picture to a container, centred on the given point at whole pixels, deaf to touches
 * and visible only on devices that pass the gamepad, phone and OUYA checks.
 */
#include "game/core/KeyHints.h"

#include "engine/display/Image.h"
#include "game/core/Assets.h"
#include "game/core/Main.h"

namespace zumlet {

Node& KeyHints::add(Container& parent, std::string_view picture, Point centre) {
    auto& hint = parent.add<Image>(Main::instance().assets->getTexture(picture));
    hint.setPosition(roundHalfUp(centre.x - hint.width() / 2), roundHalfUp(centre.y - hint.height() / 2));
    hint.touchable = false;
    hint.visible = GameVars::ALLOW_GAMEPADS && !GameVars::isSmartPhoneTablet && !GameVars::isOUYA;
    return hint;
}

}  // namespace zumlet
