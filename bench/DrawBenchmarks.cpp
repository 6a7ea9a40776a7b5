// The fixed frames of the picture tests, each drawn again and again at 1280x720 on the software renderer: what their
// pixels cost, apart from the game's logic. Under callgrind (bench/measure instructions) the count is the same
// whatever else the machine is doing.

#include <benchmark/benchmark.h>

#include <string>

#include "harness/FixedFrames.h"

namespace zumlet {
namespace {

constexpr int DRAWS = 20;

/// Reading a pixel back waits until the renderer's threads have finished the frame.
void drawAndFinish(GameHarness& harness) {
    harness.game().draw();
    benchmark::DoNotOptimize(harness.host.pixel(0, 0));
}

/// The one that is timed and counted.
[[gnu::noinline]] void drawFixedFrame(GameHarness& harness) {
    drawAndFinish(harness);
}

void draw(benchmark::State& state, const FixedFrame& frame) {
    GameHarness harness(fixedFrameHost());
    if (!playToFixedFrame(harness, frame)) return state.SkipWithError("the stage did not start");
    drawAndFinish(harness);  // The first drawing uploads the pictures and compiles the shaders.
    for (auto _ : state) drawFixedFrame(harness);
}

const bool REGISTERED = [] {
    for (const FixedFrame& frame : FIXED_FRAMES) {
        benchmark::RegisterBenchmark((std::string("draw/") + frame.name).c_str(), draw, frame)
            ->Iterations(DRAWS)
            ->MeasureProcessCPUTime()
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace zumlet
