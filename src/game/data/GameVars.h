#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/runtime/Convert.h"
#include "engine/runtime/Geometry.h"
#include "game/data/GameStatsData.h"

namespace zumlet {

struct Capabilities;

/// Which side of a screen that is not 16:9 has pixels to spare.
enum class CropType { No, H, V };

/// How textures are sampled. The display stage applies it to every picture.
enum class Smoothing { None, Bilinear };

/// The running game as it stood at an interlude.
struct SavedGame {
    int SAVED_SCORE = 0;
    int SAVED_LEVEL = 0;
    int SAVED_LIVES = 0;
    int SAVED_POWERUP = 0;
    int SAVED_DIFFICULTY = 0;
    int SAVED_EXTRA_LIVES_LEVEL = 0;

    bool operator==(const SavedGame&) const = default;
};

/// The game's configuration and state, in two layers. The class-wide values are what everything reads by name: screen
/// sizes, tuning, settings and flags; constructing an instance gives all of them their starting values. The one
/// instance is the record of the game being played.
///
/// Sizes are designed for 1280x720 and multiplied by `REDUCTION_RATIO`. Counts of frames are designed for 60 a second
/// and divided by `SPEED_RATIO`; steps and chances per frame are multiplied by it.
class GameVars {
public:
    explicit GameVars(const Capabilities& device);
    GameVars(const GameVars&) = delete;
    GameVars& operator=(const GameVars&) = delete;
    ~GameVars();

    static GameVars& running() { return *_running; }

    // Design values are written for 1280x720 and 60 frames a second. Each of these turns one kind of them into what the
    // running screen and rate need; apart from the textures and the paths file, which take the screen's scale whole,
    // nothing else reads the two ratios. A rate in frames a second and a time in seconds need none: the clock counts
    // seconds.

    /// A size, position or distance, in this screen's pixels; and the same, cut to whole pixels.
    static double scaled(double designSize) { return designSize * REDUCTION_RATIO; }
    static Point scaledPoint(Point designPoint) { return designPoint * REDUCTION_RATIO; }
    static int scaledPixels(double designSize) { return truncate(scaled(designSize)); }

    /// A speed in design pixels a frame, in this screen's pixels a running frame.
    static double perFrame(double designSpeed) { return scaled(designSpeed) * SPEED_RATIO; }
    /// An acceleration: what a speed gains each frame, in this screen's pixels a running frame, each running frame.
    static double perFrameSquared(double designAcceleration) { return perFrame(designAcceleration) * SPEED_RATIO; }

    /// Of a step taken in a running frame, the part that the frames at 60 before the last one of it would have flown:
    /// a box drawn out over it covers every place where a game at 60 a second would have found it, at 24 frames a
    /// second too, where a running frame spans two or three of them. Nothing at 60 a second.
    static Point beyondDesignFrame(Point step) {
        return step * std::max(0.0, (std::ceil(SPEED_RATIO) - 1) / SPEED_RATIO);
    }

    /// A count of frames, in running frames; not rounded.
    static double runningFrames(double designFrames) { return designFrames / SPEED_RATIO; }
    /// A step taken each frame by something other than a distance: a fade's, a countdown's, a speed's in design units.
    static double stepEachFrame(double designStep) { return designStep * SPEED_RATIO; }
    /// A chance taken each frame: the one that comes as often at the running rate.
    static double chanceEachFrame(double designChance);
    /// A factor applied each frame: the one that compounds to the same at the running rate.
    static double factorEachFrame(double designFactor);
    /// A loss of a `designDivisor`th of something each frame, as the divisor of the loss each running frame.
    static double divisorEachFrame(double designDivisor);
    /// A random step drawn each frame, of mean `designMean`, taken as a walk: the mean is a speed, and the spread
    /// about it grows with the square root of the frames, so the walk wanders as far in a second at every rate.
    static double wanderEachFrame(double designStep, double designMean);

    /// Resets the game record, the statistics, the hi-score, the volumes and the unlocks.
    void setDefaultValues();
    static void setVersion(std::string_view edition);
    static void initAreas();

    static constexpr double getSpeedRatio(double fps) { return ORIGINAL_FPS / fps; }
    /// Once per run: the scroll speeds are multiplied in place.
    static void updateFPS(int fps);

    /// Applies a level's tuning; a code beyond either end counts as that end.
    static void setDifficulty(int level);

    static void addGameCounter();
    static void resetGameCounter() { gameRunCount = 0; }

    // The texts of the two stored records. A stored value that is missing or out of range keeps its default.
    static std::string prepareDataToSave();
    static void useLoadedData(std::string_view text);
    static std::string prepareGameStateToSave(bool resetData);
    /// Nothing for the reset record, or for a damaged one.
    static std::optional<SavedGame> processGameStateData(std::string_view text);

    // The game being played
    int currentLevel = 0;  ///< During an interlude, the stage that comes next.
    int lives = 0;         ///< Spare ones: each spawn of the bee takes one.
    int score = 0;
    double energyLevel = 0;
    int timer = 0;
    int currentPowerUp = 0;
    int currentExtraLife = 0;
    int maxBullets = 300;
    GameStatsData gameStats;

    // Screen
    static constexpr int ORIGINAL_X = 1280, ORIGINAL_Y = 720;
    static inline int SCREEN_X, SCREEN_Y;            ///< The drawing area.
    static inline int REAL_SCREEN_X, REAL_SCREEN_Y;  ///< The same before it is held to 1280x720.
    static inline int SCREEN_DPI;
    static inline double SCREEN_Y_KEEP_RATIO;  ///< Height of the 16:9 play area.
    static inline double REDUCTION_RATIO, REAL_REDUCTION_RATIO;
    static inline double FS_SCALE_X, FS_SCALE_Y;  ///< Stretch a picture of the play area over the whole screen.
    static inline CropType cropType;
    static inline int cropPixels;
    static inline bool usedCustomScreenSize;  ///< 1280x720 is drawn, and letterboxed into the screen.
    static inline int FONT_SIZE, SCREEN_FRAME, UFO_POSITION_Y;
    static inline Rect _gameArea, _gameArea_forEnemiesVertical, _gameArea_forEnemiesHorizontal;
    static inline Rect VIEW_PORT_RECT, VIEW_PORT_RECT_OUT, VIEW_PORT_RECT_OUTTER;

    // Frame rate and scrolling
    static constexpr int ORIGINAL_FPS = 60, MID_FPS = 30, LOW_FPS = 24;
    static constexpr int PLAYER_BG_DEPTH = 17;
    static inline double SPEED_RATIO;
    static inline double BASE_SCROLLER_SPEED_X, BASE_SCROLLER_SPEED_Y;
    static inline double SCROLLER_SPEED_X, SCROLLER_SPEED_Y;
    static inline double CURRENT_SCROLL_SPEED;
    /// How far the scenery of stages 2 and 16 shifts, times a layer's depth, for each pixel that the bee has moved: a
    /// share of one distance in another, which neither ratio changes.
    static constexpr double BG_MOVES_WITH_HERO_SPEED_X = 0.02, BG_MOVES_WITH_HERO_SPEED_Y = 0.002;

    // Difficulty
    static constexpr int LEVEL_EASY = -1, LEVEL_NORMAL = 0, LEVEL_HARD = 1, LEVEL_VERY_HARD = 2, LEVEL_BULLET_HELL = 3,
                         LEVEL_RIDICULOUS = 4, LEVEL_EASTER_EGG = 5, LEVEL_CONTEST = 6;
    static constexpr int MAX_ENEMY_BULLET_SPEED = 8;
    static inline int DIFFICULTY_LEVEL;
    static inline int CURRENT_MAX_DIFFICULTY;  ///< The highest unlocked tier: 0, 1 or 2.
    static inline int POLEN_HP, POWERUP_HP;
    static inline double PERC_SHOOT_MOD, PREC_MOVE_MOD, POWERUP_MOD, ENEMY_SHOT_SPEED_MOD, SHOOT_PRECISION_MISS_MOD,
        HP_MOD, MASK_SCALE_MOD;
    static inline int SHOOT_SPEED_IN_FRAMES, SCORE_UNIT;

    // Score, lives and stages
    static constexpr int EXTRA_LIFE_BASE = 50000;
    static constexpr int SCORE_SHOT_HITS_SHOT = 50, SCORE_SHOT_HITS_ENERGY = -10, SCORE_PLAYER_COLLECT_ENERGY = 50;
    static constexpr int END_GAME_LEVEL = 24, END_EASY_GAME_LEVEL = 10;
    static constexpr int MAX_POWERUP = 12;
    static inline int INITIAL_LIVES, INITIAL_STAGE, INITIAL_POWERUP;
    static inline int hiScorePoints;
    static inline std::string hiScoreName;

    // The player's settings
    static inline bool allowHD;
    static inline double touchPadSensitivity;
    static inline double volumenFX, volumenMusic;
    static inline int gameRunCount;
    static inline bool touchPadHelper, touchPadMoveWithLeft, autoFire;
    static inline bool gamesServicesLoggedIn;
    static inline std::string customButtonsString;  ///< "<shoot button>~<bomb button>", or empty for the defaults.

    // Device, platform and services
    static inline bool isSmartPhoneTablet, isAndroid, isOUYA;
    static inline bool touchPadEnabled, touchPadAutoFire, ALLOW_GAMEPADS;
    static inline bool hasGPU;
    static inline Smoothing SMOOTHING_TYPE;
    static inline bool CONNECTED_TO_INTERNET, canHaveGameServices, hasGamesServices, hasAds;
    static inline bool displayHighScoreInWelcome, canChangeGraphicOptions, pellixAttackClicked;
    static inline std::string MARKET_ID, appID;

    // Cheats, version and storage
    static constexpr std::string_view version = "1.3.13 [5297]", versionSimple = "1.3.13";
    static constexpr std::string_view SAVED_SETTINGS_ID = "zumlet_1_2/settings", SAVED_GAME = "zumlet_1_2/saveGame";
    static inline bool cheatsMenu, invinciblePlayer;
    static inline std::string RUNNING_VERSION, versionAppendix;
    static inline bool firstRun, loaderLoaded;

private:
    static void resetClassWideValues();
    static void detectDevice(const Capabilities& device);
    static void cropToWideScreen();
    static void chooseScale();
    static void scaleDesignValues();

    static inline GameVars* _running;
    static inline int _reservedSetting;  ///< A slot of the settings record that is only carried along.
    /// The sensitivity read from a record of a game at low detail, and the number that the record held, which is
    /// written back while the sensitivity stays: a number times 2.5 and divided by 2.5 is not always that number again.
    static inline std::pair<double, double> _lowDetailSensitivity;
};

}  // namespace zumlet
