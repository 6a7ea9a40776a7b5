#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/runtime/Geometry.h"

namespace zumlet {

/// What the command line asks the playtest for.
struct Options {
    static constexpr std::string_view USAGE =
        "usage: playtest [--difficulty N] [--stage N] [--stages COUNT] [--seed N] [--fps 60|30|24] [--screen WxH]\n"
        "                [--pilot dodge|still] [--invincible] [--secret] [--shots DIR]\n";

    /// Nothing if the arguments make no sense.
    static std::optional<Options> parse(std::span<char* const> arguments);

    int difficulty = 0;
    std::optional<int> stage;
    std::optional<int> stages;
    int seed = 1;
    int fps = 60;
    PixelSize screen{1280, 720};  ///< The computer's window as it opens, or the phone's screen at 24 a second.
    bool dodges = true;
    bool invincible = false;
    bool secret = false;
    std::string shots;
};

}  // namespace zumlet
