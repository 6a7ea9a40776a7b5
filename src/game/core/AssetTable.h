#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zumlet {

/// What an asset's files are. All four flags are false for a name of no kind.
struct AssetKind {
    bool needPremultipliedAlpha = false;  ///< Never stored as a JPEG or a compressed texture.
    bool isJustAnImage = false;
    bool isAtlas = false;
    bool isJSON = false;
};

/// The names of everything that the game loads, and which stage needs which.
class AssetTable {
public:
    using Paths = std::vector<std::string>;

    // Lists that are asked for like a stage's.
    static constexpr int LEVEL_ADS = -2, LEVEL_INIT = -1, LEVEL_MAIN_MENU = 0, LEVEL_GAME_END = 24;

    // The names that the code itself needs. A level file can ask for any through `nameOfConstant`.
    static constexpr std::string_view ATLAS_COMMON = "gui_and_game_elements", ATLAS_PELLIX_ATTACK = "pellix_attack",
                                      IMAGE_HOW_TO_MOVE = "how_to_move", IMAGE_HOW_TO_PLAY = "how_to_play",
                                      IMAGE_GAME_OVER = "gameOverPic", PATHS_JSON = "paths";

    /// "caveBG1" for "IMAGE_CAVE1_BG".
    static std::optional<std::string_view> nameOfConstant(std::string_view constant);

    static AssetKind filterThisAssetExtension(std::string_view name);
    static Paths filterAssetPaths(std::string_view name);

    /// The files of the stages' assets in the order of loading, without level files. A shared one is listed again.
    static Paths getLevelAssets(std::span<const int> stagesToLoad);

    static std::span<const std::string_view> getSoundEffects();
    static std::span<const std::string_view> getSongs();
};

}  // namespace zumlet
