/*
 * Lays out the title screen and animates its entrance. The constructor puts the sliding buttons
 * outside the screen and makes the fading parts transparent, then `initButtons` starts the moves
 * to their resting places. Labels and hints are therefore placed by the resting positions from
 * `playBtnX` and `optionsBtnX`, not by where those buttons are at the time. Two signals tell the
 * owner when the play and sign-in buttons have arrived.
 */
#include "game/screens/TitleHolder.h"

#include <cmath>

#include "game/core/Assets.h"
#include "game/core/KeyHints.h"
#include "game/core/Main.h"
#include "game/data/Language.h"

namespace zumlet {
namespace {

constexpr double SPLASH_SPIN = -0.01;  // radians a frame at 60 a second
constexpr double SPLASH_SCALE = 1.25;
constexpr double SPLASH_STRENGTH = 0.25;  // Laid over the meadow so, with the Screen blend.
constexpr double ONE_TURN = 6.28;
constexpr double BOTTOM_ROW_Y = 590;
constexpr double CONTINUE_Y = 430;
constexpr double BUTTON_TIP = 26;
constexpr double SIDE_BUTTON_GAP = 20;
constexpr double KEY_LIFT = 16;
constexpr double KEY_INSET = 50;
constexpr Point LEGEND{640, 66};  // Where the sign-in button hangs, when it is offered.
constexpr int GAMES_BEFORE_PROMOTION = 7;
constexpr Color WHITE = 0xFFFFFF;
constexpr Color BLACK = 0x000000;
constexpr Color DARK_RED = 0x991111;

constexpr auto scaled = GameVars::scaled;

constexpr double TITLE_START_Y = 140, TITLE_Y = 150;
constexpr double SIDE_BUTTONS_Y = 50;
constexpr double SIGN_IN_START_Y = -350, SIGN_IN_Y = -10, SIGN_IN_HIDDEN_Y = -141;
/// How much of a picture at the right edge is on the screen.
constexpr double PLAY_SHOWN_SHARE = 0.98, SIDE_SHOWN_SHARE = 0.9;

Texture picture(std::string_view name) {
    return Main::instance().assets->getTexture(name);
}

// Asked once for the key legend and once for the button that takes its place. Both must get the
// same answer, or the two would show together or neither would.
bool offersSignIn() {
    return GameVars::canHaveGameServices && !GameVars::gamesServicesLoggedIn && GameVars::CONNECTED_TO_INTERNET;
}

void setLabel(Button& button, std::string_view text, double size, HAlign align, Color color = WHITE) {
    button.label().format = {Assets::FONT_SIMPLE_NAME, size, color, align, VAlign::Centre, TextFit::Shrink};
    button.label().setText(text);
}

/// Keeps the text clear of the button's pointed ends.
void insetLabel(Button& button, double left, double right) {
    // With a width of 300, a left inset of 0 and a right one of 39, the label is 261 wide and
    // starts at the button's edge.
    button.label().x = left;
    button.label().setSize(button.width() - left - right, button.height());
}

}  // namespace

SunRays::SunRays(const Texture& picture, double scale, double strength) {
    // Rounded up so that the enlarged picture is not cut: a width of 301 at 1.25 is 376.25 and
    // gets 377 pixels.
    const PixelSize size{truncate(std::ceil(picture.width() * scale)), truncate(std::ceil(picture.height() * scale))};
    // The painting runs later, when the picture is first drawn, so the lambda holds copies of all
    // it needs. References to the parameters would be dangling by then.
    const Texture painted = Texture::painted(size, 1, [picture, scale, strength, size](DrawList& list) {
        list.begin({0, 0, static_cast<double>(size.width), static_cast<double>(size.height)}, 1);
        list.addTexture(picture, {.transform = {.a = scale, .d = scale}, .alpha = strength});
    });
    // A painted picture is always smoothed, but a piece of it as large as itself only where it is asked to be.
    _shown.texture =
        painted.region({.area = {0, 0, static_cast<double>(size.width), static_cast<double>(size.height)}});
    // With its pivot in the centre, the picture turns about this node's origin.
    _shown.centrePivot();
    attach(_shown);
}

Texture SunRays::blankPixel() const {
    return _shown.texture.region({.area = {0, 0, 1, 1}});
}

void SunRays::drawContent(DrawList& list, const DrawState& state) const {
    constexpr double SAME_SIZE = 1e-3;
    // The length of (a, b) is the scale whatever the rotation: turned by 30 degrees, 0.866 and 0.5
    // still give 1, so the picture is drawn unsmoothed. The small tolerance absorbs rounding in
    // the sines and cosines.
    const Transform& shown = state.transform;
    DrawState drawn = state;
    // Enlarged or shrunk it is smoothed, as the picture it was painted from always is.
    drawn.smooth = std::abs(std::hypot(shown.a, shown.b) - 1) > SAME_SIZE;
    Container::drawContent(list, drawn);
}

TitleHolder::TitleHolder()
    : GameObject("holder"),
      bgSplash(picture("title_bg"), SPLASH_SCALE, SPLASH_STRENGTH),
      title(picture("title")),
      logoBtn(picture("logoMG")),
      continueBtn(picture("continue_btn")),
      playBtn(picture("start_btn")),
      difficultyBtn(picture("white_btn")),
      optionsBtn(picture("options_btn")),
      shareBtn(picture("share_btn")),
      rateBtn(picture("rate_btn")),
      pellixBtn(picture("pellix_attack")),
      googleServicesBtn(picture("googleServices_button")) {
    touchable = true;
    setGroup(GameVars::PLAYER_BG_DEPTH);
    for (Node* node : std::initializer_list<Node*>{&bgSplash, &title, &logoBtn, &continueBtn, &playBtn, &difficultyBtn,
                                                   &optionsBtn, &shareBtn, &rateBtn, &pellixBtn, &googleServicesBtn}) {
        attach(*node);
    }
    // The order of these calls matters. `drawContinueInfo` places its plate by `continueBtn.y`,
    // and the hints read the buttons' positions and `_hasSavedGame`, so the buttons and the saved
    // game come first.
    drawTitle();
    drawGameButtons();
    drawSideButtons();
    drawSignIn();
    if (const std::optional<SavedGame> saved = Main::instance().loadSavedGame()) {
        _hasSavedGame = true;
        drawContinueInfo(*saved);
    }
    GameVars::isOUYA ? drawConsoleHints() : drawKeyHints();
}

void TitleHolder::drawTitle() {
    const double middle = GameVars::SCREEN_X / 2.0;
    bgSplash.setPosition(middle, GameVars::SCREEN_Y_KEEP_RATIO / 2);
    bgSplash.alpha = 0;
    bgSplash.blendMode = BlendMode::Screen;
    // At 60 frames a second this is 0.6 radians a second, a full turn in about ten and a half
    // seconds, against the sense of positive angles.
    _spin =
        Runtime::current().frame.connect([this](double) { bgSplash.rotation += GameVars::stepEachFrame(SPLASH_SPIN); });
    _tweens.frames(GameVars::runningFrames(120), GameVars::runningFrames(20)).to(bgSplash.alpha, 1);
    // Their picture is painted in the first frame that draws any of it. A blank pixel of it, shown for a frame or two
    // between the logo's arrival and theirs, has that done in a frame with little else to do.
    _raysPainter.texture = bgSplash.blankPixel();
    _raysPainter.alpha = 0;
    _raysPainter.touchable = false;
    attach(_raysPainter);
    // The pixel shows from 14 to 16, after the title starts at 10 and before the sunburst begins
    // to fade in at 20. Moved past 20, it would no longer have the painting done ahead of time.
    _tweens.frames(1, GameVars::runningFrames(14)).to(_raysPainter.alpha, 1);
    _tweens.frames(1, GameVars::runningFrames(16)).to(_raysPainter.alpha, 0);

    // Taken before the title is scaled down to a tenth. The pivot is in the centre while the
    // constants give the top edge, so half the height is added: a title 200 high starts at 240 and
    // ends at 250, at a screen scale of 1.
    const double halfHeight = title.height() / 2;
    title.centrePivot();
    title.setScale(0.1);
    title.setPosition(middle, scaled(TITLE_START_Y) + halfHeight);
    title.alpha = 0;
    _tweens.frames(GameVars::runningFrames(100), GameVars::runningFrames(10))
        .to(title.rotation, ONE_TURN)
        .to(title.alpha, 1)
        .to(title.scaleX, 1)
        .to(title.scaleY, 1)
        .to(title.y, scaled(TITLE_Y) + halfHeight);

    logoBtn.setPosition(scaled(30), scaled(30));
    logoBtn.alpha = 0;
    _tweens.seconds(4, 2).to(logoBtn.alpha, 1);
}

void TitleHolder::drawGameButtons() {
    const Language& texts = *Main::instance()._languageTexts;
    const int size = buttonFontSize();
    setLabel(playBtn, texts.NEW_GAME, size, HAlign::Left);
    playBtn.setPosition(GameVars::SCREEN_X, scaled(BOTTOM_ROW_Y));
    setLabel(continueBtn, texts.CONTINUE_GAME, size, HAlign::Left);
    continueBtn.setPosition(GameVars::SCREEN_X, scaled(CONTINUE_Y));
    setLabel(optionsBtn, texts.OPTIONS, size, HAlign::Right);
    optionsBtn.setPosition(-optionsBtn.width(), scaled(BOTTOM_ROW_Y));

    setLabel(difficultyBtn, {}, size * 0.9, HAlign::Centre, DARK_RED);
    // This button does not slide but only fades in, so this is its final place. It is centred on
    // the play button's height, which is why `playBtn` must have been positioned already.
    difficultyBtn.setPosition(GameVars::SCREEN_X - GameVars::SCREEN_FRAME / 2.0 - difficultyBtn.width(),
                              playBtn.y + (playBtn.height() - difficultyBtn.height()) / 2);

    const double tip = scaled(BUTTON_TIP);
    insetLabel(optionsBtn, 0, 1.5 * tip);
    insetLabel(difficultyBtn, tip, tip);
    // The play button runs on beneath the difficulty button, and its label has to stop short of
    // that. Say it is 400 wide and rests at 568, with the difficulty button at 750 and a tip of
    // 26: the inset is 968 - 750 + 13 = 231, which leaves a label of 169 that ends at 737, 13
    // before the other button.
    insetLabel(playBtn, 0, playBtnX() + playBtn.width() - difficultyBtn.x + tip / 2);
}

void TitleHolder::drawSideButtons() {
    // All three get a place, even those that `initButtons` may leave off the screen. The share
    // button, which always slides in, is on top, so the others leave no gap above it.
    double top = scaled(SIDE_BUTTONS_Y);
    for (Button* button : {&shareBtn, &rateBtn, &pellixBtn}) {
        button->setPosition(GameVars::SCREEN_X, top);
        top += button->height() + scaled(SIDE_BUTTON_GAP);
    }
}

void TitleHolder::drawSignIn() {
    Button& button = googleServicesBtn;
    setLabel(button, Main::instance()._languageTexts->SIGN_IN_GOOGLE_BUTTON, buttonFontSize() * 0.55, HAlign::Left,
             BLACK);
    // `setLabel` centres text vertically and sets no box; this label is held to the top left, in
    // the first 70% of the width. The rest is where the bees gather.
    button.label().format.vAlign = VAlign::Top;
    button.label().setPosition(0, scaled(10));
    button.label().setSize(0.7 * button.width(), scaled(120));
    button.setPosition((GameVars::SCREEN_X - button.width()) / 2, scaled(SIGN_IN_START_Y));
}

void TitleHolder::drawContinueInfo(const SavedGame& saved) {
    const Main& game = Main::instance();
    continueInfoImage.texture = picture("white_btn");
    continueInfoImage.scaleX = 1.4;
    // The stretch has to be set first, because the position depends on the stretched width.
    continueInfoImage.setPosition(GameVars::SCREEN_X - SIDE_SHOWN_SHARE * continueInfoImage.width(),
                                  continueBtn.y + scaled(10));

    const Rect plate = continueInfoImage.bounds();
    const std::string stage = game._languageTexts->stageTitle(saved.SAVED_LEVEL);
    continueInfoText.format = {Assets::FONT_SIMPLE_NAME, scaled(42),     BLACK,
                               HAlign::Centre,           VAlign::Centre, TextFit::Shrink};
    // Only the part before the first colon is kept: "Stage 3: Meadow" becomes "Stage 3". If there
    // is no colon, `find` returns `npos` and `substr` keeps the whole title.
    continueInfoText.setText(stage.substr(0, stage.find(':')) + ": " + game.getDifficultyText(saved.SAVED_DIFFICULTY));
    // The text box leaves 12% free on the left and right and 25% above and below, so it sits in
    // the middle of the plate.
    continueInfoText.setSize(0.76 * plate.width, 0.5 * plate.height);
    continueInfoText.setPosition(plate.x + 0.12 * plate.width, plate.y + 0.25 * plate.height);

    for (Node* part : std::initializer_list<Node*>{&continueInfoImage, &continueInfoText}) {
        part->touchable = false;
        part->alpha = 0;
        attach(*part);
    }
}

void TitleHolder::drawConsoleHints() {
    Image& difficulty = addHint("ouya_a", 3);
    difficulty.setPosition(difficultyBtn.x, difficultyBtn.y);
    // Replaces the inset set in `drawGameButtons`, to make room for the hint at the button's left
    // end.
    insetLabel(difficultyBtn, difficulty.width() + scaled(BUTTON_TIP) / 4, scaled(BUTTON_TIP));
    Image& play = addHint("ouya_o", 3);
    // The hint is centred on the top left corner of the play button at rest, half of it outside on
    // either side.
    play.setPosition(playBtnX() - play.width() / 2, playBtn.y - play.height() / 2);
    if (_hasSavedGame) addHint("ouya_y", 4).setPosition(play.x, continueBtn.y);
    Image& options = addHint("ouya_start_u", 3);
    options.setPosition(optionsBtnX() + optionsBtn.width() - options.width() / 2, optionsBtn.y - options.height() / 2);
}

Image& TitleHolder::addHint(std::string_view texture, double delay) {
    auto& hint = add<Image>(picture(texture));
    hint.setScale(0.5);
    hint.touchable = false;
    fadeIn(hint, delay);
    return hint;
}

void TitleHolder::drawKeyHints() {
    // Hints stand still and fade in where the buttons will come to rest, so `middle` must be
    // worked out from a resting position.
    const auto addAbove = [this](const Button& button, double middle, std::string_view key, double delay) {
        fadeIn(KeyHints::add(*this, key, {middle, button.y - scaled(KEY_LIFT)}), delay);
    };
    addAbove(optionsBtn, scaled(KEY_INSET), "key_menu", 3);
    addAbove(playBtn, playBtnX() + scaled(KEY_INSET), "key_shoot", 3);
    addAbove(playBtn, difficultyBtn.x + scaled(KEY_INSET), "key_bomb", 3);
    if (_hasSavedGame) addAbove(continueBtn, GameVars::SCREEN_X - scaled(2 * KEY_INSET), "key_continue", 4);
    if (!offersSignIn()) fadeIn(KeyHints::add(*this, "key_legend", {scaled(LEGEND.x), scaled(LEGEND.y)}), 2);
}

void TitleHolder::fadeIn(Node& node, double delay) {
    // Set at once rather than by the tween, so that the node is hidden during the delay as well.
    node.alpha = 0;
    _tweens.seconds(1, delay).to(node.alpha, 1);
}

void TitleHolder::initButtons() {
    _tweens.seconds(1.5, 2.5).to(optionsBtn.x, optionsBtnX());
    // The play button arrives after 2.5 + 1.5 = 4 seconds, and its signal is sent only then.
    _tweens.seconds(1.5, 2.5).to(playBtn.x, playBtnX()).onComplete([this] { playBtnArrived.emit(); });
    if (_hasSavedGame) {
        // It stops at the play button's resting x, so the two line up on the left. It arrives
        // after 5 seconds, just as the saved game's plate starts to fade in.
        _tweens.seconds(2, 3).to(continueBtn.x, playBtnX());
        _tweens.seconds(1, 5).to(continueInfoImage.alpha, 0.8).to(continueInfoText.alpha, 0.8);
    }
    fadeIn(difficultyBtn, 3);

    // The share button's width decides the resting x of all three side buttons, so their left
    // edges line up.
    const int sideX = truncate(GameVars::SCREEN_X - SIDE_SHOWN_SHARE * shareBtn.width());
    _tweens.seconds(1, 2).to(shareBtn.x, sideX);
    // With a limit of 7, these two first appear when the run count is 8.
    if (GameVars::gameRunCount > GAMES_BEFORE_PROMOTION && !GameVars::isOUYA) {
        _tweens.seconds(1, 2.2).to(rateBtn.x, sideX);
        _tweens.seconds(1, 2.6).to(pellixBtn.x, sideX);
    }
    if (offersSignIn()) {
        _tweens.seconds(1, 4).to(googleServicesBtn.y, scaled(SIGN_IN_Y)).onComplete([this] {
            signInBtnArrived.emit();
        });
    }
}

void TitleHolder::hideSignIn() {
    _tweens.seconds(2).to(googleServicesBtn.y, scaled(SIGN_IN_HIDDEN_Y));
}

double TitleHolder::playBtnX() const {
    return truncate(GameVars::SCREEN_X - PLAY_SHOWN_SHARE * playBtn.width());
}

double TitleHolder::optionsBtnX() const {
    // A button 300 wide rests at -15, with its left end just off the screen.
    return truncate(-0.05 * optionsBtn.width());
}

int TitleHolder::buttonFontSize() const {
    return truncate(playBtn.height() * 0.9);
}

}  // namespace zumlet
