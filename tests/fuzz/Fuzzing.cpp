#include "Fuzzing.h"

#include <algorithm>
#include <random>

#include "engine/gfx/DrawList.h"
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

/// Changing bytes seldom turns one number into another that matters, and keeps the rest well-formed.
void replaceANumber(std::string& text, std::minstd_rand& random) {
    std::size_t first = text.find_first_of("0123456789", random() % (text.size() + 1));
    if (first == std::string::npos) return;
    first = text.find_last_not_of("-.0123456789", first) + 1;
    const std::size_t length = text.find_first_not_of("-.0123456789e", first) - first;
    text.replace(first, length, EDGE_NUMBERS[random() % std::size(EDGE_NUMBERS)]);
}

}  // namespace

FuzzedGame::FuzzedGame(TestHostOptions options) : GameHarness(std::move(options)) {
    setLevels("[]");
    setPaths(PATHS);
}

void FuzzedGame::setLevels(std::string_view file) {
    for (int level = 0; level <= StagesData::LAST_STAGE; ++level) {
        host.putAsset(fmt::format("assets/data/level{}.json", level), file);
    }
}

void FuzzedGame::play(int frames) {
    host.pressKey('Z');
    DrawList list;
    for (int frame = 0; frame < frames; ++frame) {
        step();
        if (frame % FRAMES_PER_DRAWING != 0) continue;
        game().stage.setWindowSize(host.drawableSize());
        game().stage.collect(list);
    }
    host.releaseKey('Z');
}

}  // namespace zumlet

extern "C" std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t room);

extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t room, unsigned seed) {
    std::minstd_rand random(seed);
    if (random() % 3 == 0) return LLVMFuzzerMutate(data, size, room);
    std::string text(data, size);
    zumlet::replaceANumber(text, random);
    return text.copy(data, room);
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    zumlet::fuzz({data, size});
    return 0;
}
