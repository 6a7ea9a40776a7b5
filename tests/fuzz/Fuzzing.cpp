/*
 * Connects libFuzzer to the fuzz() of each fuzzer and keeps one running game for those that need
 * it. An input comes in at the entry point at the end, having often had one of its numbers swapped
 * by the mutator first. A fuzzer then takes the game from fresh(), gives it paths or a level,
 * enters a stage and calls play(). The game outlives the input, so fresh() has to undo what the
 * last one left behind.
 */
#include "Fuzzing.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>

#include "game/core/Assets.h"
#include "game/data/StagesData.h"

namespace zumlet {
namespace {

constexpr int FRAMES_PER_DRAWING = 20;

constexpr std::string_view PATHS = R"([
{"pathID":"a","type":"A","steps":[{"frm":0,"x":0,"y":360},{"frm":90,"x":-1400,"y":360}]},
{"pathID":"b","type":"B","steps":[{"frm":0,"x":-300,"y":200},{"frm":20,"x":-400,"y":300,"data":"newPaths:a,b"}]}])";

constexpr std::string_view EDGE_NUMBERS[] = {"0",          "-1",          "1",   "2",     "0.5",     "-0.001",
                                             "17",         "99",          "900", "-900",  "9999999", "-9999999",
                                             "2147483647", "-2147483648", "4e9", "1e300", "-1e300",  "1e-300"};

std::string levelFile(int level) {
    return fmt::format("data/level{}.json", level);
}

/// Changing bytes seldom turns one number into another that matters, and keeps the rest well-formed.
void replaceANumber(std::string& text, std::minstd_rand& random) {
    // The added one allows for an empty text, where the remainder would be a division by zero.
    std::size_t first = text.find_first_of("0123456789", random() % (text.size() + 1));
    if (first == std::string::npos) return;
    // Back from the digit found to the start of its number: any digit of -300 leads to the minus
    // sign. At the start of the text, npos + 1 gives 0.
    first = text.find_last_not_of("-.0123456789", first) + 1;
    const std::size_t length = text.find_first_not_of("-.0123456789e", first) - first;
    text.replace(first, length, EDGE_NUMBERS[random() % std::size(EDGE_NUMBERS)]);
}

}  // namespace

// On a phone a frame covers twice the time.
FuzzedGame::FuzzedGame() : GameHarness({.capabilities = TestHost::phone({1280, 720})}) {
    for (int level = 0; level <= StagesData::LAST_STAGE; ++level) host.putAsset("assets/" + levelFile(level), "[]");
    host.putAsset("assets/data/paths.json", PATHS);
    // Reading a song would take longer than all the rest.
    for (const std::string_view id : Assets::getSongs()) host.hideAsset(fmt::format("assets/audio/music/{}.mp3", id));
    host.plugPad();
    boot();
    // Taken before any input has run, for fresh() to put back.
    _firstSettings = GameVars::prepareDataToSave();
}

FuzzedGame& FuzzedGame::fresh() {
    static FuzzedGame harness;
    Main& game = harness.game();
    game.gotoTitleScreen();  // Ends a game over.
    game.setState(std::make_unique<GameState>());
    harness.step();
    GameVars::useLoadedData(harness._firstSettings);
    GameVars::setDifficulty(GameVars::LEVEL_NORMAL);
    // Comes after the steps above, so that errors they log are not blamed on the next input.
    harness.errors.clear();
    harness.host.sounds.played.clear();
    return harness;
}

void FuzzedGame::setPaths(std::string_view file) {
    // Without exceptions: malformed text becomes a discarded value, which the table gets like any
    // other.
    game().enemyPaths = PathTable(nlohmann::json::parse(file, nullptr, false), 1);
}

void FuzzedGame::setLevel(int level, std::string_view file) {
    host.putAsset("assets/" + levelFile(level), file);
    // Without this the game could go on using the level it loaded before.
    game().assets->disposeAsset(levelFile(level));
}

void FuzzedGame::play(int frames) {
    host.pressKey('Z');
    for (int frame = 0; frame < frames; ++frame) {
        step();
        // Frame 0 counts, so even play(1) collects a drawing; play(50) does so at frames 0, 20 and
        // 40.
        if (frame % FRAMES_PER_DRAWING != 0) continue;
        game().stage.setWindowSize(host.drawableSize());
        game().stage.collect(_drawList);
    }
    host.releaseKey('Z');
}

}  // namespace zumlet

extern "C" std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t room);

extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t room, unsigned seed) {
    std::minstd_rand random(seed);
    // One time in three the bytes change in libFuzzer's own way, which also reaches texts without
    // a number.
    if (random() % 3 == 0) return LLVMFuzzerMutate(data, size, room);
    std::string text(data, size);
    zumlet::replaceANumber(text, random);
    // A longer number may outgrow the buffer; copy() cuts the text at the room there is and
    // returns the length written.
    return text.copy(data, room);
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    zumlet::fuzz({data, size});
    return 0;
}
