/*
 * Turns the command line into an Options value or refuses it as a whole. The parse loop handles
 * the two bare flags itself and passes any other name, with the word after it, to setValue, which
 * checks and stores the value.
 */
#include "Options.h"

#include <cmath>

#include "game/data/GameVars.h"
#include "game/data/StagesData.h"
#include "game/util/Numbers.h"

namespace zumlet {
namespace {

/// "800x480": a width and a height, each a whole number of pixels.
std::optional<PixelSize> parseScreen(std::string_view text) {
    constexpr double LARGEST = 8192;
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const auto width = Numbers::parse(text.substr(0, cross));
    const auto height = Numbers::parse(text.substr(cross + 1));
    const auto fits = [&](const std::optional<double>& side) {
        // The bounds hold before anything is converted to int. A side of 800.5 fails because its
        // truncation, 800, differs.
        return side && *side >= 1 && *side <= LARGEST && *side == std::trunc(*side);
    };
    if (!fits(width) || !fits(height)) return std::nullopt;
    return PixelSize{truncate(*width), truncate(*height)};
}

bool setValue(Options& options, std::string_view name, std::string_view value) {
    if (name == "--screen") {
        const auto screen = parseScreen(value);
        if (screen) options.screen = *screen;
        return screen.has_value();
    }
    if (name == "--shots") {
        options.shots = value;
        return true;
    }
    if (name == "--pilot") {
        // An unknown pilot also stores false here, but the false result makes parse() discard the
        // options.
        options.dodges = value == "dodge";
        return options.dodges || value == "still";
    }
    const auto parsed = Numbers::parse(value);
    if (!parsed) return false;
    const int number = truncate(*parsed);
    // A known name with a value out of range ends in the last branch, just like an unknown name.
    if (name == "--difficulty" && number >= GameVars::LEVEL_EASY && number <= GameVars::LEVEL_CONTEST) {
        options.difficulty = number;
    } else if (name == "--stage" && StagesData::isPlayable(number)) {
        options.stage = number;
    } else if (name == "--stages" && number > 0) {
        options.stages = number;
    } else if (name == "--seed") {
        options.seed = number;
    } else if (name == "--fps" && (number == 60 || number == 30 || number == 24)) {
        options.fps = number;
    } else {
        return false;
    }
    return true;
}

}  // namespace

std::optional<Options> Options::parse(std::span<char* const> arguments) {
    Options options;
    // For --fps 30, i moves from 0 to 1 in the body, then to 2. The size check comes first, so a
    // name without a value reads nothing past the end.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view name = arguments[i];
        if (name == "--invincible") {
            options.invincible = true;
        } else if (name == "--secret") {
            options.secret = true;
        } else if (++i == arguments.size() || !setValue(options, name, arguments[i])) {
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace zumlet
