#include <nlohmann/json.hpp>

#include "Fuzzing.h"

namespace zumlet {

constexpr int VERTICAL_STAGE = 4;
constexpr int FALLING_STAGE = 8;

// The input is played as a stage of each direction.
void fuzz(std::string_view input) {
    // The loader turns these away, and the file before would be played again.
    if (!nlohmann::json::accept(input)) return;
    for (const int level : {FuzzedGame::SIDE_STAGE, VERTICAL_STAGE, FALLING_STAGE}) {
        FuzzedGame& harness = FuzzedGame::fresh();
        harness.setLevel(level, input);
        harness.enterStage(level);
        harness.play(level == FuzzedGame::SIDE_STAGE ? 50 : 10);
    }
}

}  // namespace zumlet
