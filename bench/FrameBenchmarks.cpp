// The worst frame, as it is and with ten times the objects.

#include <benchmark/benchmark.h>

#include <chrono>

#include "frame/Allocations.h"
#include "frame/WorstFrame.h"

namespace zumlet {
namespace {

// Few enough that the stage's scenery lasts.
constexpr int FRAMES = 2000;

// Names the half of a frame that a benchmark reports. The other half still runs, untimed.
enum class Part { Logic, Batches };

// Plays whole frames and reports one part of each. Logic and batches both run whichever is timed,
// so the two benchmarks go through the same course of frames, and the refill stays outside the
// clock.
void measure(benchmark::State& state, Part timed) {
    WorstFrame scene(static_cast<int>(state.range(0)));
    std::size_t allocations = 0;
    int mostDrawCalls = 0;
    const auto run = [&](Part part, void (WorstFrame::*step)()) {
        const std::size_t allocationsBefore = allocationCount();
        const auto begun = std::chrono::steady_clock::now();
        (scene.*step)();
        // The clock stops before the allocation counter is read again, so the bookkeeping is not
        // in the time.
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - begun;
        if (part != timed) return;
        allocations += allocationCount() - allocationsBefore;
        state.SetIterationTime(taken.count());
    };
    while (state.KeepRunning()) {
        scene.refill();
        run(Part::Logic, &WorstFrame::runLogic);
        run(Part::Batches, &WorstFrame::buildBatches);
        mostDrawCalls = std::max(mostDrawCalls, scene.list.batchCount());
    }
    // Dividing by FRAMES is right only because withBothCrowds fixes the iterations at that same
    // number.
    state.counters["allocationsPerFrame"] = static_cast<double>(allocations) / FRAMES;
    if (timed == Part::Logic) return;
    state.counters["mostDrawCalls"] = mostDrawCalls;
    // Read after the loop, so this is the last frame's count and not a maximum like the draw
    // calls.
    state.counters["quads"] = static_cast<double>(scene.list.quads().size());
}

void withBothCrowds(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("crowd")->Arg(1)->Arg(10)->Iterations(FRAMES)->UseManualTime()->Unit(benchmark::kMicrosecond);
}

BENCHMARK_CAPTURE(measure, logic, Part::Logic)->Apply(withBothCrowds);
BENCHMARK_CAPTURE(measure, batches, Part::Batches)->Apply(withBothCrowds);

}  // namespace
}  // namespace zumlet
