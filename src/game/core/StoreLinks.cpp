#include "game/core/StoreLinks.h"

#include <fmt/core.h>

#include "engine/runtime/Runtime.h"
#include "game/data/BuildSettings.h"

namespace zumlet {
namespace {

std::string ratePage(std::string_view appID, std::string_view marketID) {
    if (marketID == Market::GOOGLE_PLAY) return fmt::format("market://details?id={}&showAllReviews=true", appID);
    if (marketID == Market::APPLE_APP_STORE) return fmt::format("https://apps.apple.com/app/{}", appID);
    if (marketID == Market::SAMSUNG_APPS) return fmt::format("samsungapps://ProductDetail/{}", appID);
    return std::string(BuildSettings::STUDIO_URL);
}

}  // namespace

void Rate::openRatePage(std::string_view appID, std::string_view marketID) {
    Runtime::current().host().openLink(ratePage(appID, marketID));
}

std::string App::returnURL(std::string_view packageID) {
    if (packageID.empty()) return std::string(BuildSettings::STUDIO_URL);
    return fmt::format("https://play.google.com/store/apps/details?id={}", packageID);
}

}  // namespace zumlet
