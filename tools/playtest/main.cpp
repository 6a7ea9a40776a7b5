/*
 * Runs the playtest from the command line and turns its result into an exit code: success, failure
 * for a bad run or an exception, or 2 for bad arguments.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "Playtest.h"

int main(int argc, char** argv) {
    constexpr int BAD_USAGE = 2;
    const auto options = zumlet::Options::parse({argv + 1, argv + argc});
    if (!options) {
        std::fputs(zumlet::Options::USAGE.data(), stderr);
        return BAD_USAGE;
    }
    try {
        return zumlet::Playtest(*options).run() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "playtest: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
