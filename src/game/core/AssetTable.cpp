/*
 * Turns asset names into the file paths to load. One table gives each name its kind, another lists
 * the names that a stage needs, and getLevelAssets joins them: it finds the stage's row, then
 * filterAssetPaths looks up the kind of each name and builds one path, or two for an atlas. The
 * tables are constant and are searched from the top, so the code keeps no state. They meet by the
 * plain name, which must be spelt alike in both.
 */
#include "game/core/AssetTable.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "game/data/GameVars.h"

namespace zumlet {
namespace {

// Also the answer for an unknown name. It gives a path under images with a blank for an extension;
// no row of STAGE_ASSETS names such an asset.
constexpr AssetKind NONE{};
constexpr AssetKind PICTURE{.isJustAnImage = true};
// The alpha flag outranks the others in the choice of extension, so these are PNG files on every
// platform.
constexpr AssetKind ALPHA_PICTURE{.needPremultipliedAlpha = true, .isJustAnImage = true};
constexpr AssetKind ATLAS{.isAtlas = true};
constexpr AssetKind ALPHA_ATLAS{.needPremultipliedAlpha = true, .isAtlas = true};
constexpr AssetKind DATA{.isJSON = true};

// One row, found by constant when a level file asks and by name when a path is built.
struct Asset {
    std::string_view constant;
    std::string_view name;
    AssetKind kind;
};

// The kind comes from the last column, not from the prefix of the constant: IMAGE_TIMERBOSS_1 is
// an atlas and so brings an XML file with its picture.
constexpr Asset ASSETS[] = {
    {"ATLAS_TITLE", "titleScreen", ATLAS},
    {"ATLAS_LOADING", "loading", ALPHA_ATLAS},
    {"ATLAS_COMMON", AssetTable::ATLAS_COMMON, ALPHA_ATLAS},
    {"ATLAS_PELLIX_ATTACK", AssetTable::ATLAS_PELLIX_ATTACK, ALPHA_ATLAS},
    {"ATLAS_INTERLUDE", "interlude", ATLAS},
    {"ATLAS_ADS", "ads", ATLAS},
    {"ATLAS_SMOKE", "smoke", ALPHA_ATLAS},
    {"ATLAS_BG_SET1", "backgroundSet1", ALPHA_ATLAS},
    {"ATLAS_BG_SET2", "backgroundSet2", ALPHA_ATLAS},
    {"ATLAS_BG_SET4", "backgroundSet4", ALPHA_ATLAS},
    {"ATLAS_BG_SET3", "backgroundSet3", ATLAS},
    {"ATLAS_BG_SET5", "backgroundSet5", ATLAS},
    {"ATLAS_BG_SET6", "backgroundSet6", ATLAS},
    {"ATLAS_BG_SET7", "backgroundSet7", ATLAS},
    {"ATLAS_BG_SET7_2", "backgroundSet7-2", ATLAS},
    {"ATLAS_BG_SET8", "backgroundSet8", ATLAS},
    {"ATLAS_BG_SET9", "backgroundSet9", NONE},
    {"ATLAS_STAGES_VERTICAL", "stages_vertical", NONE},
    {"ATLAS_STAGES_HORIZONTAL", "stages_horizontal", NONE},
    {"IMAGE_CREDITS", "credits", PICTURE},
    {"IMAGE_END_OF_GAME", "endOfGame", PICTURE},
    {"IMAGE_HOW_TO_MOVE", AssetTable::IMAGE_HOW_TO_MOVE, PICTURE},
    {"IMAGE_HOW_TO_PLAY", AssetTable::IMAGE_HOW_TO_PLAY, PICTURE},
    {"IMAGE_GAME_OVER", AssetTable::IMAGE_GAME_OVER, PICTURE},
    {"IMAGE_CAVE1_COLUMNS", "caveBG2", ALPHA_PICTURE},
    {"IMAGE_CAVE_BLUE_COLUMNS", "caveColumnsBlue", ALPHA_PICTURE},
    {"IMAGE_CAVE1_BG", "caveBG1", PICTURE},
    {"IMAGE_CAVEBLUE_BG", "caveBGBlue", PICTURE},
    {"IMAGE_CAVE2_BG", "caveBG1_breaking", PICTURE},
    {"IMAGE_FOREST_BG", "forestBG", PICTURE},
    {"IMAGE_DARK_FOREST_BG", "darkForestBG", PICTURE},
    {"IMAGE_DARK_FOREST_FRONTLAYER_BG", "darkForestBGLayer2", ALPHA_PICTURE},
    {"ATLAS_FOREST_SHADOWS_BG", "forestShadows", ALPHA_ATLAS},
    {"ATLAS_FOREST_GLOWS_BG", "darkForestGlows", NONE},
    {"IMAGE_SUNRISE_BG", "sunriseBG", PICTURE},
    {"ATLAS_SUNRISE", "sunriseSet", ALPHA_ATLAS},
    {"IMAGE_TIMERBOSS_1", "tb1", ATLAS},
    {"IMAGE_TIMERBOSS_2", "tb2", ATLAS},
    {"IMAGE_TIMERBOSS_3", "tb3", ATLAS},
    {"IMAGE_TIMERBOSS_4", "tb4", ATLAS},
    {"IMAGE_TIMERBOSS_5", "tb5", ATLAS},
    {"IMAGE_H_BOSSES_ESCAPE", "bosses_escape", ATLAS},
    {"IMAGE_H_BOSS_20", "boss20", ATLAS},
    {"IMAGE_H_BOSS_21", "boss21", ATLAS},
    {"IMAGE_H_BOSS_22", "boss22", ATLAS},
    {"IMAGE_H_BOSS_23", "boss23", ATLAS},
    {"IMAGE_H_BOSS_24", "boss24", ATLAS},
    {"IMAGE_H_BOSS_50", "boss50", ATLAS},
    {"IMAGE_H_BOSS_51", "boss51", ATLAS},
    {"IMAGE_H_BOSS_52", "boss52", ATLAS},
    {"IMAGE_H_BOSS_56", "boss56", ATLAS},
    {"IMAGE_H_BOSS_53", "boss53", NONE},
    {"ATLAS_MINI_BOSSES", "miniBosses", ATLAS},
    {"ATLAS_ENEMY", "enemySheet", ATLAS},
    {"ATLAS_TOUCHPADHELP", "touchPadHelp", ALPHA_ATLAS},
    {"ATLAS_STAGES_IMAGES", "stagesImages", ATLAS},
    {"ATLAS_MESSAGE_IMAGES", "messageImages", ALPHA_ATLAS},
    {"PATHS_JSON", AssetTable::PATHS_JSON, DATA},
};

struct StageAssets {
    int stage;
    // Places not filled are null, which getLevelAssets skips. Stage 0 uses all six, so a seventh
    // name there needs a larger array.
    std::array<const char*, 6> names;
};

// Names stand in loading order. A stage that is missing here adds no files, and no error is
// raised.
constexpr StageAssets STAGE_ASSETS[] = {
    {-2, {"ads"}},
    {-1, {"loading", "paths", "enemySheet"}},
    {0, {"titleScreen", "gui_and_game_elements", "interlude", "touchPadHelp", "stagesImages", "messageImages"}},
    {1, {"bosses_escape", "backgroundSet1", "smoke"}},
    {2, {"backgroundSet1", "tb1", "smoke"}},
    {3, {"backgroundSet1", "boss50", "smoke"}},
    {4, {"backgroundSet2", "tb2"}},
    {5, {"backgroundSet2"}},
    {6, {"backgroundSet3", "caveBG2", "caveBG1", "boss20"}},
    {7, {"backgroundSet3", "caveBG2", "caveBG1_breaking"}},
    {8, {"backgroundSet2", "boss51", "smoke"}},
    {9, {"backgroundSet1"}},
    {10, {"backgroundSet4", "forestBG", "forestShadows", "boss52"}},
    {11, {"backgroundSet4", "tb3"}},
    {12, {"backgroundSet5", "caveBG1", "caveBG2", "boss21"}},
    {13, {"backgroundSet5", "caveBG1", "caveBG2", "backgroundSet2", "boss51", "smoke"}},
    {14, {"backgroundSet2", "boss51", "smoke"}},
    {15, {"backgroundSet6", "smoke", "boss56"}},
    {16, {"backgroundSet6", "smoke", "tb4"}},
    {17, {"backgroundSet6", "boss22"}},
    {18, {"darkForestBG", "darkForestBGLayer2", "backgroundSet7"}},
    {19, {"darkForestBG", "darkForestBGLayer2", "backgroundSet7", "miniBosses"}},
    {20, {"backgroundSet7-2", "tb5"}},
    {21, {"backgroundSet8"}},
    {22, {"backgroundSet3", "caveBGBlue", "caveColumnsBlue", "boss23"}},
    {23, {"backgroundSet3", "caveBGBlue", "caveColumnsBlue"}},
    {24, {"sunriseBG", "sunriseSet"}},
    {100, {"backgroundSet3", "caveBGBlue", "caveColumnsBlue", "boss20"}},
    {101, {"backgroundSet6", "smoke", "boss56"}},
};

// Each is both the sound's id and its file name: Assets::initSounds takes "boom" from
// assets/audio/boom.mp3.
constexpr std::string_view SOUND_EFFECTS[] = {"bombReady",  "bossDie",      "bugDie0",        "bugDie1",    "bugDie2",
                                              "bugHit",     "playerStart",  "bossHit",        "bossHitB",   "enemyShot",
                                              "introSong",  "miniBossDead", "miniBossMoving", "pickEnergy", "playerDie",
                                              "playerShot", "shotHitShot",  "shotHitEnergy",  "bonusCount", "hitAlt",
                                              "boom",       "exclamation",  "hiveFalls",      "bossEscape", "spark",
                                              "powerUp",    "extralife",    "bigExplosion",   "soundbyte"};

// Assets::initSounds does not load these along with the effects.
constexpr std::string_view SONGS[] = {"tune0",         "tune1",       "tune2",    "tune3",   "tune4",     "tune5",
                                      "tune6",         "tune7",       "tune8",    "bossB",   "tune0loop", "bossBloop",
                                      "levelComplete", "endingStory", "gameOver", "tragedy", "gameEnd"};

// The order of the tests decides. An atlas such as "smoke" is .png even on Android because of its
// alpha flag, while "tb1" is .atf there and .png elsewhere; "caveBG1" has neither flag and is
// .jpg.
std::string_view getAssetExtension(AssetKind kind) {
    if (kind.needPremultipliedAlpha) return ".png";
    if (kind.isAtlas) return GameVars::isAndroid ? ".atf" : ".png";
    if (kind.isJustAnImage) return ".jpg";
    return kind.isJSON ? ".json" : " ";
}

}  // namespace

// Constants are matched exactly, case included. An unknown one gives nullopt, so the caller
// decides what to do about it.
std::optional<std::string_view> AssetTable::nameOfConstant(std::string_view constant) {
    const auto* const asset = std::ranges::find(ASSETS, constant, &Asset::constant);
    if (asset == std::end(ASSETS)) return std::nullopt;
    return asset->name;
}

// The answer does not tell an unknown name apart from one listed as NONE.
AssetKind AssetTable::filterThisAssetExtension(std::string_view name) {
    const auto* const asset = std::ranges::find(ASSETS, name, &Asset::name);
    return asset == std::end(ASSETS) ? NONE : asset->kind;
}

// "smoke" gives images/smoke.png and images/smoke.xml, "caveBG1" just images/caveBG1.jpg, and
// "paths" gives data/paths.json.
AssetTable::Paths AssetTable::filterAssetPaths(std::string_view name) {
    const AssetKind kind = filterThisAssetExtension(name);
    Paths files{fmt::format("{}/{}{}", kind.isJSON ? "data" : "images", name, getAssetExtension(kind))};
    if (kind.isAtlas) files.push_back(fmt::format("images/{}.xml", name));
    return files;
}

// Stage 4 gives four files, a picture and an XML file each for "backgroundSet2" and "tb2". For
// stages 2 and 3 together, the files of "backgroundSet1" and "smoke" appear twice;
// Assets::loadAssets drops the repeats.
AssetTable::Paths AssetTable::getLevelAssets(std::span<const int> stagesToLoad) {
    Paths files;
    for (const int stage : stagesToLoad) {
        const auto* const row = std::ranges::find(STAGE_ASSETS, stage, &StageAssets::stage);
        if (row == std::end(STAGE_ASSETS)) continue;
        for (const char* const name : row->names) {
            if (name) std::ranges::move(filterAssetPaths(name), std::back_inserter(files));
        }
    }
    return files;
}

// The span points at constant data, so it stays valid for the whole run.
std::span<const std::string_view> AssetTable::getSoundEffects() {
    return SOUND_EFFECTS;
}

std::span<const std::string_view> AssetTable::getSongs() {
    return SONGS;
}

}  // namespace zumlet
