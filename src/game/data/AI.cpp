#include "game/data/AI.h"

#include <algorithm>

#include "game/data/GameVars.h"

namespace zumlet {

namespace {

constexpr int AT_KIND_SPEED = 1000;
constexpr int FIRST_PURSUER = 500, LAST_PURSUER = 509;

constexpr auto ahead = AI::ROTATION_TYPE_POINT_DIRECTION, tween = AI::ROTATION_TYPE_POINT_DIRECTION_TWEEN,
               lock = AI::ROTATION_TYPE_LOCK, atBee = AI::ROTATION_TYPE_LOCK_IN_PLAYER,
               smooth = AI::ROTATION_TYPE_POINT_DIRECTION_SMOOTH,
               side = AI::ROTATION_TYPE_LOCK_IN_PLAYER_LOOK_HORIZONTAL;
constexpr auto plain = AI::SHOOT_TYPE_MOVEMENT_DIRECTION, fixed = AI::SHOOT_TYPE_FIXED_DIRECTION,
               jitter = AI::SHOOT_TYPE_FIXED_DIRECTION_RANDOM, aimed = AI::SHOOT_TYPE_LOCK_PLAYER;
constexpr ShootMod veryLow = AI::PRECISION_VERYLOW, low = AI::PRECISION_LOW, mid = AI::PRECISION_MID,
                   high = AI::PRECISION_HIGH, precise = AI::PRECISION_PRECISE, exact{};
constexpr auto soft = ShotType::destructible, hard = ShotType::nonDestructible;
constexpr std::optional<double> kinds = std::nullopt;
constexpr double paths = AI::SPEED_PATH;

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

// clang-format off
constexpr PathPreset PATH_PRESETS[] = {
    // types   speed  turning chance shot speed, flight, precision, kind
    {  2,   2, kinds, tween,  0.002, -8, fixed, exact,   hard},
    {  3,   3, kinds, ahead,  0.007, -8, fixed, exact,   hard},
    {  4,   4, kinds, ahead,  0.03,  -8, fixed, exact,   hard},
    {  5,   5, 6,     ahead,  0.1,   -8, fixed, exact,   hard},
    {  6,   6, kinds, ahead,  0.002,  4, aimed, veryLow, hard},
    { 10,  10, 3,     ahead,  0.002,  4, aimed, veryLow, hard},
    { 11,  11, 4,     ahead,  0.007,  4, aimed, veryLow, hard},
    { 12,  12, 4,     ahead,  0.007,  4, aimed, low,     soft},
    { 13,  13, 5,     ahead,  0.007,  4, aimed, low,     hard},
    { 14,  14, 5,     ahead,  0.01,   6, aimed, low,     hard},
    { 15,  15, 5,     ahead,  0.01,   6, aimed, mid,     hard},
    { 16,  16, 5,     ahead,  0.01,   8, aimed, mid,     hard},
    { 17,  18, 5,     atBee,  0.03,   8, aimed, mid,     hard},
    { 19,  19, 6,     atBee,  0.03,   6, aimed, high,    soft},
    { 20,  20, 6,     atBee,  0.03,   8, aimed, high,    hard},
    { 21,  23, 6,     atBee,  0.1,   10, aimed, high,    hard},
    { 24,  24, 6,     atBee,  0.1,   13, aimed, high,    hard},
    { 25,  25, 6,     atBee,  0.2,   13, aimed, high,    hard},
    { 40,  40, 4,     atBee,  0,      2, aimed, high,    hard},
    { 41,  41, 5,     atBee,  0,      2, aimed, high,    hard},
    { 42,  42, 6,     atBee,  0,      2, aimed, high,    hard},
    { 43,  43, 7,     atBee,  0,      2, aimed, high,    hard},
    { 44,  44, 8,     atBee,  0,      2, aimed, high,    hard},
    { 45,  45, 10,    atBee,  0,      2, aimed, high,    hard},
    { 46,  46, 12,    atBee,  0,      2, aimed, high,    hard},
    { 50,  50, 4,     atBee,  0.002,  2, aimed, high,    hard},
    { 51,  51, 5,     atBee,  0.002,  2, aimed, high,    hard},
    { 52,  52, 6,     atBee,  0.002,  2, aimed, high,    hard},
    { 53,  53, 7,     atBee,  0.002,  2, aimed, high,    hard},
    { 54,  54, 8,     atBee,  0.002,  2, aimed, high,    hard},
    { 55,  55, 10,    atBee,  0.002,  2, aimed, high,    hard},
    { 56,  56, 12,    atBee,  0.002,  2, aimed, high,    hard},
    {100, 100, paths, atBee,  0.007,  4, aimed, low,     soft},
    {101, 101, paths, atBee,  0.01,   4, aimed, low,     soft},
    {102, 102, paths, atBee,  0.03,  13, aimed, precise, soft},
    {103, 103, paths, atBee,  0.1,    8, aimed, high,    hard},
    {104, 104, paths, atBee,  0.1,    8, aimed, low,     soft},
    {105, 105, paths, atBee,  0.065,  8, aimed, veryLow, soft},
    {106, 106, paths, atBee,  0.4,   10, aimed, veryLow, soft},
    {107, 107, paths, atBee,  0.065,  8, aimed, high,    hard},
    {120, 120, 7,     smooth, 0.01,   4, aimed, high,    soft},
    {121, 121, 7,     smooth, 0.03,   4, aimed, high,    soft},
    {140, 140, 7,     side,   0.065,  3, aimed, precise, soft},
    {141, 141, 4,     side,   0.1,    2, aimed, precise, soft},
    {200, 200, paths, lock,   0.001,  3, aimed, veryLow, soft},
    {201, 201, paths, side,   0.007,  4, aimed, mid,     soft},
    {202, 202, paths, ahead,  0.03,   6, aimed, mid,     soft},
    {203, 203, paths, ahead,  0.065,  6, aimed, veryLow, soft},
    {204, 204, paths, ahead,  0.065,  6, aimed, low,     soft},
    {205, 205, paths, ahead,  0.1,    8, aimed, low,     soft},
    {206, 206, paths, ahead,  0.1,    8, aimed, low,     hard},
    {207, 207, paths, atBee,  0.2,    8, aimed, low,     hard},
    {208, 208, paths, atBee,  0.2,    8, aimed, low,     soft},
    {210, 210, paths, atBee,  0.1,    6, aimed, mid,     hard},
    {211, 211, paths, atBee,  0.1,    8, aimed, mid,     hard},
    {212, 215, paths, atBee,  0.2,    8, aimed, mid,     hard},
    {216, 217, paths, atBee,  0.2,   10, aimed, high,    hard},
    {218, 218, 8,     atBee,  0.4,   10, aimed, high,    hard},
    {219, 223, paths, atBee,  0.4,   10, aimed, high,    hard},
    {224, 228, paths, atBee,  0.4,   13, aimed, high,    hard},
    {500, 500, 3,     atBee,  0,      0, plain, exact,   hard},
    {501, 501, 4,     atBee,  0,      0, plain, exact,   hard},
    {502, 502, 5,     atBee,  0,      0, plain, exact,   hard},
    {503, 503, 6,     atBee,  0,      0, plain, exact,   hard},
    {504, 504, 12,    atBee,  0,      0, plain, exact,   hard},
    {505, 505, 3,     atBee,  0.007,  8, plain, veryLow, soft},
    {506, 506, 4,     atBee,  0.03,   8, plain, low,     soft},
    {507, 507, 5,     atBee,  0.01,  10, plain, low,     soft},
    {508, 508, 6,     atBee,  0.01,  10, plain, high,    soft},
    {509, 509, 6,     atBee,  0.01,  13, plain, high,    soft},
    {900, 900, paths, lock,   0,      2, aimed, veryLow, soft},
    {901, 901, paths, ahead,  0,      2, aimed, veryLow, soft},
};
// clang-format on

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
    const auto* row = std::ranges::find_if(
        PATH_PRESETS, [type](const PathPreset& preset) { return type >= preset.first && type <= preset.last; });
    if (row == std::end(PATH_PRESETS)) return {};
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
    AIData data = pathPreset(AiType - AT_KIND_SPEED);
    data.speed = SPEED_VISUAL;
    return data;
}

AIData AI::getAIRandomData(int AI_level) {
    AIData data{.shotType = ShotType::directional,
                .area = EnemyArea::of(GameVars::_gameArea_forEnemiesVertical),
                .respawnOnDie = true};
    const auto* row = std::ranges::find(RANDOM_PRESETS, AI_level, &RandomPreset::level);
    if (row == std::end(RANDOM_PRESETS)) return data;

    data.percMoving = row->percMoving;
    data.percShooting = row->percShooting;
    data.shotMaxY = row->shotMaxY;
    data.shootSpeed = row->shootSpeed;
    data.shooterType = row->shooterType;
    data.shootMod = row->shootMod;
    if (row->miniBossFloor > 0) {
        data.area->minY = truncate(GameVars::UFO_POSITION_Y * MINI_BOSS_CEILING);
        data.area->maxY = truncate(GameVars::UFO_POSITION_Y * row->miniBossFloor);
        data.moveAfterHit = true;
        data.respawnOnDie = false;
    }
    return data;
}

}  // namespace zumlet
