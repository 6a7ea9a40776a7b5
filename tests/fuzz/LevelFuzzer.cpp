#include "Fuzzing.h"

namespace zumlet {

constexpr int VERTICAL_STAGE = 4;
constexpr int FALLING_STAGE = 8;

// The input is the title screen's scenery, and then a stage of each direction.
void fuzz(std::string_view input) {
    FuzzedGame harness;
    harness.setLevels(input);
    harness.boot();
    for (const int level : {FuzzedGame::SIDE_STAGE, VERTICAL_STAGE, FALLING_STAGE}) {
        harness.enterStage(level);
        harness.play(80);
    }
}

}  // namespace zumlet
