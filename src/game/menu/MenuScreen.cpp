#include "game/menu/MenuScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Quad.h"
#include "game/menu/ZumletMenuTheme.h"

namespace zumlet {
namespace {

constexpr double SETTING_HEIGHT = 100;
constexpr double LEAST_SETTING_HEIGHT = 78;  // The controls do not shrink with the screen.
constexpr double BADGE_SHARE = 0.74;
constexpr double BADGE_MARGIN = 22;

}  // namespace

MenuScreen::MenuScreen(const ui::Theme& theme, std::string_view title, std::string_view backText)
    : Screen(theme, GameVars::SCREEN_X, GameVars::SCREEN_Y_KEEP_RATIO, title), _theme(theme) {
    clip = Rect{0, 0, static_cast<double>(GameVars::SCREEN_X), static_cast<double>(GameVars::SCREEN_Y)};
    setBackdropAlpha(ZumletMenuTheme::BACKGROUND_ALPHA);
    attachAt(_backdrop, 0);

    // A screen taller than the play area has a strip to spare, into which the list disappears.
    if (const double spare = clip->height - GameVars::SCREEN_Y_KEEP_RATIO; spare > 0) {
        auto& footer = add<NineSlice>();
        theme.dress(footer, "header");
        footer.setSize(clip->width, spare);
        footer.y = clip->height;
        footer.scaleY = -1;
    }

    header.addButton(ui::Header::Side::Left, backText, [this] { onBackButton(); });
    list.style.height = std::max(GameVars::scaled(SETTING_HEIGHT), LEAST_SETTING_HEIGHT);
    list.style.text = theme.textFormat(HAlign::Left);
}

void MenuScreen::setBackdropAlpha(double strength) {
    _backdrop.removeChildren();
    Texture cell = _theme.texture("backdrop_comb");
    if (strength >= 1) {
        // Opaque in one piece, it hides from the renderer all that is behind it.
        _backdrop.add<Quad>(clip->width, clip->height, ZumletMenuTheme::BACKGROUNDCOLOR);
    } else {
        // The colour and the honeycomb over it put together into one tile: one picture to lay over what shows
        // through, where there were two. Without a honeycomb, one tile fills the screen.
        const Texture comb = cell;
        const double width = comb ? comb.width() : clip->width;
        const double height = comb ? comb.height() : clip->height;
        const PixelSize size{truncate(std::ceil(width)), truncate(std::ceil(height))};
        cell = Texture::painted(size, 1, [comb, strength, width, height](DrawList& tile) {
            tile.begin({0, 0, width, height}, 1);
            tile.addRectangle({0, 0, width, height}, {.alpha = strength}, ZumletMenuTheme::BACKGROUNDCOLOR);
            if (comb) tile.addTexture(comb, {});
        });
    }
    for (int row = 0; cell && row * cell.height() < clip->height; ++row) {
        for (int column = 0; column * cell.width() < clip->width; ++column) {
            _backdrop.add<Image>(cell).setPosition(column * cell.width(), row * cell.height());
        }
    }
}

void MenuScreen::useActionRows(double fontSize, double height) {
    list.style.height = GameVars::scaled(height);
    list.style.text.size = GameVars::scaled(fontSize);
    list.style.text.hAlign = HAlign::Centre;
}

void MenuScreen::useBadges() {
    ui::RowStyle& style = list.style;
    style.iconShare = BADGE_SHARE;
    style.iconCentre = BADGE_MARGIN + BADGE_SHARE * style.height / 2;
    style.textLeft = BADGE_MARGIN + style.height;
}

ui::ListRow& MenuScreen::addAction(std::string_view text, std::function<void()> onChoose) {
    ui::ListRow& row = list.addRow(text);
    row.onChoose = std::move(onChoose);
    return row;
}

ui::ListRow& MenuScreen::addSetting(std::string_view text, ui::Control& control) {
    ui::ListRow& row = list.addRow(text);
    row.setAccessory(control);
    return row;
}

void MenuScreen::confineList(double top, double bottom) {
    list.setArea({0, top, clip->width, bottom - top});
}

}  // namespace zumlet
