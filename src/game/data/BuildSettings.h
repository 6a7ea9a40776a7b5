#pragma once

#include <string_view>

namespace zumlet {

/// What a build chooses: each value is the CMake cache variable ZUMLET_<name> of cmake/BuildSettings.cmake.
struct BuildSettings {
    static const bool HAS_ADS;
    static const bool IS_OUYA;

    static const std::string_view ANALYTICS_ID;
    static const std::string_view MOBILE_ANALYTICS_ID;

    static const std::string_view STUDIO_URL;
    static const std::string_view OTHER_GAME_URL;
};

}  // namespace zumlet
