#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/AI.h"

namespace zumlet {

struct PathData;

/// What an enemy's picture can play.
enum class EnemyAnimation { standby, move, die, attack, fly, moveBack };

/// A run of one of the stage's special particle emitters.
struct ParticleRelease {
    int id = 0;
    double seconds = 0;
};

/// What a step tells the enemy that reaches it.
struct StepCommands {
    /// As the value of `AI`: go back to the preset that the enemy entered play with.
    static constexpr int INITIAL_AI = -1;

    /// The step carries a command text. That alone makes the enemy reload its preset.
    bool hasData = false;
    std::optional<EnemyAnimation> animation;
    std::optional<int> AI;
    std::optional<RotationMode> rotationMode;
    std::optional<double> rotation;  ///< Degrees.
    std::vector<const PathData*> newPaths;
    std::optional<ParticleRelease> releaseParticle;
    bool doesLoop = false;
};

/// A way point: where the enemy is, in screen pixels, at frame `frm` of a game at 60 frames a second.
struct PathStep {
    double frm = 0;
    double x = 0;
    double y = 0;
    /// Null for most steps. Held apart, the commands would otherwise make up three quarters of every step.
    std::unique_ptr<const StepCommands> commands;
};

enum class PathType { independent, followScroll };

/// One flight path. It has at least one step.
struct PathData {
    std::string pathID;
    PathType type = PathType::independent;
    std::vector<PathStep> steps;
};

/// An enemy's place on a flight path. The path belongs to the PathTable and is shared by all who fly it. A cursor
/// over no path has no segments, so whoever follows it leaves play at once.
class Path {
public:
    static constexpr PathType TYPE_INDEPENDENT = PathType::independent;
    static constexpr PathType TYPE_FOLLOWSCROLL = PathType::followScroll;

    struct Segment {
        int vx = 0;
        int vy = 0;
    };

    explicit Path(const PathData* pathData = nullptr);

    /// The length of the segment that begins at the cursor, in frames at 60 a second; 0 on the last step.
    int getFramesToNextCoords() const;
    /// The same in running frames. They are counted from the path's start, so that each step is reached when it is due
    /// and the path keeps its time at every rate: a segment may take a frame more or less than its own share.
    int getRunningFramesToNextCoords() const;
    /// How far the running frames flown up to the cursor reach past its step, in frames at 60 a second: the part of
    /// the frame that reached the step which lies beyond it.
    double designFramesAhead() const;
    /// The commands of the step at the cursor.
    const StepCommands& processExtraStepData() const;
    void nextStep();
    /// The movement of the segment that ends at the cursor.
    Segment getVectorToNextCoords() const;
    bool isLastStep() const { return _isLastStep; }

    PathType type = TYPE_INDEPENDENT;

private:
    std::size_t stepCount() const { return _pathData ? _pathData->steps.size() : 0; }

    const PathData* _pathData;
    std::size_t _currentStep = 0;
    bool _isLastStep = false;
    int _designFramesFlown = 0;  ///< Up to the cursor.
    int _runningFramesFlown = 0;
};

}  // namespace zumlet
