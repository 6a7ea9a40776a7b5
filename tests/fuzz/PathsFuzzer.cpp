#include "Fuzzing.h"

namespace zumlet {

// An enemy flies each of the paths "a", "b" and "c".
void fuzz(std::string_view input) {
    FuzzedGame& harness = FuzzedGame::fresh();
    harness.setPaths(input);
    harness.setLevel(FuzzedGame::SIDE_STAGE, R"([
        {"item":"enemy","prop":{"AIType":901,"depth":17,"pathType":"a","visualType":2,"x":0,"y":0}},
        {"item":"enemy","prop":{"AIType":1,"depth":17,"pathType":"b","visualType":11,"x":0,"y":0}},
        {"item":"enemy","prop":{"AIType":900,"depth":17,"pathType":"c","visualType":43,"x":0,"y":0,"isBoss":1}}])");
    if (harness.game().enemyPaths.size() == 0) return;
    harness.enterStage(FuzzedGame::SIDE_STAGE);
    harness.play(60);
}

}  // namespace zumlet
