#pragma once

#include <string>
#include <string_view>

#include "engine/display/NineSlice.h"
#include "engine/display/TextFormat.h"
#include "engine/display/TextureAtlas.h"

namespace zumlet {
class BitmapFont;
}

namespace zumlet::ui {

/// The state that a control shows.
enum class Look { Normal, Focused, Pressed };

/// The skin and the lettering of every control. It must outlive them.
class Theme {
public:
    explicit Theme(TextureAtlas skin) : _skin(std::move(skin)) {}
    virtual ~Theme() = default;

    Color textColor = 0x000000;
    Color selectedTextColor = 0xFFFFFF;

    /// What a toggle switch says in either position.
    std::string switchOnText = "ON", switchOffText = "OFF";

    int getFontSize() const { return _fontSize; }
    void setFontSize(int value) { _fontSize = value; }
    void setBitmapFont(const BitmapFont& font);

    /// Text that shrinks rather than overflow its box.
    TextFormat textFormat(HAlign align = HAlign::Centre) const;

    /// A piece of the skin; and one that comes in three looks, such as "button_pressed".
    Texture texture(std::string_view name) const { return _skin.texture(name); }
    Texture texture(std::string_view name, Look look) const;

    /// Gives a surface a piece that stretches between its corners. The surface keeps its size.
    void dress(NineSlice& surface, std::string_view name) const;
    void dress(NineSlice& surface, std::string_view name, Look look) const;

private:
    TextureAtlas _skin;
    std::string _font;
    int _fontSize = 24;
};

}  // namespace zumlet::ui
