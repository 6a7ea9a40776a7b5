/*
 * Fills an app's ID into a link form from the build settings; openRatePage opens the result
 * through the host, while returnURL hands it back as a string.
 */
#include "game/core/StoreLinks.h"

#include "engine/runtime/Runtime.h"
#include "game/data/BuildSettings.h"
#include "game/util/Strings.h"

namespace zumlet {
namespace {

std::string linkTo(std::string_view form, std::string_view appID) {
    return Strings::strReplace("%ID%", appID, form);
}

// The codes must match exactly, case included, so "ios" or an empty code leads to the studio's
// site.
std::string_view rateForm(std::string_view marketID) {
    if (marketID == Market::GOOGLE_PLAY) return BuildSettings::RATE_URL_GPLAY;
    if (marketID == Market::APPLE_APP_STORE) return BuildSettings::RATE_URL_IOS;
    if (marketID == Market::SAMSUNG_APPS) return BuildSettings::RATE_URL_S;
    return BuildSettings::STUDIO_URL;
}

}  // namespace

void Rate::openRatePage(std::string_view appID, std::string_view marketID) {
    Runtime::current().host().openLink(linkTo(rateForm(marketID), appID));
}

std::string App::returnURL(std::string_view packageID) {
    if (packageID.empty()) return std::string(BuildSettings::STUDIO_URL);
    return linkTo(BuildSettings::STORE_PAGE_URL, packageID);
}

}  // namespace zumlet
