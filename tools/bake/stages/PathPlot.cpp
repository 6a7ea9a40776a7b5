/*
 * Draws paths as one SVG picture, a grid of cells in the map's order, and rasterizes it at a
 * reduced size. Each cell is a group moved into position, so way points go in as plain screen
 * coordinates. A path needs at least one step, because its start and its duration are read from
 * the first and last.
 */
#include "bake/stages/PathPlot.h"

#include <algorithm>

#include "bake/jobs/Text.h"
#include "bake/pictures/Rasterizer.h"

namespace zumlet::bake {
namespace {

constexpr int COLUMNS = 4;
constexpr double MARGIN = 180;
// A cell is 1640 by 1080, which leaves 180 px on each side of the screen for way points outside
// it.
constexpr double CELL_WIDTH = SCREEN_WIDTH + 2 * MARGIN;
constexpr double CELL_HEIGHT = SCREEN_HEIGHT + 2 * MARGIN;
constexpr double SCALE = 0.24;

std::string dot(Point place, int radius, const char* colour) {
    return fmt::format(R"(<circle cx="{}" cy="{}" r="{}" fill="{}"/>)", place.real(), place.imag(), radius, colour);
}

std::string plot(const std::string& name, const FlightPath& path) {
    std::string points;
    // The large start dot comes first, so that the first step's smaller dot lands on top of it.
    std::string dots = dot(path.steps.front().place, 22, "#5e5");
    for (const auto& step : path.steps) {
        points += fmt::format("{},{} ", step.place.real(), step.place.imag());
        dots += step.commands.empty() ? dot(step.place, 7, "#fff") : dot(step.place, 12, "#f55");
    }
    return fmt::format(R"(<rect width="{}" height="{}" fill="#357"/><text y="-30" fill="#fff">{}, {:.1f} s{}</text>)"
                       R"(<polyline points="{}" fill="none" stroke="#fc3" stroke-width="6"/>{})",
                       SCREEN_WIDTH, SCREEN_HEIGHT, name, path.steps.back().frame / FRAMES_PER_SECOND,
                       path.ridesScroll ? ", rides" : "", points, dots);
}

}  // namespace

Bitmap plotPaths(const std::map<std::string, FlightPath>& paths, double zoom) {
    // An empty map still gets one blank cell, as the picture would otherwise have no size.
    const int count = std::max(static_cast<int>(paths.size()), 1);
    const double width = std::min(count, COLUMNS) * CELL_WIDTH;
    // Rounds up: 5 paths take (5 + 3) / 4 = 2 rows.
    const int rows = (count + COLUMNS - 1) / COLUMNS;
    const double height = rows * CELL_HEIGHT;
    std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" font-family="Comic Neue" font-weight="bold" font-size="70">)"
        R"(<rect width="100%" height="100%" fill="#123"/>)";
    for (int index = 0; const auto& [name, path] : paths) {
        const int row = index / COLUMNS;
        // The raw string needs its own delimiter, because the text contains a bracket followed by
        // a quote. Index 5 lands in column 1 of row 1, at 1820,1260.
        svg += fmt::format(R"svg(<g transform="translate({} {})">{}</g>)svg", index % COLUMNS * CELL_WIDTH + MARGIN,
                           row * CELL_HEIGHT + MARGIN, plot(name, path));
        ++index;
    }
    return rasterize(svg + "</svg>", width, height, rounded(width * SCALE * zoom), rounded(height * SCALE * zoom));
}

}  // namespace zumlet::bake
