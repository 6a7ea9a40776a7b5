/*
 * Reads the clocks, the memory figures and the paint cost that the tour prints. Time and memory
 * come from the C and C++ libraries and from Linux's /proc, while the paint cost is added up from
 * a finished draw list without drawing anything.
 */
#include "Gauges.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <string>

#include "engine/gfx/DrawList.h"

namespace zumlet {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

// A negative side counts as zero, so two negative ones cannot multiply to a positive area.
double areaOf(const Rect& rect) {
    return std::max(rect.width, 0.0) * std::max(rect.height, 0.0);
}

// Of a turned quad, the clip is taken to cut off the same share as of the box around it.
double shownArea(const DrawList::Quad& quad, const Rect& clip) {
    const auto& [a, b, c, d] = quad.corners;
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [top, bottom] = std::minmax({a.y, b.y, c.y, d.y});
    const Rect box{left, top, right - left, bottom - top};
    // The cross product of the two sides that meet at corner a, which holds for turned quads too.
    // A quad of 100 by 50 with half its box clipped away counts 5000 * 2500 / 5000 = 2500 pixels.
    // A flat one returns 0 before its box can divide by zero.
    const double whole = std::abs((b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x));
    return whole > 0 ? whole * areaOf(intersection(box, clip)) / areaOf(box) : 0;
}

}  // namespace

double wallMilliseconds() {
    return Milliseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double processorMilliseconds() {
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

double mebibytesOf(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // Steps over the name and its colon; stod skips the blanks and stops at the unit. The
        // kernel gives kB, so 204800 becomes 200.
        if (line.starts_with(field)) return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    // The file could not be read, or has no such line.
    return NAN;
}

void forgetPeakMemory() {
    // Writing 5 here makes the kernel set the peak back to the present resident size.
    std::ofstream("/proc/self/clear_refs") << "5";
}

double allocatedMebibytes() {
    return static_cast<double>(mallinfo2().uordblks) / (1 << 20);
}

double screensPainted(const DrawList& list) {
    double pixels = 0;
    for (int index = 0; index < std::ssize(list.batches()); ++index) {
        const DrawList::Batch& batch = list.batches()[index];
        // Batches that lie before their layer's first one, or in a layer that is not shown, cost
        // nothing.
        if (index < list.layers()[batch.layer].firstBatch || !list.isShown(batch.layer)) continue;
        if (batch.shownLayer != 0) pixels += areaOf(list.layers()[batch.shownLayer].bounds);
        // A batch's quads are chained by index, and a negative index ends the chain.
        for (int quad = batch.firstQuad; quad >= 0; quad = list.quads()[quad].next) {
            pixels += shownArea(list.quads()[quad], batch.material.clip);
        }
    }
    // Overlapping quads add up: 1843200 pixels on a viewport of 1280x720 make 2.
    return pixels / areaOf(list.viewport());
}

}  // namespace zumlet
