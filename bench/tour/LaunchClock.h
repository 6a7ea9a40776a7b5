#pragma once

#include <chrono>
#include <cmath>
#include <cstdlib>

namespace zumlet {

/// Since the moment that bench/measure left in the environment.
inline double millisecondsSinceLaunch() {
    const char* launch = std::getenv("ZUMLET_LAUNCHED_AT");
    const std::chrono::duration<double> now = std::chrono::system_clock::now().time_since_epoch();
    return launch ? 1000 * (now.count() - std::atof(launch)) : NAN;
}

}  // namespace zumlet
