#pragma once

#include <string>
#include <string_view>

namespace zumlet {

/// The codes of the stores that a build may be made for.
struct Market {
    static constexpr std::string_view GOOGLE_PLAY = "GPLAY", SAMSUNG_APPS = "S", APPLE_APP_STORE = "iOS", OUYA = "OUYA",
                                      STEAM = "Steam", GOG = "GoG", ITCH_IO = "Itch", GREEN_MAN_GAMING = "GMG",
                                      DESURA = "Desura";
};

struct Rate {
    /// A store without a rating page leads to the studio's web site.
    static void openRatePage(std::string_view appID, std::string_view marketID);
};

struct App {
    /// The game's page in the store; for a build that is in none, the studio's web site.
    static std::string returnURL(std::string_view packageID);
};

}  // namespace zumlet
