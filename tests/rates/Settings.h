#pragma once

#include <fmt/format.h>

#include <array>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/runtime/Geometry.h"

namespace zumlet {

/// A frame rate and a screen, as a player meets the game.
struct Setting {
    int fps;
    PixelSize screen;

    std::string name() const { return fmt::format("{} fps, {}x{}", fps, screen.width, screen.height); }
};

/// Every setting that the game must play alike at; the first is the one that the others are held to. Besides 16:9,
/// screens cropped top and bottom (4:3, 1024x600, 3:2, 5:3) and one cropped at the sides.
inline constexpr Setting SETTINGS[] = {
    {60, {1280, 720}},  {30, {1280, 720}},  {24, {1280, 720}},  {60, {800, 480}},  {30, {800, 480}},  {24, {800, 480}},
    {60, {1920, 1080}}, {30, {1920, 1080}}, {24, {1920, 1080}}, {60, {1024, 768}}, {24, {1024, 768}}, {60, {1024, 600}},
    {24, {1024, 600}},  {60, {960, 640}},   {24, {960, 640}},   {60, {854, 400}},  {24, {854, 400}},
};

/// A figure that each setting measures: its name in the printed table, and the largest share by which it may differ
/// from the first setting's.
struct FigureRule {
    const char* name;
    double tolerance;
};

/// Prints the settings' names over their columns, after `nameWidth` characters left for the names of the rows.
inline void printSettingNames(int nameWidth) {
    std::printf("%-*s", nameWidth, "");
    for (const Setting& setting : SETTINGS) std::printf("%18s", setting.name().c_str());
    std::printf("\n");
}

/// Prints a row for each figure, named by `nameOf(figure)`, with its value at each setting of the table.
template <std::size_t N, typename NameOf>
void printFigures(const std::vector<std::array<double, N>>& table, int nameWidth, NameOf nameOf) {
    for (std::size_t figure = 0; figure < N; ++figure) {
        std::printf("%-*s", nameWidth, nameOf(figure));
        for (const std::array<double, N>& figures : table) std::printf("%18.4f", figures[figure]);
        std::printf("\n");
    }
}

}  // namespace zumlet
