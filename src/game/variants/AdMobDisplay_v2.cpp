/*
 * Shows an interstitial if one is ready, or fetches one and shows it on arrival.
 */
#include "game/variants/AdMobDisplay_v2.h"

namespace zumlet {

AdMobDisplay_v2::AdMobDisplay_v2(std::string_view unitId, DisplayStage& stage, Container& layer)
    : isSupported(!unitId.empty()), _extension(stage, layer) {
    if (isSupported) _extension.cacheInterstitial();
}

void AdMobDisplay_v2::displayAd() {
    if (!isSupported) return;
    if (_extension.isInterstitialReady()) return _extension.showInterstitial();
    // Connected before the fetch is requested, so even an immediate arrival is heard.
    _waiting = _extension.arrived.connectOnce([this] { _extension.showInterstitial(); });
    _extension.cacheInterstitial();
}

}  // namespace zumlet
