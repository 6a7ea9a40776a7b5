#pragma once

#include <string>

#include "engine/services/HttpClient.h"
#include "game/data/BuildSettings.h"
#include "game/data/GameVars.h"

namespace zumlet {

/// Where the store variant's services are. Unless told otherwise, where the build says.
struct StoreSettings {
    std::string leaderboardServer{BuildSettings::LEADERBOARD_SERVER};
    std::string leaderboardServerKey{BuildSettings::LEADERBOARD_SERVER_KEY};
    std::string analyticsServer{BuildSettings::ANALYTICS_SERVER};
    std::string analyticsId{BuildSettings::ANALYTICS_ID};
    HttpOptions http{.userAgent = std::string("Zumlet/").append(GameVars::versionSimple)};
};

}  // namespace zumlet
