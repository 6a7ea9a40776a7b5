#pragma once

#include <string_view>

#include "harness/GameHarness.h"

namespace zumlet {

/// Each fuzzer defines this: it must survive any input.
void fuzz(std::string_view input);

/// The real game, with a level file and a paths file small enough to be read thousands of times.
class FuzzedGame : public GameHarness {
public:
    static constexpr int SIDE_STAGE = 6;

    explicit FuzzedGame(TestHostOptions options = {});

    void setLevels(std::string_view file);
    void setPaths(std::string_view file) { host.putAsset("assets/data/paths.json", file); }

    /// With the trigger held, and every few frames as far towards drawing as one gets without a screen.
    void play(int frames);
};

}  // namespace zumlet
