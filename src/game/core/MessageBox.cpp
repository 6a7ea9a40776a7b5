/*
 * Builds a message band and moves it in and out of view. `show` fills the band, starts it above
 * the top edge and may set a timer that ends in `hide`; `hide` slides it back up and empties it
 * when the slide is done. Both cancel the running slide first, so that two never pull at the same
 * position.
 */
#include "game/core/MessageBox.h"

#include "engine/display/Quad.h"
#include "game/core/Assets.h"
#include "game/core/Main.h"
#include "game/data/Language.h"

namespace zumlet {
namespace {

constexpr double ICON_SIZE = 130;
constexpr double SLIDE_IN_SECONDS = 1.5;
constexpr double SLIDE_OUT_SECONDS = 1;
constexpr double RESTING_BOTTOM = 0.48;  // Of the play area's height.

}  // namespace

MessageBox::MessageBox() : _boxHeight(GameVars::scaledPixels(140)) {
    const int sideMargin = 2 * GameVars::SCREEN_FRAME;  // Already in this screen's pixels.
    const int boxWidth = GameVars::SCREEN_X - 2 * sideMargin;
    const double iconSize = GameVars::scaled(ICON_SIZE);
    add<Quad>(boxWidth, _boxHeight, 0xFFFFFF).alpha = 0.6;

    _text.format = {
        .font = Assets::FONT_SIMPLE_NAME, .size = 0.8 * GameVars::FONT_SIZE, .color = 0x222222, .fit = TextFit::Shrink};
    _text.setSize(boxWidth - iconSize, _boxHeight);
    _text.x = iconSize;
    _text.alpha = 0.95;
    attach(_text);
    _icon.y = (_boxHeight - iconSize) / 2;
    attach(_icon);

    touchable = false;
    alpha = 0;
    setPosition(sideMargin, GameVars::SCREEN_Y_KEEP_RATIO);
}

void MessageBox::show(std::string_view newText, int timeFrames, std::string_view icon) {
    const Main& game = Main::instance();
    // The text stays set until the slide in `hide` is complete, so the erase warning turns new
    // messages away even while it is leaving.
    if (newText.empty() || text() == game._languageTexts->RESUME_GAME_ERASE) return;
    visible = true;
    _text.setText(newText);
    if (!icon.empty()) {
        _icon.texture = game.assets->getTexture(icon);
        _icon.setWidth(GameVars::scaled(ICON_SIZE));
        _icon.setHeight(GameVars::scaled(ICON_SIZE));
    }

    y = -_boxHeight;
    _slide.cancelAll();
    // The target places the bottom edge: for an area 800 high and a box of 140, y ends at 384 -
    // 140 = 244.
    _slide.seconds(SLIDE_IN_SECONDS).to(y, RESTING_BOTTOM * GameVars::SCREEN_Y_KEEP_RATIO - _boxHeight).to(alpha, 1);
    // Otherwise the last message's timer could close this one early. With `timeFrames` at 0 or
    // below no new timer starts.
    _hideDelay.cancelExecution();
    if (timeFrames > 0) _hideDelay.executeIn([this] { hide(); }, GameVars::runningFrames(timeFrames));
}

void MessageBox::hide() {
    _slide.cancelAll();
    _slide.seconds(SLIDE_OUT_SECONDS).to(y, -_boxHeight).to(alpha, 0).onComplete([this] {
        _text.setText({});
        _icon.texture = {};
        visible = false;
    });
}

}  // namespace zumlet
