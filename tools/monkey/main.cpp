/*
 * Reads the options, then plays session after session on rising seeds until enough game time has
 * passed. Every session gets the same Findings, whose seconds end the loop and whose counts fill
 * the closing report. The exit status tells a flawless run from a stuck one and from bad usage.
 */
#include <cstdio>
#include <cstdlib>
#include <span>

#include "Session.h"
#include "game/util/Numbers.h"

namespace zumlet {
namespace {

constexpr std::string_view USAGE = R"(usage: monkey [--hours N] [--seed N] [--draw-every N]
Plays the game at random, in sessions of ten minutes or more, each with a seed, a build and a device of its own.
  --hours N       game time to play (default 1); 0 plays one session
  --seed N        of the first session (default 1); the next ones count on from it
  --draw-every N  sessions whose seed is a multiple of N really draw (default 9); 0 for none
)";

constexpr double SESSION_SECONDS = 600;
constexpr double SECONDS_PER_HOUR = 3600;

struct Options {
    double hours = 1;
    int seed = 1;
    int drawEvery = 9;
};

std::optional<Options> parse(std::span<char* const> arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        const std::string_view name = arguments[i];
        const auto number = i + 1 < arguments.size() ? Numbers::parse(arguments[i + 1]) : std::nullopt;
        // A name without a value, such as a lone --seed, ends up here too, as does a value that is
        // no number.
        if (!number || *number < 0) return std::nullopt;
        if (name == "--hours") {
            options.hours = *number;
        } else if (name == "--seed") {
            options.seed = truncate(*number);
        } else if (name == "--draw-every") {
            options.drawEvery = truncate(*number);
        } else {
            return std::nullopt;
        }
    }
    return options;
}

void report(const Findings& findings) {
    fmt::print("\n{:.2f} hours, {} starts, {} ways out found, {} places:\n", findings.seconds / SECONDS_PER_HOUR,
               findings.restarts, findings.waysOut, findings.visits.size());
    for (const auto& [place, count] : findings.visits) fmt::print("{:8} x {}\n", count, place);
    for (const auto& [line, count] : findings.errors) fmt::print("{:8} x logged: {}\n", count, line);
}

bool run(const Options& options) {
    Findings findings;
    bool flawless = true;
    std::uint64_t seed = options.seed;
    do {
        // The test for 0 comes first, since a remainder by 0 is undefined. With the default of 9,
        // seeds 9 and 18 draw.
        Session session(seed, options.drawEvery > 0 && seed % options.drawEvery == 0, findings);
        // Printed first: after a crash, the last line names the seed.
        fmt::print("seed {}: {}\n", seed++, session.setup().describe());
        // Output to a file or a pipe is buffered, and a crash would lose the line.
        std::fflush(stdout);
        if (const auto place = session.play(SESSION_SECONDS)) {
            fmt::print("STUCK: no way out of {}\n", *place);
            // Play goes on with the next seed, and the exit status reports it at the end. Logged
            // errors leave the status alone.
            flawless = false;
        }
    } while (findings.seconds < options.hours * SECONDS_PER_HOUR);
    report(findings);
    return flawless;
}

}  // namespace
}  // namespace zumlet

int main(int argc, char** argv) {
    constexpr int BAD_USAGE = 2;
    const auto options = zumlet::parse({argv + 1, argv + argc});
    if (!options) {
        // fputs() needs a terminated string; data() gives one because USAGE views a whole literal.
        std::fputs(zumlet::USAGE.data(), stderr);
        return BAD_USAGE;
    }
    return zumlet::run(*options) ? EXIT_SUCCESS : EXIT_FAILURE;
}
