/*
 * Builds the menu's theme from the skin embedded in the program, and sets the text colours and the
 * stage's own colour.
 */
#include "game/menu/ZumletMenuTheme.h"

#include "engine/assets/AssetManager.h"
#include "engine/display/DisplayStage.h"
#include "game/core/BuiltIn.h"

namespace zumlet {
namespace {

constexpr Color TEXT_COLOR = 0x991111;
constexpr Color SELECTED_TEXT_COLOR = 0xE5E5E5;
constexpr Color DISPLAY_COLOR = 0x13171A;

TextureAtlas loadSkin() {
    const auto xml = builtInFile("menuSkin.xml");
    const auto descriptor = AtlasDescriptor::parse({reinterpret_cast<const char*>(xml.data()), xml.size()});
    // If the descriptor cannot be parsed, an empty one takes its place and the theme is still
    // built.
    return {builtInTexture(builtInFile("menuSkin.png"), 1), descriptor.value_or(AtlasDescriptor{})};
}

}  // namespace

ZumletMenuTheme::ZumletMenuTheme(DisplayStage& stage) : Theme(loadSkin()) {
    textColor = TEXT_COLOR;
    selectedTextColor = SELECTED_TEXT_COLOR;
    stage.color = DISPLAY_COLOR;
}

}  // namespace zumlet
