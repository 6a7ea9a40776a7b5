/*
 * Runs the closing scene: initialize() sets up one of two endings, and update() then moves the
 * roll until it has left the screen and ends the game. Both endings share the bee, the roll and
 * bgImage, which holds the sunrise in one and the title in the other. The roll has to be filled
 * before it is measured, since that height decides when the scene is over. Pace is set again on
 * each update, from whether the player is holding fire or touching the pad.
 */
#include "game/screens/EndGame.h"

#include "game/core/Assets.h"
#include "game/core/GoogleAnalytics.h"
#include "game/core/Gui.h"
#include "game/core/Main.h"
#include "game/core/MusicPlayer.h"
#include "game/core/TouchPad.h"
#include "game/data/Language.h"
#include "game/screens/Credits.h"
#include "game/stage/BackgroundSystem.h"
#include "game/stage/EventSystem.h"
#include "game/util/Decimals.h"

namespace zumlet {
namespace {

/// Steps per frame at 60 a second, in design pixels where they move something.
constexpr double scrollSpeedBase = 1;
constexpr double saturationDiffBase = -0.000035;
constexpr double WOBBLE_STEP = 0.05;
constexpr double CLOUD_STEP = 0.05;

constexpr double HURRIED_PACE = 5;
constexpr double WOBBLE_HEIGHT = 20;
constexpr double BEE_Y = 291;
constexpr double BEE_FPS = 25;

constexpr Point TITLE_ASIDE{800, 70};
constexpr double TITLE_ASIDE_SCALE = 0.5;
constexpr double BEE_ASIDE_X = 960;
constexpr int ASIDE_DELAY_FRAMES = 60;
constexpr int ASIDE_FRAMES = 150;

constexpr Color WHITE = 0xFFFFFF;
constexpr Color YELLOW = 0xFFFF00;
constexpr std::string_view FROG_HINT = "\n\n\nJUST ONE MORE THING: KILL THAT FROG!\n";

Main& game() {
    return Main::instance();
}

std::string farewell() {
    return Credits::getGoodbyeText() + "\n" + Credits::getThanksForPlaying();
}

}  // namespace

// The easiest level gets the short ending even when the full one is asked for.
EndGame::EndGame(bool fullEnding) : _fullEnding(fullEnding && GameVars::DIFFICULTY_LEVEL != GameVars::LEVEL_EASY) {
    // Both speeds are nought until a pace is set, and the first update moves the roll before it
    // sets one.
    setPace(1);
    game().GUI->show(false);
    // The last interlude has counted them, and the closing game over would count them again.
    game().gameVars.gameStats.currentStageKills.fill(0);
}

void EndGame::initialize() {
    _fullEnding ? initFullEnding() : initShortEnding();
    // Attached after everything the ending has put up, so that the text lies over it.
    attach(textsHolder);
    // Measured once, with every block in place; a block added later would not be counted and the
    // roll would end too soon.
    textsHolderH = textsHolder.height();
    initFunctionality();
}

void EndGame::initFullEnding() {
    game().musicPlayer->playSong("gameEnd");
    bgImage.texture = game().assets->getTexture("sunriseBG");
    attach(bgImage);
    cloudImage.texture = game().assets->getTexture("sunriseCloud_");
    cloudImage.setPosition(GameVars::scaled(618), GameVars::scaled(145));
    attach(cloudImage);
    drawBee("sunriseBee_", 800);
    // The result of addNewDifficulty() decides whether the roll announces a new level.
    writeFullRoll(game().addNewDifficulty());
    game().analytics->pageView("GAME_FINISH_FULL");
}

void EndGame::initShortEnding() {
    game().musicPlayer->playSong("tune6");
    auto& bg = spawn<BackgroundSystem>(*this, GameVars::END_EASY_GAME_LEVEL);
    spawn<EventSystem>(GameVars::END_EASY_GAME_LEVEL, bg).updatesOnly(true);
    game().analytics->pageView("GAME_FINISH_EASY");

    // Stretched over the whole screen, between the forest behind and the title, bee and text added
    // after it.
    auto& shade = add<Image>(game().assets->getTexture("roll_shade"));
    shade.setWidth(GameVars::SCREEN_X);
    shade.setHeight(GameVars::SCREEN_Y);
    bgImage.texture = game().assets->getTexture("title");
    bgImage.alpha = 0.9;
    bgImage.setPosition((GameVars::SCREEN_X - bgImage.width()) / 2, GameVars::scaled(150));
    attach(bgImage);
    drawBee("playerH_move_", 200);
    makeWayForRoll();
    writeShortRoll();
}

/// The title and the bee would lie under the text, so they move aside as it rises.
void EndGame::makeWayForRoll() {
    // At 60 frames a second the move waits one second and then takes two and a half.
    _tweens.frames(GameVars::runningFrames(ASIDE_FRAMES), GameVars::runningFrames(ASIDE_DELAY_FRAMES))
        .to(bgImage.x, GameVars::scaled(TITLE_ASIDE.x))
        .to(bgImage.y, GameVars::scaled(TITLE_ASIDE.y))
        .to(bgImage.scaleX, TITLE_ASIDE_SCALE)
        .to(bgImage.scaleY, TITLE_ASIDE_SCALE)
        .to(beeImage.x, GameVars::scaled(BEE_ASIDE_X))
        .ease(Ease::OutCubic);
}

void EndGame::drawBee(std::string_view prefix, double designX) {
    beeImage.setFrames(game().assets->getTextures(prefix));
    beeImage.fps = BEE_FPS;
    beeImage.play();
    // Kept as the middle of the wobble: move() works out the height from it afresh each frame, so
    // the bee does not drift.
    beeImagePosY = GameVars::scaled(BEE_Y);
    beeImage.setPosition(GameVars::scaled(designX), beeImagePosY);
    attach(beeImage);
}

void EndGame::writeFullRoll(bool newLevelAdded) {
    const bool beatMadness = GameVars::DIFFICULTY_LEVEL == GameVars::LEVEL_RIDICULOUS;
    textsHolder.addBlock(Credits::getCongratulationsText(), beatMadness ? YELLOW : WHITE);
    textsHolder.addBlock(Credits::getCredits());
    textsHolder.addBlock(Credits::getThanks());
    textsHolder.addBlock(Credits::getUsedTech());
    if (newLevelAdded) textsHolder.addBlock(Credits::getExtraText(), YELLOW);
    // Without the secret levels, a hint takes the place of the goodbye and the thanks for playing.
    textsHolder.addBlock(game().gameVars.gameStats.secretLevelEnabled ? farewell() : std::string(FROG_HINT));
}

void EndGame::writeShortRoll() {
    textsHolder.addBlock(game()._languageTexts->EASY_MODE_END, YELLOW);
    textsHolder.addBlock(Credits::getCredits());
    textsHolder.addBlock(farewell());
}

void EndGame::initFunctionality() {
    // An advert may have left the touch pad without a width. Without a touch screen it stays at none: only the title
    // screen of a touch screen gives it back, and until then it would take every click.
    if (GameVars::touchPadEnabled) {
        game()._touchPad->setWidth(GameVars::SCREEN_X);
        game()._touchPad->setHeight(GameVars::SCREEN_Y_KEEP_RATIO);
    }
    game().GUI->hideMessage();
}

void EndGame::update(double seconds) {
    if (!_updateable) return;
    GameState::update(seconds);
    move();
    fadeColour();
    // Set after the move, so a press or a release changes the speed from the next frame on.
    setPace(isHurried() ? HURRIED_PACE : 1);
    // The roll starts at nought with its text one play area further down, so it has to rise by
    // that and its own height before the last line is gone. With a play area of 720 and a roll of
    // 3000, that is past -3720.
    if (textsHolder.y < -(textsHolderH + GameVars::SCREEN_Y_KEEP_RATIO)) {
        textsHolder.visible = false;
        // Cleared before the call, so that later updates return at once and the game is ended only
        // once.
        _updateable = false;
        game().gameOver();
    }
}

void EndGame::move() {
    _wobbleCounter += GameVars::stepEachFrame(WOBBLE_STEP);
    // The bee swings up to 20 design pixels either way. A full swing takes 2 pi / 0.05, about 126
    // frames or two seconds.
    beeImage.y = beeImagePosY + std::sin(_wobbleCounter) * GameVars::scaled(WOBBLE_HEIGHT);
    // In the short ending the cloud is never attached, so moving it shows nothing.
    cloudImage.x -= GameVars::perFrame(CLOUD_STEP);
    textsHolder.y -= GameVars::perFrame(scrollSpeed);
}

void EndGame::fadeColour() {
    // Five places are kept because the steps are so small: rounded to four, one of 0.000035 would
    // come to nought and the colour would never change.
    _saturationLevel = Decimals::roundDecimal(_saturationLevel + GameVars::stepEachFrame(saturationDiff), 5);
    BackgroundSystem::saturate(_saturationLevel, *this);
}

void EndGame::setPace(double pace) {
    // Worked out from the base speeds and not the current ones, so setting a pace of 5 on every
    // frame does not build up.
    scrollSpeed = pace * scrollSpeedBase;
    saturationDiff = pace * saturationDiffBase;
}

bool EndGame::isHurried() const {
    return game().isPressingFire() || game()._touchPad->getLatestMovement().touching;
}

}  // namespace zumlet
