/*
 * Sets up the class-wide configuration and converts design values to the running screen and frame
 * rate. The constructor works in a chain in which each step reads what the last one left: reset,
 * device size, crop, scale, then the scaled sizes. After it, initAreas lays out the fields from
 * those sizes, updateFPS adjusts the base scroll speeds, and setDifficulty derives the actual
 * scroll speeds from them, so the rate has to be set before the difficulty.
 */
#include "game/data/GameVars.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Runtime.h"
#include "game/data/BuildSettings.h"
#include "game/util/Numbers.h"

namespace zumlet {
namespace {

constexpr double WIDE_SCREEN = 16.0 / 9.0;

// One row per difficulty, lowest level first. The rows are filled by position, so the order of
// these fields must match the columns of the table.
struct Tuning {
    int itemHitPoints;
    double scroll, shoot, move, powerUp, shotSpeed, aimSpread, hitPoints, maskScale;
    int fireInterval, scoreUnit;
};

// clang-format off
constexpr Tuning TUNING[] = {
    // item scroll shoot move  power  shot  aim   hp    mask  fire score
    {20,    0.6,   0.05, 0.55, 1.4,   0.4,  1.4,  0.4,  2,    10,  4},  // BEGINNER
    {20,    0.9,   0.6,  0.8,  1,     0.75, 1.1,  0.85, 1.5,  10,  5},  // NORMAL
    {20,    1.5,   0.7,  1,    0.9,   1,    1,    0.85, 1.4,  9,   5},  // ARCADE
    {20,    1.45,  1.4,  3,    0.85,  1.4,  0.8,  1.2,  1,    6,   6},  // EXPERT
    {20,    0.9,   4,    1,    1,     1.1,  0.6,  0.85, 1.5,  7,   5},  // BULLET HELL
    {15,    1.9,   1.45, 4,    0.95,  1.6,  0.6,  1.34, 0.8,  6,   8},  // MADNESS
    {15,    1.9,   1.45, 4,    0.95,  1.6,  0.6,  1.34, 0.8,  6,   5},  // RETRO
    {20,    1.5,   0.45, 1.35, 1,     1.3,  1.3,  0.9,  1.25, 10,  6},  // PIXELFIESTA
};
// clang-format on

double wideHeightFor(int width) {
    return static_cast<double>(width) * GameVars::ORIGINAL_Y / GameVars::ORIGINAL_X;
}

// The origin moves out by one margin and each side grows by two, so the rectangle overhangs the
// play area equally all round.
Rect playAreaGrownBy(double margin) {
    return {-margin, -margin, GameVars::SCREEN_X + 2 * margin, GameVars::SCREEN_Y_KEEP_RATIO + 2 * margin};
}

}  // namespace

GameVars::GameVars(const Capabilities& device) {
    _running = this;
    resetClassWideValues();
    setDefaultValues();
    detectDevice(device);
    cropToWideScreen();
    chooseScale();
    scaleDesignValues();
}

GameVars::~GameVars() {
    // If a newer instance has taken over, destroying the older one must leave the pointer alone.
    if (_running == this) _running = nullptr;
}

/// All that the other steps of the constructor do not set.
void GameVars::resetClassWideValues() {
    _gameArea = _gameArea_forEnemiesVertical = _gameArea_forEnemiesHorizontal = {};
    // A ratio of 1 stands for 60 frames a second until updateFPS is called.
    SPEED_RATIO = 1;
    SCROLLER_SPEED_X = SCROLLER_SPEED_Y = CURRENT_SCROLL_SPEED = 0;

    DIFFICULTY_LEVEL = LEVEL_NORMAL;
    POLEN_HP = 2;
    POWERUP_HP = 10;
    // The multipliers stay 0 until setDifficulty fills them in; enemies built before that would
    // never shoot.
    PERC_SHOOT_MOD = PREC_MOVE_MOD = POWERUP_MOD = ENEMY_SHOT_SPEED_MOD = 0;
    SHOOT_PRECISION_MISS_MOD = HP_MOD = MASK_SCALE_MOD = 0;
    SHOOT_SPEED_IN_FRAMES = 10;
    SCORE_UNIT = 5;
    INITIAL_LIVES = 10;
    INITIAL_STAGE = 1;

    allowHD = touchPadHelper = touchPadMoveWithLeft = autoFire = true;
    touchPadSensitivity = 2;
    gameRunCount = 1;
    _reservedSetting = 0;
    _lowDetailSensitivity = {};

    isOUYA = BuildSettings::IS_OUYA;
    hasAds = BuildSettings::HAS_ADS;
    SMOOTHING_TYPE = Smoothing::Bilinear;
    isAndroid = hasGPU = CONNECTED_TO_INTERNET = false;
    canHaveGameServices = hasGamesServices = gamesServicesLoggedIn = false;
    pellixAttackClicked = cheatsMenu = invinciblePlayer = firstRun = loaderLoaded = false;
    customButtonsString = MARKET_ID = appID = RUNNING_VERSION = versionAppendix = "";
}

void GameVars::setDefaultValues() {
    currentLevel = score = timer = 0;
    lives = 3;
    energyLevel = 0;
    currentPowerUp = INITIAL_POWERUP = 1;
    currentExtraLife = 1;
    gameStats.resetData();

    hiScorePoints = 5000;
    hiScoreName = "Nelvo 2013";
    volumenFX = 0.11;
    volumenMusic = 0.25;
    CURRENT_MAX_DIFFICULTY = 0;
    ALLOW_GAMEPADS = displayHighScoreInWelcome = false;
    canChangeGraphicOptions = true;
}

void GameVars::detectDevice(const Capabilities& device) {
    isSmartPhoneTablet = device.cpuArchitecture == "ARM";
    SCREEN_X = device.screen.width;
    SCREEN_Y = device.screen.height;
    // A phone held upright reports its screen that way, but the game is played on its side.
    if (isSmartPhoneTablet && SCREEN_Y > SCREEN_X) std::swap(SCREEN_X, SCREEN_Y);
    SCREEN_DPI = device.dpi;

    touchPadEnabled = touchPadAutoFire = device.touchScreen;
    // An unknown resolution of 0 would divide by zero here, so the default sensitivity from the
    // reset is kept.
    if (device.touchScreen && SCREEN_DPI > 0) {
        constexpr double REFERENCE_INCHES = 4, REFERENCE_SENSITIVITY = 2.75;
        const double across = static_cast<double>(SCREEN_X) / SCREEN_DPI;
        const double down = static_cast<double>(SCREEN_Y) / SCREEN_DPI;
        // Sensitivity grows with the screen's diagonal in inches: 4 inches give 2.75, 8 inches
        // give 5.5.
        touchPadSensitivity = REFERENCE_SENSITIVITY * std::sqrt(across * across + down * down) / REFERENCE_INCHES;
    }
}

// A screen that is too wide is narrowed at once: 2400x1080 becomes 1920x1080 with 480 spare
// pixels. One that is too tall keeps its full height and only records the surplus: 1024x768 has
// 768 - 576 = 192.
void GameVars::cropToWideScreen() {
    const double aspect = static_cast<double>(SCREEN_X) / SCREEN_Y;
    cropType = CropType::No;
    cropPixels = 0;
    if (aspect > WIDE_SCREEN) {
        cropType = CropType::H;
        cropPixels = truncate(SCREEN_X - SCREEN_Y * WIDE_SCREEN);
        SCREEN_X = truncate(SCREEN_Y * WIDE_SCREEN);
    } else if (aspect < WIDE_SCREEN) {
        cropType = CropType::V;
        cropPixels = truncate(SCREEN_Y - wideHeightFor(SCREEN_X));
    }
}

void GameVars::chooseScale() {
    double ratioX = static_cast<double>(SCREEN_X) / ORIGINAL_X;
    double ratioY = static_cast<double>(SCREEN_Y) / ORIGINAL_Y;
    // The smaller ratio is used so that the design fits on both axes.
    REAL_REDUCTION_RATIO = REDUCTION_RATIO = std::min(ratioX, ratioY);
    REAL_SCREEN_X = SCREEN_X;
    REAL_SCREEN_Y = SCREEN_Y;

    // Larger screens are drawn at the design size, so scaling only ever shrinks. The real size and
    // ratio are stored above, before they are overwritten here.
    usedCustomScreenSize = REDUCTION_RATIO >= 1;
    if (usedCustomScreenSize) {
        REDUCTION_RATIO = ratioX = ratioY = 1;
        SCREEN_X = ORIGINAL_X;
        SCREEN_Y = ORIGINAL_Y;
    }
    FS_SCALE_X = ratioX / REDUCTION_RATIO;
    // For 1024x768 the ratios are 0.8 and 1.067, so the vertical stretch is 1.333, which takes the
    // 576 pixels of play area to the full 768.
    FS_SCALE_Y = ratioY / REDUCTION_RATIO;
    SCREEN_Y_KEEP_RATIO = std::min<double>(wideHeightFor(SCREEN_X), SCREEN_Y);
}

void GameVars::scaleDesignValues() {
    // Needs the ratio from chooseScale. At 0.8 the margin is 24 pixels, and the two outer
    // rectangles reach 24 and 240 pixels beyond the play area.
    const double margin = scaledPixels(30);
    VIEW_PORT_RECT = {margin / 2, margin / 2, SCREEN_X - 2 * margin, SCREEN_Y_KEEP_RATIO - 2 * margin};
    VIEW_PORT_RECT_OUT = playAreaGrownBy(margin);
    VIEW_PORT_RECT_OUTTER = playAreaGrownBy(10 * margin);

    FONT_SIZE = scaledPixels(64);
    SCREEN_FRAME = scaledPixels(40);
    UFO_POSITION_Y = scaledPixels(160);
    // Kept as fractions, because cutting speeds below one pixel a frame to whole pixels would stop
    // the scrolling.
    BASE_SCROLLER_SPEED_X = scaled(0.13);
    BASE_SCROLLER_SPEED_Y = scaled(0.2);
}

void GameVars::initAreas() {
    constexpr double ENEMY_FIELD_SHARE = 0.75;
    const double frame = SCREEN_FRAME;
    const double width = SCREEN_X;
    const double height = truncate(SCREEN_Y_KEEP_RATIO);
    _gameArea = {frame, frame, width - 2 * frame, height - 2 * frame};
    // At 1280x720 with a frame of 40 this field is 0.75 * 720 - 80 = 460 high, against 640 for the
    // main area. The horizontal field has no frame.
    _gameArea_forEnemiesVertical = {frame, frame, width - 2 * frame,
                                    ENEMY_FIELD_SHARE * SCREEN_Y_KEEP_RATIO - 2 * frame};
    _gameArea_forEnemiesHorizontal = {0, 0, width, height};
}

void GameVars::setVersion(std::string_view edition) {
    INITIAL_LIVES = 7;
    INITIAL_STAGE = 1;
    RUNNING_VERSION = edition;
}

double GameVars::chanceEachFrame(double designChance) {
    // Values at or beyond 0 and 1 pass through, which also keeps the power below from getting a
    // negative base.
    if (SPEED_RATIO == 1 || designChance <= 0 || designChance >= 1) return designChance;
    // The chance that at least one of the spanned frames hits: 0.1 at 30 frames a second gives 1 -
    // 0.9 * 0.9 = 0.19, not 0.2.
    return 1 - std::pow(1 - designChance, SPEED_RATIO);
}

double GameVars::factorEachFrame(double designFactor) {
    return SPEED_RATIO == 1 ? designFactor : std::pow(designFactor, SPEED_RATIO);
}

double GameVars::wanderEachFrame(double designStep, double designMean) {
    if (SPEED_RATIO == 1) return designStep;
    // With a mean of 2, a draw of 5 and a ratio of 2, the step is 4 + 3 * 1.414, about 8.24.
    return designMean * SPEED_RATIO + (designStep - designMean) * std::sqrt(SPEED_RATIO);
}

double GameVars::divisorEachFrame(double designDivisor) {
    if (SPEED_RATIO == 1 || designDivisor <= 1) return designDivisor;
    // A tenth lost each frame becomes 0.19 at 30 frames a second, a divisor of about 5.26.
    return 1 / chanceEachFrame(1 / designDivisor);
}

void GameVars::updateFPS(int fps) {
    SPEED_RATIO = getSpeedRatio(fps);
    Runtime::current().setFrameRate(fps);
    // The current scroll speeds keep their old values until setDifficulty runs again.
    BASE_SCROLLER_SPEED_X *= SPEED_RATIO;
    BASE_SCROLLER_SPEED_Y *= SPEED_RATIO;
}

void GameVars::setDifficulty(int level) {
    DIFFICULTY_LEVEL = std::clamp(level, LEVEL_EASY, LEVEL_CONTEST);
    // Levels start at -1, so the subtraction turns them into indexes from 0 to 7; the clamp above
    // keeps the index inside the table.
    const Tuning& tuning = TUNING[DIFFICULTY_LEVEL - LEVEL_EASY];
    // Working from the base speeds lets the difficulty change repeatedly without the factors
    // piling up.
    SCROLLER_SPEED_X = BASE_SCROLLER_SPEED_X * tuning.scroll;
    SCROLLER_SPEED_Y = BASE_SCROLLER_SPEED_Y * tuning.scroll;
    POWERUP_HP = POLEN_HP = tuning.itemHitPoints;
    PERC_SHOOT_MOD = tuning.shoot;
    PREC_MOVE_MOD = tuning.move;
    POWERUP_MOD = tuning.powerUp;
    ENEMY_SHOT_SPEED_MOD = tuning.shotSpeed;
    SHOOT_PRECISION_MISS_MOD = tuning.aimSpread;
    HP_MOD = tuning.hitPoints;
    MASK_SCALE_MOD = tuning.maskScale;
    SHOOT_SPEED_IN_FRAMES = tuning.fireInterval;
    SCORE_UNIT = tuning.scoreUnit;
}

void GameVars::addGameCounter() {
    // At the largest int the counter stays put instead of overflowing.
    gameRunCount = Numbers::saturatingAdd(gameRunCount, 1);
}

}  // namespace zumlet
