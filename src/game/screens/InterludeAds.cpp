/*
 * Puts an advert between the end of the tally and the next stage. A press after the tally reaches
 * `onContinue`, which leaves at once if no advert is due; otherwise it clears the tally, draws the
 * waiting screen and requests one. The advert's arrival, a refusal or a timeout then shows the
 * button and, at once or after its slide, lets a press lead on.
 */
#include "game/screens/InterludeAds.h"

#include "engine/display/MovieClip.h"
#include "game/core/Assets.h"
#include "game/core/Gui.h"
#include "game/core/Main.h"
#include "game/core/TouchPad.h"
#include "game/data/Language.h"
#include "game/util/Random.h"

namespace zumlet {
namespace {

constexpr int AD_PATIENCE_SECONDS = 8;
constexpr double AD_POSITION = 60;
constexpr double BUTTON_Y = 550;
constexpr double STAR_EXIT = 100;
constexpr double BUTTON_SHOWN_SHARE = 0.9;  // The rest of it stays off the screen.
constexpr double BEE_FPS = 18, BEE_SCALE = 1.75;

Main& game() {
    return Main::instance();
}

double restingX(const Button& button) {
    // A button 200 wide on a screen 960 wide rests at 960 - 180 = 780, with its last 20 past the
    // edge.
    return truncate(GameVars::SCREEN_X - BUTTON_SHOWN_SHARE * button.width());
}

}  // namespace

InterludeAds::InterludeAds(GameVars& _gameVars) : Interlude(_gameVars), _hasToDisplayAd(game().checkDisplayAd()) {
    _adSkipButton.visible = false;
}

void InterludeAds::onContinue() {
    // `allowPress` clears this flag, so a later press leaves here instead of requesting a second
    // advert.
    if (!_hasToDisplayAd) {
        leave();
        return;
    }
    clearTally();
    drawAdScreen();
    requestAd();
}

void InterludeAds::clearTally() {
    _scoreText.visible = _bonusText.visible = _onwardKey->visible = false;
    _tweens.frames(GameVars::runningFrames(60))
        .to(_starImg1.x, -GameVars::scaled(STAR_EXIT))
        .to(_starImg2.x, GameVars::SCREEN_X + GameVars::scaled(STAR_EXIT));
    _tweens.frames(GameVars::runningFrames(30)).to(_stageClearedImg.alpha, 0);
}

void InterludeAds::drawAdScreen() {
    game()._touchPad->setWidth(0);
    add<MovieClip>(game().assets->getTextures("playerH_move_"), BEE_FPS).setScale(BEE_SCALE);

    _adSkipButton.setTexture(game().assets->getTexture("ad_Skip_button_right"));
    _adSkipButton.setPosition(restingX(_adSkipButton), GameVars::scaledPixels(BUTTON_Y));
    labelSkipButton(" " + game()._languageTexts->CONTINUE_GAME, 54);
    _skipPressed = _adSkipButton.triggered.connect([this] { onSkipButton(); });
    attach(_adSkipButton);
}

void InterludeAds::requestAd() {
    // An advert that is at hand is presented before `showAd` returns, so the waiting starts first.
    _adAdded = game().adPresented.connect([this] { onAdAdded(); });
    _fallback.executeInSeconds([this] { onNoAd(); }, AD_PATIENCE_SECONDS);
    _canDisplayAd = game().showAd(GameVars::scaledPixels(AD_POSITION), GameVars::scaledPixels(AD_POSITION));
    if (_canDisplayAd) return;
    // Left running, the timer would call `onNoAd` again 8 seconds later, with a second message and
    // another slide.
    _fallback.cancelExecution();
    onNoAd();
}

void InterludeAds::onAdAdded() {
    _fallback.cancelExecution();
    _adSkipButton.visible = true;
    allowPress();
}

void InterludeAds::onNoAd() {
    game().GUI->showMessage(game()._languageTexts->NO_ADS_AVAILABLE);
    labelSkipButton(game()._languageTexts->CONTINUE_GAME, 45);
    _adSkipButton.visible = true;
    // It starts just past the right edge. The slide takes 5 seconds after a delay of 3 to 7, so a
    // press counts only some 8 to 12 seconds from here.
    _adSkipButton.x = GameVars::SCREEN_X;
    // A player with only a gamepad cannot touch the button, so once it is in place a press leads on as well.
    _buttonTweens.seconds(5, Random::range(3, 7)).to(_adSkipButton.x, restingX(_adSkipButton)).onComplete([this] {
        allowPress();
    });
}

void InterludeAds::onSkipButton() {
    // This is also true for an advert that was accepted but did not arrive in time, so `removeAd`
    // is called then too.
    if (_canDisplayAd) game().removeAd();
    leave();
}

void InterludeAds::allowPress() {
    _readyForNextLevel = true;
    _hasToDisplayAd = false;
}

void InterludeAds::labelSkipButton(std::string_view text, double designSize) {
    TextField& label = _adSkipButton.label();
    label.format.font = Assets::FONT_SIMPLE_NAME;
    label.format.size = GameVars::scaledPixels(designSize);
    label.format.color = 0xFFFFFF;
    label.format.hAlign = HAlign::Left;
    label.setText(text);
}

}  // namespace zumlet
