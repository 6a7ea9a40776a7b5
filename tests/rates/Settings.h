#pragma once

#include <fmt/format.h>

#include <string>

#include "engine/runtime/Geometry.h"

namespace zumlet {

/// A frame rate and a screen, as a player meets the game.
struct Setting {
    int fps;
    PixelSize screen;

    std::string name() const { return fmt::format("{} fps, {}x{}", fps, screen.width, screen.height); }
};

/// Every setting that the game must play alike at; the first is the one that the others are held to.
inline constexpr Setting SETTINGS[] = {
    {60, {1280, 720}}, {30, {1280, 720}},  {24, {1280, 720}},  {60, {800, 480}},   {30, {800, 480}},
    {24, {800, 480}},  {60, {1920, 1080}}, {30, {1920, 1080}}, {24, {1920, 1080}},
};

}  // namespace zumlet
