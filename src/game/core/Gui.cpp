/*
 * Builds the HUD in two steps and then keeps it up to date. The constructor needs no atlas: it
 * prepares the texts, the footer and the layers, whose order of attachment decides what covers
 * what. drawGui fills the top bar once the textures are loaded, placing its parts by the size of
 * the two corner pictures. After that, the setters change the score, lives, energy and timer in
 * place. A full energy bar is handed to the current game state, and further energy updates are
 * ignored until canUpdateEnergyBar is set again.
 */
#include "game/core/Gui.h"

#include <fmt/core.h>

#include "engine/display/Quad.h"
#include "engine/display/RenderTexture.h"
#include "game/core/Assets.h"
#include "game/core/Main.h"
#include "game/core/Menu.h"
#include "game/core/TouchPad.h"
#include "game/data/Language.h"
#include "game/util/CustomVector.h"
#include "game/util/Numbers.h"
#include "game/util/Random.h"

namespace zumlet {
namespace {

constexpr std::string_view CREDIT_LINE = "Zumlet, by Morvane Games";
constexpr Color WHITE = 0xFFFFFF;
constexpr double TEXT_TILT = CustomVector::degreesToRadians(-5);
constexpr double FOOTER_HEIGHT = 30;
constexpr double FOOTER_TEXT_SHARE = 0.55, FOOTER_LIFT = 1.15;  // Of its height.
constexpr Color FOOTER_GREY = 0x999999;

// Places are in sizes of the corner picture that they lie on.
constexpr Point POINTS_LABEL_AT{0.56, 0.46};
constexpr Point SCORE_AT{0.55, 0.2};
constexpr Point PAUSE_AT{0.1, 0.1};
constexpr Point TIMER_FROM_RIGHT{1.6, 0.6};
// The corner picture's width and height divided by this give the bar's distance from the right
// edge and the height of its middle.
constexpr double BAR_INSET_DIVISOR = 2.5;

constexpr double ENERGY_BAR_WIDTH = 257;
constexpr double LIFE_SPACING = 40;
constexpr double LIVES_ROW_LENGTH = 1.3;  // In energy bars.
constexpr double EXTRA_LIFE_RISE = 90, EXTRA_LIFE_SECONDS = 4;

/// The word under the score, with a shadow, flattened into one picture.
Texture pointsLabel() {
    const int size = GameVars::scaledPixels(45);
    auto label = std::make_unique<Container>();
    // Capitals leave the descenders' room empty; sinking them into it keeps them clear of the score.
    const double sink = GameVars::scaled(6);
    const auto write = [&](Color color, double opacity) -> Node& {
        const TextFormat format{.font = Assets::FONT_SIMPLE_NAME,
                                .size = static_cast<double>(size),
                                .color = color,
                                .vAlign = VAlign::Bottom,
                                .fit = TextFit::Shrink};
        auto& text =
            label->add<TextField>(GameVars::scaled(110), size, Main::instance()._languageTexts->POINTS, format);
        text.alpha = opacity;
        return text;
    };
    // The shadow is written first, so that the white word, two pixels further up and left, lies
    // over it.
    write(0x000000, 0.8).setPosition(2, sink + 2);
    write(WHITE, 0.9).y = sink;
    // The picture is as high as the unsunk text box. Unscaled, the box runs from 6 to 51 in a
    // height of 45, so only its lowest strip, the empty room for descenders, is cut off.
    return renderTexture(std::move(label), GameVars::scaled(140), size);
}

std::string difficultyTag() {
    return fmt::format("[{}]", Main::instance().getDifficultyText(GameVars::DIFFICULTY_LEVEL));
}

}  // namespace

Gui::Gui() : maxEnergyBarWidth(GameVars::scaledPixels(ENERGY_BAR_WIDTH)) {
    const double fontSize = GameVars::FONT_SIZE;
    scoreText.format = {.font = Assets::FONT_NAME, .size = fontSize, .color = WHITE, .hAlign = HAlign::Left};
    scoreText.setSize(GameVars::SCREEN_X * 0.5, 1.2 * fontSize);
    setScore(0);
    _timerText.format = {.font = Assets::FONT_NAME, .size = fontSize, .color = WHITE, .vAlign = VAlign::Top};
    _timerText.setSize(5 * fontSize, fontSize);
    _timerText.setText("00:00");

    attach(_topBar);
    attach(_messageBox);
    // The band hides what the top bar or a message would show below the play area. It comes before
    // the footer, whose texts may lie on it.
    if (!GameVars::usedCustomScreenSize) {
        auto& band = add<Quad>(GameVars::SCREEN_X, GameVars::SCREEN_Y - GameVars::SCREEN_Y_KEEP_RATIO, 0x000000);
        band.y = GameVars::SCREEN_Y_KEEP_RATIO;
        band.touchable = false;
    }
    buildFooter();
    attach(_fsHolder);
    attach(touchPadHelperHolder);

    // No atlas with an icon is loaded yet.
    if (!GameVars::hasGPU) showMessage(Main::instance()._languageTexts->WELCOME_NOGPU, DEFAULT_MESSAGE_FRAMES, "");
}

void Gui::buildFooter() {
    const int footerHeight = GameVars::scaledPixels(FOOTER_HEIGHT);
    const double margin = GameVars::SCREEN_FRAME;
    // With a vertical crop the footer stays inside the play area; otherwise it goes to the bottom
    // of the screen, which may be within the black band.
    const double bottom = GameVars::cropType == CropType::V ? GameVars::SCREEN_Y_KEEP_RATIO : GameVars::SCREEN_Y;
    const auto place = [&](TextField& text, double shareOfWidth, HAlign align) {
        // The shares 0.6 and 0.4 fill the width, and each box gives up a margin at both ends. The
        // left one ends a margin before 0.6 of the width and the right one starts a margin after
        // it, so they cannot overlap.
        const double textWidth = GameVars::SCREEN_X * shareOfWidth - 2 * margin;
        text.format = {"Verdana", static_cast<double>(roundHalfUp(FOOTER_TEXT_SHARE * footerHeight)), FOOTER_GREY,
                       align, VAlign::Top};
        text.setSize(textWidth, footerHeight);
        // At a footer height of 30, the text starts 34.5 above the bottom, which leaves 4.5 free
        // under its box.
        text.setPosition(align == HAlign::Left ? margin : GameVars::SCREEN_X - margin - textWidth,
                         bottom - FOOTER_LIFT * footerHeight);
        text.touchable = false;
        attach(text);
    };
    place(_leftFooter, 0.6, HAlign::Left);
    place(_rightFooter, 0.4, HAlign::Right);
    _leftFooter.setText(CREDIT_LINE);
    _rightFooter.setText(fmt::format("v.{}", GameVars::version));
}

void Gui::drawGui() {
    // The life icons double as the mark that the bar is drawn. drawLives makes at least one, so a
    // second call returns here instead of adding everything twice.
    if (!_lifeIcons.empty()) return;
    const Assets& assets = *Main::instance().assets;
    const Rect left = _topBar.add<Image>(assets.getTexture("gui_topLeft")).bounds();
    auto& rightCorner = _topBar.add<Image>(assets.getTexture("gui_topRight"));
    rightCorner.x = GameVars::SCREEN_X - rightCorner.width();
    const Rect right = rightCorner.bounds();

    drawScore(left);
    _timerText.setPosition(GameVars::SCREEN_X - TIMER_FROM_RIGHT.x * right.width, TIMER_FROM_RIGHT.y * right.height);
    _timerText.rotation = TEXT_TILT;
    _topBar.attach(_timerText);
    // Has to come before drawLives, which lines its icons up with the energy animation.
    drawEnergyBar(right);
    drawLives();
    _extraLife.texture = assets.getTexture("extraLife");
    _extraLife.setScale(1.5);
    _extraLife.visible = _extraLife.touchable = false;
    // Covers only the children added so far. The pause button is attached afterwards and so still
    // takes touches; the extra-life picture, also added later, was switched off by itself above.
    for (std::size_t i = 0; i < _topBar.childCount(); ++i) _topBar.childAt(i).touchable = false;

    drawPauseButton(left);
    _topBar.attach(_extraLife);
    if (GameVars::touchPadEnabled) drawTouchHelpers();
}

void Gui::drawScore(const Rect& corner) {
    auto& label = _topBar.add<Image>(pointsLabel());
    label.setPosition(POINTS_LABEL_AT.x * corner.width, POINTS_LABEL_AT.y * corner.height);
    label.rotation = CustomVector::degreesToRadians(-7);
    scoreText.setPosition(truncate(SCORE_AT.x * corner.width), truncate(SCORE_AT.y * corner.height));
    scoreText.rotation = TEXT_TILT;
    _topBar.attach(scoreText);
}

void Gui::drawEnergyBar(const Rect& corner) {
    const Assets& assets = *Main::instance().assets;
    // The frames come first, because the animation's height is used to centre the bar below.
    _energyAnimation.setFrames(assets.getTextures("energy_graphic_"));
    _energyAnimation.fps = 10;
    _energyAnimation.loops = false;
    // At scale 1, with a screen 1000 wide and a corner 250 wide, this is 1000 - 100 - 257 = 643.
    const double barX = GameVars::SCREEN_X - corner.width / BAR_INSET_DIVISOR - maxEnergyBarWidth;
    const double barY = corner.height / BAR_INSET_DIVISOR - _energyAnimation.height() / 2;

    auto& back = _topBar.add<Image>(assets.getTexture("energy_back_"));
    back.setWidth(maxEnergyBarWidth);
    back.setPosition(barX, barY);
    energyBar.texture = assets.getTexture("energy_bar_");
    energyBar.setWidth(0);
    energyBar.setPosition(barX, barY);
    _topBar.attach(energyBar);
    _energyAnimation.setPosition(barX - 1.25 * GameVars::scaledPixels(10), barY - GameVars::scaledPixels(12));
    _topBar.attach(_energyAnimation);
}

void Gui::drawLives() {
    // At least 1, since a very small scale could round the spacing to 0 and the next line divides
    // by it.
    const int spacing = std::max(1, GameVars::scaledPixels(LIFE_SPACING));
    // At scale 1, 257 * 1.3 / 40 is 8.35, cut to 8, and one more makes 9 icons. The added one also
    // keeps the list from being empty, which front() below relies on.
    const int count = truncate(maxEnergyBarWidth * LIVES_ROW_LENGTH / spacing) + 1;
    for (int i = 0; i < count; ++i) {
        const auto frames =
            Main::instance().assets->getTextures(Random::next() < 0.5 ? "playerV_idle_" : "playerH_idle_");
        // A random frame rate, like the random tilt of up to half a radian either way, keeps the
        // icons from moving as one.
        auto& icon = _topBar.add<MovieClip>(frames, truncate(Random::range(16, 25)));
        icon.setPosition(_energyAnimation.x + spacing * i, _energyAnimation.y);
        icon.setScale(0.5);
        icon.rotation = 0.5 - Random::next();
        _lifeIcons.push_back(&icon);
    }
    latestLifeVisible = _lifeIcons.front();
}

void Gui::drawPauseButton(const Rect& corner) {
    Main& game = Main::instance();
    _pauseButton.setTexture(game.assets->getTexture("gui_pause"));
    _pauseButton.setPosition(PAUSE_AT.x * corner.width, PAUSE_AT.y * corner.height);
    _topBar.attach(_pauseButton);
    _pausePressed = _pauseButton.triggered.connect([&game] { game.revealMenu(true); });
    _menuAction = game.runtime.frame.connect([this](double) { pressPauseOnMenuAction(); });
}

/// Keys and gamepads have no pointer, so their menu action stands for a touch on the button.
void Gui::pressPauseOnMenuAction() {
    Main& game = Main::instance();
    if (!game.input.justPressed("menu") || game.menu->isVisible) return;
    // The action works only where a touch could: with the top bar shown and no full-screen picture
    // taking touches over it.
    if (_topBar.visible && !_fsHolder.touchable) game.revealMenu(true);
}

void Gui::drawTouchHelpers() {
    TouchPad& pad = *Main::instance()._touchPad;
    pad.loadTextures(touchPadHelperHolder);
    pad.showHelper(GameVars::touchPadHelper);
    pad.moveWithLeft(GameVars::touchPadMoveWithLeft);
}

void Gui::setScore(int score) {
    scoreText.setText(Numbers::addDots(score));
}

// Counts down along the row: with 3 lives the first three icons show and latestLifeVisible ends on
// the third. With 0 all are hidden and latestLifeVisible stays on the icon it had. Lives beyond
// the number of icons are not shown, and before drawGui there is no icon to change.
void Gui::setLives(int lives) {
    for (MovieClip* const icon : _lifeIcons) {
        icon->visible = lives > 0;
        if (!icon->visible) continue;
        latestLifeVisible = icon;
        --lives;
    }
}

void Gui::displayExtraLife(double atX, double atY) {
    _extraLife.setPosition(atX - _extraLife.width() / 2, atY);
    // Set anew each time, because the fade of an earlier extra life ends at 0.
    _extraLife.alpha = 0.9;
    _extraLife.visible = true;
    _tweens.seconds(EXTRA_LIFE_SECONDS)
        .to(_extraLife.y, atY - GameVars::scaledPixels(EXTRA_LIFE_RISE))
        .to(_extraLife.alpha, 0);
}

void Gui::updateEnergyBar(double level) {
    if (!canUpdateEnergyBar) return;
    if (level < 1) {
        // A level of 0.25 makes a bar of 257 pixels 64.25 wide.
        energyBar.setWidth(maxEnergyBarWidth * level);
        _energyAnimation.restart();
        return;
    }
    // Cleared before the stage is told, so an update that comes back from these calls returns at
    // once. The bar keeps its last width here; emptying it is left to the stage.
    canUpdateEnergyBar = false;
    // Needs a current state. One that does not override the two calls ignores them.
    GameState& stage = *Main::instance().gameState();
    stage.startEmptyingEnergyBar();
    stage.playerEnergyGetReady();
}

void Gui::updateTimerText(int seconds) {
    // 125 seconds give "2:05". The minutes start again after 59, so 3600 gives "0:00".
    _timerText.setText(fmt::format("{}:{:02}", seconds / 60 % 60, seconds % 60));
}

// Both footer texts stay visible but dimmed: the difficulty takes the place of the version and the
// best score that of the credit line. updateVer undoes this, opacity included.
void Gui::hideVer() {
    _rightFooter.setText(difficultyTag());
    _leftFooter.setText("HI-SCORE: " + Numbers::addDots(GameVars::hiScorePoints));
    _leftFooter.alpha = _rightFooter.alpha = 0.7;
}

void Gui::updateVer() {
    // Only a build for a store has a store's code to show.
    const std::string market = GameVars::MARKET_ID.empty() ? "" : fmt::format("  [{}]", GameVars::MARKET_ID);
    // With a GPU, HD allowed and neither appendix nor market, this gives "v.", the simple version,
    // two spaces and the difficulty in brackets. The other parts bring their own spacing, so a
    // missing one leaves no gap.
    _rightFooter.setText(fmt::format("{}{}v.{}{}{}{}  {}", GameVars::hasGPU ? "" : "(SW)",
                                     GameVars::allowHD ? "" : "(low) ", GameVars::versionSimple,
                                     GameVars::versionAppendix.empty() ? "" : " ", GameVars::versionAppendix, market,
                                     difficultyTag()));
    _rightFooter.alpha = 0.8;
    _leftFooter.setText(CREDIT_LINE);
    _leftFooter.alpha = 1;
}

}  // namespace zumlet
