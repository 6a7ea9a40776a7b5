#pragma once

#include <string_view>

#include "engine/gfx/DrawList.h"
#include "harness/GameHarness.h"

namespace zumlet {

/// Each fuzzer defines this: it must survive any input.
void fuzz(std::string_view input);

/// The real game, started once for all inputs: a start costs a hundred times as much as a short stage.
class FuzzedGame : public GameHarness {
public:
    static constexpr int SIDE_STAGE = 6;

    /// In an empty state, with the settings of a first run. Until they are set, stages are empty and the paths are "a"
    /// and "b".
    static FuzzedGame& fresh();

    void setPaths(std::string_view file);
    void setLevel(int level, std::string_view file);

    /// With the trigger held, and every few frames as far towards drawing as one gets without a screen.
    void play(int frames);

private:
    FuzzedGame();

    std::string _firstSettings;
    DrawList _drawList;
};

}  // namespace zumlet
