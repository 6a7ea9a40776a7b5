#pragma once

#include <string_view>

namespace zumlet {

/// What a build chooses: each value is the CMake cache variable ZUMLET_<name> of cmake/BuildSettings.cmake.
struct BuildSettings {
    static const bool HAS_ADS;
    static const bool IS_OUYA;

    static const std::string_view LEADERBOARD_SERVER, LEADERBOARD_SERVER_KEY, LEADERBOARD_GENERIC,
        LEADERBOARD_TOTAL_BUGS, ANALYTICS_SERVER, ANALYTICS_ID, ADMOB_ID;

    static const std::string_view APP_ID, STUDIO_URL, OTHER_GAME_URL, STORE_PAGE_URL, RATE_URL_GPLAY, RATE_URL_IOS,
        RATE_URL_S;
};

}  // namespace zumlet
