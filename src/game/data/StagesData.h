#pragma once

#include <span>
#include <string_view>

namespace zumlet {

/// The way a stage, or its scenery, travels.
enum class Orientation { SCROLL_NULL, SCROLL_RIGHT, SCROLL_UP, SCROLL_DOWN, SCROLL_LEFT, SCROLL_HORIZONTAL };

struct PowerupData {
    double _powerupPerc = 0;
    int _powerupMax = 0;
};

/// Who lives on a vertical stage. The two lists are paired by index.
struct LevelEnemyData {
    int topBossID = 0;
    int maxEnemies = 0;
    double timerOut = 0;
    double percMiniBossAppear = 0;
    int maxMiniBosses = 0;
    std::string_view enemesAItype;
    int miniBossIA = 0;
    int miniBossVisual = 0;
    std::span<const int> enemiesVisualID;
    std::span<const int> enemiesAILevel;
};

/// What a stage builds one of its own particle emitters from.
struct SpecialParticle {
    std::string_view configuration;
    std::string_view texture;
};

struct FilteredLevel {
    int level = 0;
    bool increaseDifficulty = false;

    bool operator==(const FilteredLevel&) const = default;
};

/// The table of the stages, and the rules that lead from one to the next. Stage 0 is the still scenery of the title
/// screen, 1 to 23 are the campaign, 24 stands for the ending, and 100, 101 and 106 are extras that no rule leads to.
class StagesData {
public:
    using enum Orientation;

    static constexpr int LAST_STAGE = 23;
    static constexpr int WORLD_FIRST_STAGES[] = {1, 3, 10, 15, 19};

    static bool isPlayable(int level);
    static bool isBonusStage(int level);
    static Orientation getOrientationFromLevel(int level);
    static Orientation getPlayerOrientationFromLevel(int level);
    static Orientation getBackgroundOrientationFromLevel(int level);
    static std::string_view getLevelSong(int level);
    static PowerupData getPowerupDataFromLevel(int level);
    static std::span<const SpecialParticle> specialParticles(int level);
    static LevelEnemyData getLevelEnemyData(int level);

    /// These two depend on the running game's difficulty and on whether its secret stages are open.
    static int getNextLevel(int preCurrentLevel);
    static FilteredLevel filterLevel(int nextLevel);
};

}  // namespace zumlet
