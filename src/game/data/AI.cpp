/*
 * Turns an enemy's behaviour number into a filled-in AIData by looking it up in one of two
 * constant tables. getAIPathData serves path types: pathPreset finds the row whose range holds the
 * type, and high type numbers borrow a row but change its speed. getAIRandomData serves levels: it
 * starts from common values, lays the level's row over them and, for mini-bosses, narrows the
 * vertical range. Neither keeps state or reports an unknown number, so a mistyped one shows up as
 * an enemy with default behaviour.
 */
#include "game/data/AI.h"

#include <algorithm>

#include "game/data/GameVars.h"

namespace zumlet {

namespace {

// Types above this number stand for the type 1000 lower with its speed replaced: 1102 is row 102
// at SPEED_VISUAL, while 1000 itself goes straight to the table.
constexpr int AT_KIND_SPEED = 1000;
// Following the player depends on the type number, not on a column of the table, so a row for a
// new pursuer must have its number within these bounds.
constexpr int FIRST_PURSUER = 500, LAST_PURSUER = 509;

constexpr auto ahead = AI::ROTATION_TYPE_POINT_DIRECTION, tween = AI::ROTATION_TYPE_POINT_DIRECTION_TWEEN,
               lock = AI::ROTATION_TYPE_LOCK, atBee = AI::ROTATION_TYPE_LOCK_IN_PLAYER,
               smooth = AI::ROTATION_TYPE_POINT_DIRECTION_SMOOTH,
               side = AI::ROTATION_TYPE_LOCK_IN_PLAYER_LOOK_HORIZONTAL;
constexpr auto plain = AI::SHOOT_TYPE_MOVEMENT_DIRECTION, fixed = AI::SHOOT_TYPE_FIXED_DIRECTION,
               jitter = AI::SHOOT_TYPE_FIXED_DIRECTION_RANDOM, aimed = AI::SHOOT_TYPE_LOCK_PLAYER;
// `exact` is a default-made ShootMod, not one of AI's named precisions, so its effect is whatever
// the defaults of ShootMod give.
constexpr ShootMod veryLow = AI::PRECISION_VERYLOW, low = AI::PRECISION_LOW, mid = AI::PRECISION_MID,
                   high = AI::PRECISION_HIGH, precise = AI::PRECISION_PRECISE, exact{};
constexpr auto soft = ShotType::destructible, hard = ShotType::nonDestructible;
// Rows with this value name no speed, and AIData::speed stays empty. getAIPathData still fills it
// in for the high type numbers, so 1004 has a speed while 4 has none.
constexpr std::optional<double> kinds = std::nullopt;

// One row of the path table. The rows give their values by position, so the order of these fields
// is the order of the columns. Speed, shooting chance and shot speed all take plain numbers, and
// swapping two of them would still compile. The range from `first` to `last` includes both ends.
// Ranges must not overlap, since the lookup stops at the first row that fits; a type in a gap,
// such as 209, has no row.
struct PathPreset {
    int first;
    int last;
    std::optional<double> speed;
    RotationMode rotationMode;
    double percShooting;
    double shotSpeed;
    ShooterType shooterType;
    ShootMod shootMod;
    ShotType shotType;
};

/// Derived, so that the rows can use the named values without their prefix.
struct PathPresets : AI {
    // clang-format off
    static constexpr PathPreset ROWS[] = {
        // types   speed           turning chance                shot: speed            flight precision kind
        {  2,   2, kinds,          tween,  PERCSHOOT_VERYLOW,    -BULLET_SPEED_MID,     fixed, exact,   hard},
        {  3,   3, kinds,          ahead,  PERCSHOOT_LOW,        -BULLET_SPEED_MID,     fixed, exact,   hard},
        {  4,   4, kinds,          ahead,  PERCSHOOT_MID,        -BULLET_SPEED_MID,     fixed, exact,   hard},
        {  5,   5, SPEED_MID,      ahead,  PERCSHOOT_HIGH,       -BULLET_SPEED_MID,     fixed, exact,   hard},
        {  6,   6, kinds,          ahead,  PERCSHOOT_VERYLOW,    BULLET_SPEED_SLOW,     aimed, veryLow, hard},
        { 10,  10, SPEED_VERYSLOW, ahead,  PERCSHOOT_VERYLOW,    BULLET_SPEED_SLOW,     aimed, veryLow, hard},
        { 11,  11, SPEED_SLOW,     ahead,  PERCSHOOT_LOW,        BULLET_SPEED_SLOW,     aimed, veryLow, hard},
        { 12,  12, SPEED_SLOW,     ahead,  PERCSHOOT_LOW,        BULLET_SPEED_SLOW,     aimed, low,     soft},
        { 13,  13, SPEED_SLOW_MID, ahead,  PERCSHOOT_LOW,        BULLET_SPEED_SLOW,     aimed, low,     hard},
        { 14,  14, SPEED_SLOW_MID, ahead,  PERCSHOOT_LOW_MID,    BULLET_SPEED_SLOW_MID, aimed, low,     hard},
        { 15,  15, SPEED_SLOW_MID, ahead,  PERCSHOOT_LOW_MID,    BULLET_SPEED_SLOW_MID, aimed, mid,     hard},
        { 16,  16, SPEED_SLOW_MID, ahead,  PERCSHOOT_LOW_MID,    BULLET_SPEED_MID,      aimed, mid,     hard},
        { 17,  18, SPEED_SLOW_MID, atBee,  PERCSHOOT_MID,        BULLET_SPEED_MID,      aimed, mid,     hard},
        { 19,  19, SPEED_MID,      atBee,  PERCSHOOT_MID,        BULLET_SPEED_SLOW_MID, aimed, high,    soft},
        { 20,  20, SPEED_MID,      atBee,  PERCSHOOT_MID,        BULLET_SPEED_MID,      aimed, high,    hard},
        { 21,  23, SPEED_MID,      atBee,  PERCSHOOT_HIGH,       BULLET_SPEED_MID_FAST, aimed, high,    hard},
        { 24,  24, SPEED_MID,      atBee,  PERCSHOOT_HIGH,       BULLET_SPEED_FAST,     aimed, high,    hard},
        { 25,  25, SPEED_MID,      atBee,  PERCSHOOT_VERYHIGH,   BULLET_SPEED_FAST,     aimed, high,    hard},
        { 40,  40, SPEED_SLOW,     atBee,  PERCSHOOT_NULL,       BULLET_SPEED_SLOWEST,  aimed, high,    hard},
        { 41,  41, SPEED_SLOW_MID, atBee,  PERCSHOOT_NULL,       BULLET_SPEED_SLOWEST,  aimed, high,    hard},
        { 42,  42, SPEED_MID,      atBee,  PERCSHOOT_NULL,       BULLET_SPEED_SLOWEST,  aimed, high,    hard},
        { 43,  43, SPEED_MID_HIGH, atBee,  PERCSHOOT_NULL,       BULLET_SPEED_SLOWEST,  aimed, high,    hard},
        { 44,  44, SPEED_HIGH,     atBee,  PERCSHOOT_NULL,       BULLET_SPEED_SLOWEST,  aimed, high,    hard},
        { 45,  45, SPEED_HIGH_2,   atBee,  PERCSHOOT_NULL,       BULLET_SPEED_SLOWEST,  aimed, high,    hard},
        { 46,  46, SPEED_HIGH_3,   atBee,  PERCSHOOT_NULL,       BULLET_SPEED_SLOWEST,  aimed, high,    hard},
        { 50,  50, SPEED_SLOW,     atBee,  PERCSHOOT_VERYLOW,    BULLET_SPEED_SLOWEST,  aimed, high,    hard},
        { 51,  51, SPEED_SLOW_MID, atBee,  PERCSHOOT_VERYLOW,    BULLET_SPEED_SLOWEST,  aimed, high,    hard},
        { 52,  52, SPEED_MID,      atBee,  PERCSHOOT_VERYLOW,    BULLET_SPEED_SLOWEST,  aimed, high,    hard},
        { 53,  53, SPEED_MID_HIGH, atBee,  PERCSHOOT_VERYLOW,    BULLET_SPEED_SLOWEST,  aimed, high,    hard},
        { 54,  54, SPEED_HIGH,     atBee,  PERCSHOOT_VERYLOW,    BULLET_SPEED_SLOWEST,  aimed, high,    hard},
        { 55,  55, SPEED_HIGH_2,   atBee,  PERCSHOOT_VERYLOW,    BULLET_SPEED_SLOWEST,  aimed, high,    hard},
        { 56,  56, SPEED_HIGH_3,   atBee,  PERCSHOOT_VERYLOW,    BULLET_SPEED_SLOWEST,  aimed, high,    hard},
        {100, 100, SPEED_PATH,     atBee,  PERCSHOOT_LOW,        BULLET_SPEED_SLOW,     aimed, low,     soft},
        {101, 101, SPEED_PATH,     atBee,  PERCSHOOT_LOW_MID,    BULLET_SPEED_SLOW,     aimed, low,     soft},
        {102, 102, SPEED_PATH,     atBee,  PERCSHOOT_MID,        BULLET_SPEED_FAST,     aimed, precise, soft},
        {103, 103, SPEED_PATH,     atBee,  PERCSHOOT_HIGH,       BULLET_SPEED_MID,      aimed, high,    hard},
        {104, 104, SPEED_PATH,     atBee,  PERCSHOOT_HIGH,       BULLET_SPEED_MID,      aimed, low,     soft},
        {105, 105, SPEED_PATH,     atBee,  PERCSHOOT_MID_HIGH,   BULLET_SPEED_MID,      aimed, veryLow, soft},
        {106, 106, SPEED_PATH,     atBee,  PERCSHOOT_ULTRA,      BULLET_SPEED_MID_FAST, aimed, veryLow, soft},
        {107, 107, SPEED_PATH,     atBee,  PERCSHOOT_MID_HIGH,   BULLET_SPEED_MID,      aimed, high,    hard},
        {120, 120, SPEED_MID_HIGH, smooth, PERCSHOOT_LOW_MID,    BULLET_SPEED_SLOW,     aimed, high,    soft},
        {121, 121, SPEED_MID_HIGH, smooth, PERCSHOOT_MID,        BULLET_SPEED_SLOW,     aimed, high,    soft},
        {140, 140, SPEED_MID_HIGH, side,   PERCSHOOT_MID_HIGH,   BULLET_SPEED_SLOWER,   aimed, precise, soft},
        {141, 141, SPEED_SLOW,     side,   PERCSHOOT_HIGH,       BULLET_SPEED_SLOWEST,  aimed, precise, soft},
        {200, 200, SPEED_PATH,     lock,   PERCSHOOT_ALMOSTNULL, BULLET_SPEED_SLOWER,   aimed, veryLow, soft},
        {201, 201, SPEED_PATH,     side,   PERCSHOOT_LOW,        BULLET_SPEED_SLOW,     aimed, mid,     soft},
        {202, 202, SPEED_PATH,     ahead,  PERCSHOOT_MID,        BULLET_SPEED_SLOW_MID, aimed, mid,     soft},
        {203, 203, SPEED_PATH,     ahead,  PERCSHOOT_MID_HIGH,   BULLET_SPEED_SLOW_MID, aimed, veryLow, soft},
        {204, 204, SPEED_PATH,     ahead,  PERCSHOOT_MID_HIGH,   BULLET_SPEED_SLOW_MID, aimed, low,     soft},
        {205, 205, SPEED_PATH,     ahead,  PERCSHOOT_HIGH,       BULLET_SPEED_MID,      aimed, low,     soft},
        {206, 206, SPEED_PATH,     ahead,  PERCSHOOT_HIGH,       BULLET_SPEED_MID,      aimed, low,     hard},
        {207, 207, SPEED_PATH,     atBee,  PERCSHOOT_VERYHIGH,   BULLET_SPEED_MID,      aimed, low,     hard},
        {208, 208, SPEED_PATH,     atBee,  PERCSHOOT_VERYHIGH,   BULLET_SPEED_MID,      aimed, low,     soft},
        {210, 210, SPEED_PATH,     atBee,  PERCSHOOT_HIGH,       BULLET_SPEED_SLOW_MID, aimed, mid,     hard},
        {211, 211, SPEED_PATH,     atBee,  PERCSHOOT_HIGH,       BULLET_SPEED_MID,      aimed, mid,     hard},
        {212, 215, SPEED_PATH,     atBee,  PERCSHOOT_VERYHIGH,   BULLET_SPEED_MID,      aimed, mid,     hard},
        {216, 217, SPEED_PATH,     atBee,  PERCSHOOT_VERYHIGH,   BULLET_SPEED_MID_FAST, aimed, high,    hard},
        {218, 218, SPEED_HIGH,     atBee,  PERCSHOOT_ULTRA,      BULLET_SPEED_MID_FAST, aimed, high,    hard},
        {219, 223, SPEED_PATH,     atBee,  PERCSHOOT_ULTRA,      BULLET_SPEED_MID_FAST, aimed, high,    hard},
        {224, 228, SPEED_PATH,     atBee,  PERCSHOOT_ULTRA,      BULLET_SPEED_FAST,     aimed, high,    hard},
        {500, 500, SPEED_VERYSLOW, atBee,  PERCSHOOT_NULL,       0,                     plain, exact,   hard},
        {501, 501, SPEED_SLOW,     atBee,  PERCSHOOT_NULL,       0,                     plain, exact,   hard},
        {502, 502, SPEED_SLOW_MID, atBee,  PERCSHOOT_NULL,       0,                     plain, exact,   hard},
        {503, 503, SPEED_MID,      atBee,  PERCSHOOT_NULL,       0,                     plain, exact,   hard},
        {504, 504, SPEED_HIGH_3,   atBee,  PERCSHOOT_NULL,       0,                     plain, exact,   hard},
        {505, 505, SPEED_VERYSLOW, atBee,  PERCSHOOT_LOW,        BULLET_SPEED_MID,      plain, veryLow, soft},
        {506, 506, SPEED_SLOW,     atBee,  PERCSHOOT_MID,        BULLET_SPEED_MID,      plain, low,     soft},
        {507, 507, SPEED_SLOW_MID, atBee,  PERCSHOOT_LOW_MID,    BULLET_SPEED_MID_FAST, plain, low,     soft},
        {508, 508, SPEED_MID,      atBee,  PERCSHOOT_LOW_MID,    BULLET_SPEED_MID_FAST, plain, high,    soft},
        {509, 509, SPEED_MID,      atBee,  PERCSHOOT_LOW_MID,    BULLET_SPEED_FAST,     plain, high,    soft},
        {900, 900, SPEED_PATH,     lock,   PERCSHOOT_NULL,       BULLET_SPEED_SLOWEST,  aimed, veryLow, soft},
        {901, 901, SPEED_PATH,     ahead,  PERCSHOOT_NULL,       BULLET_SPEED_SLOWEST,  aimed, veryLow, soft},
    };
    // clang-format on
};

// One row of the random table, found by its exact level rather than a range. Which part of
// `shootSpeed` is filled goes with the shooter type: aimed rows use the first and leave the second
// 0, while jitter and plain rows leave the first 0. Levels 31 to 33 are the mini-bosses, as their
// `miniBossFloor` is above 0. That factor must stay above MINI_BOSS_CEILING, or minY would exceed
// maxY.
struct RandomPreset {
    int level;
    double percMoving;
    double percShooting;
    double shotMaxY;
    ShootSpeed shootSpeed;
    ShooterType shooterType;
    ShootMod shootMod;
    double miniBossFloor;  ///< How low a mini-boss flies, in units of its entry height; 0 for the field.
};

constexpr double MINI_BOSS_CEILING = 0.9;

// clang-format off
constexpr RandomPreset RANDOM_PRESETS[] = {
    { 0, 0.05,  0,     720, {0, 0}, plain,  exact,   0},
    { 1, 0.005, 0.01,  250, {0, 7}, jitter, exact,   0},
    { 2, 0.01,  0.002, 300, {6, 0}, aimed,  veryLow, 0},
    { 3, 0.025, 0.007, 300, {7, 0}, aimed,  low,     0},
    { 4, 0.025, 0.01,  315, {8, 0}, aimed,  mid,     0},
    { 5, 0.02,  0.01,  315, {8, 0}, aimed,  mid,     0},
    { 6, 0.027, 0.018, 320, {0, 8}, plain,  exact,   0},
    { 7, 0.029, 0.02,  320, {0, 8}, plain,  exact,   0},
    {31, 0.001, 0.01,  400, {8, 0}, aimed,  veryLow, 1.3},
    {32, 0.001, 0.01,  440, {8, 0}, aimed,  exact,   1.5},
    {33, 0.001, 0.03,  400, {9, 0}, aimed,  mid,     1.6},
};
// clang-format on

AIData pathPreset(int type) {
    // Both bounds count, so type 213 takes the row for 212 to 215, and 228 still belongs to the
    // row that starts at 224.
    const auto* row = std::ranges::find_if(
        PathPresets::ROWS, [type](const PathPreset& preset) { return type >= preset.first && type <= preset.last; });
    if (row == std::end(PathPresets::ROWS)) return {};
    // Fields not named here, such as `area` and `respawnOnDie`, keep AIData's defaults. C++ wants
    // named fields in the order of their declaration, so a new one has to go in its proper place.
    // The row's single shot speed fills the first part of `shootSpeed`; it is negative for types 2
    // to 5.
    return {.speed = row->speed,
            .rotationMode = row->rotationMode,
            .percShooting = row->percShooting,
            .shootSpeed = {row->shotSpeed, 0},
            .shooterType = row->shooterType,
            .shootMod = row->shootMod,
            .shotType = row->shotType,
            .followPlayer = type >= FIRST_PURSUER && type <= LAST_PURSUER};
}

}  // namespace

EnemyArea EnemyArea::of(const Rect& rect) {
    return {truncate(rect.left()), truncate(rect.top()), truncate(rect.right()), truncate(rect.bottom())};
}

AIData AI::getAIPathData(int AiType) {
    if (AiType <= AT_KIND_SPEED) return pathPreset(AiType);
    // The pursuer test sees the lowered number too, so 1505 follows the player like 505. A lowered
    // number without a row, such as 1 from 1001, gives defaults with SPEED_VISUAL on top.
    AIData data = pathPreset(AiType - AT_KIND_SPEED);
    data.speed = SPEED_VISUAL;
    return data;
}

// The field's area is read from GameVars on each call and copied as whole numbers, so data handed
// out earlier does not follow a later change of the area.
AIData AI::getAIRandomData(int AI_level) {
    AIData data{.shotType = ShotType::directional,
                .area = EnemyArea::of(GameVars::_gameArea_forEnemiesVertical),
                .respawnOnDie = true};
    // Levels 8 to 30, for example, have no row and return with just the common values above.
    const auto* row = std::ranges::find(RANDOM_PRESETS, AI_level, &RandomPreset::level);
    if (row == std::end(RANDOM_PRESETS)) return data;

    // The row has no speed, rotation mode or shot type, so those stay as set above or at AIData's
    // defaults.
    data.percMoving = row->percMoving;
    data.percShooting = row->percShooting;
    data.shotMaxY = row->shotMaxY;
    data.shootSpeed = row->shootSpeed;
    data.shooterType = row->shooterType;
    data.shootMod = row->shootMod;
    if (row->miniBossFloor > 0) {
        // Writing through `area` relies on its having been filled in above. Just the vertical
        // bounds change; the sides stay those of the field. With an entry height of 100, level 31
        // flies between 90 and 130, and level 33 between 90 and 160.
        data.area->minY = truncate(GameVars::UFO_POSITION_Y * MINI_BOSS_CEILING);
        data.area->maxY = truncate(GameVars::UFO_POSITION_Y * row->miniBossFloor);
        data.moveAfterHit = true;
        // Overrides the common value: a mini-boss does not come back once it is dead.
        data.respawnOnDie = false;
    }
    return data;
}

}  // namespace zumlet
