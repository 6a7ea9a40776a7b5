/*
 * Joins two numbers into one ready enemy: the visual type picks a row of the kinds table, the AI
 * number picks a preset, and getData merges them into a record fit for the running screen, rate
 * and difficulty. The results are copies, but they are worked out from the GameVars values of that
 * moment, so the screen scale, frame rate, difficulty and enemy areas have to be set before a
 * record is made. A later change of these does not reach records already built. Path names go
 * through findPath first, which relies on the table handed to init.
 */
#include "game/data/EnemyData.h"

#include <algorithm>

#include "engine/runtime/Log.h"
#include "game/data/GameVars.h"
#include "game/data/PathTable.h"

namespace zumlet {

namespace {

// Rows are filled by position, so a row that sets a rotation mode has to spell out the default
// pollen speed before it.
constexpr double DRIFT = EnemyKind::DEFAULT_POLLEN_SPEED;
constexpr RotationMode LOOKS_SIDEWAYS = RotationMode::lookHorizontal;

// clang-format off
constexpr EnemyKind KINDS[] = {
    // type, width, height, hit points, speed, sideways; pollen: grains, worth, speed
    {   0,  45,  30,    1,  4, false,  0, 0},
    {   1,  45,  30,    1, 12, false,  1, 0.05,   4},
    {   2,  40,  50,    2, 10, true,   1, 0.02,   5},
    {   3,  40,  50,    4, 12, true,   1, 0.025,  6},
    {   4,  25,  50,    7, 14, true,   1, 0.023,  6},
    {   5,  35,  90,   12,  9, true,   1, 0.028,  6},
    {  10,  35,  20,    1,  6, true,   0, 0},
    {  11,  35,  20,    2,  5, true,   0, 0},
    {  12,  35,  20,    5,  4, true,   0, 0},
    {  13,  35,  20,    9,  4, true,   0, 0},
    {  14,  60,  20,   15,  5, true,   0, 0},
    {  15, 160,  40,   22,  3, true,   0, 0,      DRIFT, LOOKS_SIDEWAYS},
    {  16, 200, 100,   13,  5, true,   0, 0,      DRIFT, LOOKS_SIDEWAYS},
    {  17,  20,  35,    5,  7, true,   0, 0},
    {  18,  20,  35,    6,  8, true,   0, 0},
    {  19,  20,  35,    6,  9, true,   0, 0},
    {  20,  40,  70,  100, 10, true,  10, 0.001,  5.5},
    {  21,  30,  60,  160, 10, true,  20, 0.001,  5.5},
    {  22,  30,  60,  240, 10, true,  30, 0.001,  5},
    {  23,  90,  80,  500, 10, true,  30, 0.001,  5.5},
    {  31,  10,  60,    3, 14, true,   3, 0.02,   5.5},
    {  32,  10,  55,    5, 16, true,   5, 0.022,  6.5},
    {  33,  10,  55,    7, 20, true,   6, 0.018,  6.5},
    {  34,  10,  55,    5, 15, true,   4, 0.015,  8.5},
    {  40,  90,  90,   16,  2, true,   0, 0,      0},
    {  41,  35,  60,    2,  1, true,   0, 0,      0},
    {  42,  60,  30,    2, 20, true,   0, 0,      0},
    {  43,  60,  10,   17, 10, true,   0, 0,      0},
    {  44,  90,  90,   70, 15, true,   0, 0,      0},
    {  50,  90, 100,   80,  2, true,   0, 0,      0},
    {  51, 100,  65,  180, 35, true,   0, 0,      0},
    {  52, 120, 120,  250, 30, true,   0, 0,      0},
    {  53,  50,  50,  100,  8, true,  10, 0.001,  5.5},
    {  54,  50,  50,  120,  8, true,  13, 0.001,  5.5},
    {  55,  50,  50,  130,  8, true,  20, 0.001,  5.5},
    {  56,  40, 250,  125, 10, true,   0, 0},
    {  60,  35,  20,    2, 16, true,   1, 0.0001, 6, RotationMode::pointDirection, 0.25},
    { 900,  50, 130,  130,  1, false,  0, 0,      0},
    { 901,  84,  84,   20,  4, false,  0, 0,      0},
    { 902,  50, 130,  260,  1, false,  0, 0,      0},
    { 903,  84,  84,   30,  4, false,  0, 0,      0},
    {1011,   1,   1, 1000,  4, true,   0, 0,      0},
    {1012,   1,   1, 1000,  4, true,   0, 0,      0},
    {1013,   1,   1, 1000,  4, true,   0, 0,      0},
    {1014,   1,   1, 1000,  4, true,   0, 0,      0},
    {1020,   1,   1, 1000,  4, true,   0, 0,      0},
    {1021,   1,   1, 1000,  4, true,   0, 0,      0},
    {1022,   1,   1, 1000,  4, true,   0, 0,      0},
    {1023,   1,   1, 1000,  4, true,   0, 0,      0},
};
// clang-format on

const PathTable* enemyPaths = nullptr;

// A kind's own mode outranks the preset: whatever mode other than pointDirection a row holds, the
// result is lookHorizontal, as for kinds 15 and 16. Next comes following the player, which forces
// lock and ignores the preset's rotation mode.
RotationMode rotationModeOf(const EnemyKind& kind, const AIData& preset) {
    if (kind.rotationMode != RotationMode::pointDirection) return RotationMode::lookHorizontal;
    return preset.followPlayer ? RotationMode::lock : preset.rotationMode;
}

// Copies the preset's shooting values first and converts them only if the preset shoots at all.
// The chance is left per frame at 60, unlike the moving chance in getData, because it is rolled
// once for each such frame.
void setShooting(EnemyRecord& record, const AIData& preset) {
    record.percShooting = preset.percShooting * GameVars::PERC_SHOOT_MOD;  // A chance each frame at 60.
    record.shooterType = preset.shooterType;
    record.shotType = preset.shotType;
    record.shootMod = preset.shootMod;
    record.shotMaxY = preset.shotMaxY;
    // The cap is a design speed, like the table's, so that the fastest shots are as fast on every screen and rate.
    record.shootSpeed = {
        std::min<double>(preset.shootSpeed.x * GameVars::ENEMY_SHOT_SPEED_MOD, GameVars::MAX_ENEMY_BULLET_SPEED),
        preset.shootSpeed.y};
    // The test is on the preset's chance, not on the chance after the difficulty factor. For a
    // preset that never shoots, the speed, miss and height limit stay in design units.
    if (preset.percShooting > 0) {
        const double miss = GameVars::SHOOT_PRECISION_MISS_MOD;
        const ShootMod& mod = preset.shootMod;
        // The cap has already been applied, so 13 at a factor of 0.75 gives 9.75, is held to 8,
        // and on a half-size screen at 30 frames a second becomes 8 * 0.5 * 2 = 8.
        record.shootSpeed = {GameVars::perFrame(record.shootSpeed.x), GameVars::perFrame(record.shootSpeed.y)};
        record.shootMod = {mod.minX * miss, mod.maxX * miss, mod.minY * miss, mod.maxY * miss};
        record.shotMaxY = GameVars::scaled(preset.shotMaxY);
    }
}

}  // namespace

void EnemyData::init(const PathTable& paths) {
    enemyPaths = &paths;
}

// The two reserved names are tested before the table, so a path stored under either of them could
// not be reached. An unknown name, or a call before init, gives a choice of kind path with a null
// pointer.
PathChoice EnemyData::findPath(std::string_view pathType) {
    if (pathType == AI::AI_TYPE_RANDOM_MOVE_AND_SHOOT) return PathChoice::random();
    if (pathType == AI::AI_CONTINUE_PATH) return PathChoice::continuePath();
    const PathData* path = enemyPaths ? enemyPaths->find(pathType) : nullptr;
    if (!path) logError("paths.json has no path \"{}\"", pathType);
    return PathChoice::of(path);
}

EnemyKind EnemyData::getEnemyBasicData(int enemyType) {
    const auto* row = std::ranges::find(KINDS, enemyType, &EnemyKind::visualType);
    EnemyKind kind = row == std::end(KINDS) ? EnemyKind{.visualType = enemyType} : *row;
    // The area comes from GameVars rather than from the table, since it depends on the screen. It
    // is an empty rectangle's until initAreas has run.
    kind.area = EnemyArea::of(GameVars::_gameArea_forEnemiesHorizontal);
    return kind;
}

// For a random mover the number selects from the random presets, otherwise from the path presets,
// so the same number means different behaviour in each case.
EnemyRecord EnemyData::getData(PathChoice pathType, int visualType, int AI_level) {
    const EnemyKind kind = getEnemyBasicData(visualType);
    const AIData preset = pathType.isRandom() ? AI::getAIRandomData(AI_level) : AI::getAIPathData(AI_level);

    EnemyRecord record;
    record.width = GameVars::scaled(kind.width);
    record.height = GameVars::scaled(kind.height);
    record.sideWays = kind.sideWays;
    // The floor of 1 keeps weak kinds alive: 1 * 0.4 rounds to 0 and becomes 1. The score below
    // uses this final value: kind 4 at normal difficulty has 7 * 0.85, rounded to 6, and pays 5 *
    // 6 * 14 = 420.
    record.HP = std::max(1, roundHalfUp(kind.HP * GameVars::HP_MOD));
    record.respawnOnDie = preset.respawnOnDie;

    record.followPlayer = preset.followPlayer;
    // A follower gets no path even if one was chosen. A continuePath choice does count as having a
    // path, though its pointer is null.
    record.hasPath = !pathType.isRandom() && !preset.followPlayer;
    if (record.hasPath) record.pathData = Path(pathType.path);
    // SPEED_PATH is 0 and must not fall back to the kind's speed; scaling leaves it at 0, which
    // the record reads as the path's own timing.
    const bool atKindSpeed = !preset.speed || *preset.speed == AI::SPEED_VISUAL;
    record.speed = GameVars::perFrame(atKindSpeed ? kind.speed : *preset.speed);
    record.rotationMode = rotationModeOf(kind, preset);
    record.area = preset.area.value_or(kind.area);
    // This chance is scaled in proportion to the frame length, so 0.01 becomes 0.02 at 30 frames a
    // second before the difficulty factor.
    record.percMoving = GameVars::stepEachFrame(preset.percMoving) * GameVars::PREC_MOVE_MOD;
    record.moveAfterHit = preset.moveAfterHit;
    setShooting(record, preset);

    record.energyItems = kind.energyItems;
    record.powerUp = kind.powerUp * GameVars::POWERUP_MOD;
    record.powerUpSpeed = kind.powerUpSpeed;

    // The kind's speed as the table writes it, so that a kill pays alike on every screen and at every rate.
    record.score = roundHalfUp(GameVars::SCORE_UNIT * record.HP * kind.speed * kind.scoreMod);
    return record;
}

}  // namespace zumlet
