/*
 * Answers questions about a stage from one constant table and works out which stage follows
 * another. The plain getters fetch their row through stage(), which makes up a default for numbers
 * without one, so they need no error case. The data for enemies comes from a separate switch.
 * getNextLevel and filterLevel also depend on the running game, namely on its difficulty and on
 * whether the secret stages are open.
 */
#include "game/data/StagesData.h"

#include <algorithm>

#include "game/data/AI.h"
#include "game/data/GameVars.h"

namespace zumlet {
namespace {

using enum Orientation;

// A stage has a single trait, so it cannot be both a bonus and a water stage.
enum Trait { Plain, Bonus, Water };

// The rows are initialised by position, so the order of these fields must match the columns of the
// table. `play` and `scenery` differ on stages 8 and 14, where play scrolls right and the scenery
// down.
struct Stage {
    int number;
    Orientation play;
    Orientation scenery;
    std::string_view song;
    PowerupData powerups;
    Trait trait;
};

// clang-format off
constexpr Stage STAGES[] = {
    {  1, SCROLL_RIGHT, SCROLL_RIGHT, "endingStory", {0.1,   1}, Plain},
    {  2, SCROLL_UP,    SCROLL_UP,    "tune1",       {0.1,   2}, Plain},
    {  3, SCROLL_RIGHT, SCROLL_RIGHT, "tune2",       {0.08,  3}, Plain},
    {  4, SCROLL_UP,    SCROLL_UP,    "tune3",       {0.08,  3}, Plain},
    {  5, SCROLL_RIGHT, SCROLL_RIGHT, "tune4",       {0.06,  4}, Plain},
    {  6, SCROLL_RIGHT, SCROLL_RIGHT, "tune5",       {0.06,  4}, Plain},
    {  7, SCROLL_RIGHT, SCROLL_RIGHT, "bossBloop",   {0.06,  4}, Plain},
    {  8, SCROLL_RIGHT, SCROLL_DOWN,  "endingStory", {0.06,  5}, Plain},
    {  9, SCROLL_RIGHT, SCROLL_RIGHT, "tune1",       {0.09,  7}, Bonus},
    { 10, SCROLL_RIGHT, SCROLL_RIGHT, "tune6",       {0.08,  5}, Plain},
    { 11, SCROLL_UP,    SCROLL_UP,    "tune3",       {0.08,  5}, Plain},
    { 12, SCROLL_RIGHT, SCROLL_RIGHT, "tune5",       {0.08,  6}, Plain},
    { 13, SCROLL_RIGHT, SCROLL_RIGHT, "bossBloop",   {0.08,  6}, Plain},
    { 14, SCROLL_RIGHT, SCROLL_DOWN,  "endingStory", {0.08,  6}, Plain},
    { 15, SCROLL_RIGHT, SCROLL_RIGHT, "tune7",       {0.08,  7}, Water},
    { 16, SCROLL_UP,    SCROLL_UP,    "tune3",       {0.08,  7}, Plain},
    { 17, SCROLL_RIGHT, SCROLL_RIGHT, "tune5",       {0.08,  8}, Plain},
    { 18, SCROLL_RIGHT, SCROLL_RIGHT, "tune1",       {0.09, 10}, Bonus},
    { 19, SCROLL_RIGHT, SCROLL_RIGHT, "tune8",       {0.08,  8}, Plain},
    { 20, SCROLL_UP,    SCROLL_UP,    "tune3",       {0.2,   9}, Plain},
    { 21, SCROLL_RIGHT, SCROLL_RIGHT, "tune4",       {0.07,  9}, Plain},
    { 22, SCROLL_RIGHT, SCROLL_RIGHT, "tune5",       {0.08, 12}, Plain},
    { 23, SCROLL_RIGHT, SCROLL_RIGHT, "bossBloop",   {0.08, 12}, Plain},
    {100, SCROLL_RIGHT, SCROLL_RIGHT, "tune1",       {0.08,  6}, Plain},
    {101, SCROLL_RIGHT, SCROLL_RIGHT, "tune1",       {0.08,  6}, Water},
    {106, SCROLL_RIGHT, SCROLL_RIGHT, "tune1",       {0.08,  6}, Plain},
    { 24, SCROLL_NULL,  SCROLL_NULL,  "endingStory", {0.08,  6}, Plain},
};
// clang-format on

constexpr int FIRST_SECRET_STAGE = 15;
constexpr int STAGE_AFTER_SECRETS = 19;

constexpr std::string_view Particle_waterSplash0 = "water_splash_0", Particle_waterSplash1 = "water_splash_1";
constexpr SpecialParticle WATER_SPLASHES[] = {{Particle_waterSplash0, "splash_b_2_"},
                                              {Particle_waterSplash1, "splash_b_2_"}};

/// On the vertical stages each enemy kind flies with the behaviour preset of its own number.
constexpr int FIELD_1[] = {1}, FIELD_2[] = {2}, FIELD_3[] = {2, 3}, FIELD_4[] = {3, 4}, FIELD_5[] = {4, 5};
constexpr std::string_view ROAMING = AI::AI_TYPE_RANDOM_MOVE_AND_SHOOT;

// Searches by number, so rows may stand in any order and numbers may have gaps. A number without a
// row gets SCROLL_NULL and "tune1"; 50 would also get the powerups {0.08, 6}, but 0 a default
// PowerupData.
Stage stage(int number) {
    const auto* row = std::ranges::find(STAGES, number, &Stage::number);
    if (row != std::end(STAGES)) return *row;
    return {number, SCROLL_NULL, SCROLL_NULL, "tune1", number > 0 ? PowerupData{0.08, 6} : PowerupData{}, Plain};
}

// Read anew on each call, so the answer follows the state of the running game.
bool secretStagesOpen() {
    return GameVars::running().gameStats.secretLevelEnabled;
}

// With the secret stages closed, 15 to 18 all become 19. With them open, 16 stays 16.
int skipClosedStages(int level) {
    const bool secret = level >= FIRST_SECRET_STAGE && level < STAGE_AFTER_SECRETS;
    return secret && !secretStagesOpen() ? STAGE_AFTER_SECRETS : level;
}

bool beyondEasyGame(int level) {
    return GameVars::DIFFICULTY_LEVEL == GameVars::LEVEL_EASY && level >= GameVars::END_EASY_GAME_LEVEL;
}

}  // namespace

// SCROLL_NULL marks a stage that cannot be played, be it from its row, as for 24, or for want of a
// row. Difficulty and closed secret stages play no part here.
bool StagesData::isPlayable(int level) {
    return stage(level).play != SCROLL_NULL;
}

bool StagesData::isBonusStage(int level) {
    return stage(level).trait == Bonus;
}

Orientation StagesData::getOrientationFromLevel(int level) {
    return stage(level).play;
}

Orientation StagesData::getPlayerOrientationFromLevel(int level) {
    return stage(level).play;
}

Orientation StagesData::getBackgroundOrientationFromLevel(int level) {
    return stage(level).scenery;
}

std::string_view StagesData::getLevelSong(int level) {
    return stage(level).song;
}

PowerupData StagesData::getPowerupDataFromLevel(int level) {
    return stage(level).powerups;
}

// The span refers to a constant that lasts as long as the program, so a caller may keep it.
std::span<const SpecialParticle> StagesData::specialParticles(int level) {
    if (stage(level).trait == Water) return WATER_SPLASHES;
    return {};
}

// The cases are exactly the stages that scroll up in STAGES. A new SCROLL_UP row gets a default
// LevelEnemyData unless a case is added here as well.
LevelEnemyData StagesData::getLevelEnemyData(int level) {
    // clang-format off
    switch (level) {
        //             boss field seconds chance max  path  mini-boss  kinds    presets
        case 2:  return {1,  14,   120,   0.001,  0, ROAMING, 31, 31, FIELD_1, FIELD_1};
        case 4:  return {2,  14,   100,   0.004,  1, ROAMING, 31, 31, FIELD_2, FIELD_2};
        case 11: return {3,  14,    90,   0.005,  3, ROAMING, 32, 31, FIELD_3, FIELD_3};
        case 16: return {4,  15,    90,   0.005,  3, ROAMING, 32, 31, FIELD_4, FIELD_4};
        case 20: return {5,  11,    70,   0.005,  5, ROAMING, 33, 31, FIELD_5, FIELD_5};
        default: return {};
    }
    // clang-format on
}

int StagesData::getNextLevel(int preCurrentLevel) {
    const int next = preCurrentLevel + 1;
    // The limits are tested on the plain successor, before closed stages are skipped. After stage
    // 14, in a game that neither limit ends, the next is 15, or 19 while the secret stages are
    // closed.
    if (next > LAST_STAGE || beyondEasyGame(next)) return GameVars::END_GAME_LEVEL;
    return skipClosedStages(next);
}

FilteredLevel StagesData::filterLevel(int nextLevel) {
    // The end of the game leads back to stage 1 with the flag set; the other two results leave it
    // false.
    if (nextLevel == GameVars::END_GAME_LEVEL) return {1, true};
    if (secretStagesOpen() && beyondEasyGame(nextLevel)) return {GameVars::END_EASY_GAME_LEVEL, false};
    return {skipClosedStages(nextLevel), false};
}

}  // namespace zumlet
