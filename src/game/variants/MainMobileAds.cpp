/*
 * Creates the advert display on the first request to show one, then reuses it, and passes its
 * signal on as adPresented.
 */
#include "game/variants/MainMobileAds.h"

#include "game/core/StoreLinks.h"
#include "game/data/BuildSettings.h"
#include "game/screens/InterludeAds.h"

namespace zumlet {

void MainMobileAds::initAdVars() {
    GameVars::MARKET_ID = Market::GOOGLE_PLAY;
    ADMOB_ID = BuildSettings::ADMOB_ID;
}

void MainMobileAds::initAds() {
    if (_ads) return;
    _ads.emplace(ADMOB_ID, stage, _nativeLayer);
    _adAdded = _ads->added().connect([this] { adPresented.emit(); });
}

bool MainMobileAds::showAd(double, double) {
    if (!GameVars::hasAds) return false;
    initAds();
    _ads->displayAd();
    // Tells whether adverts are supported, not whether one is on the screen: it may still be on
    // its way.
    return _ads->isSupported;
}

void MainMobileAds::removeAd() {
    if (_ads) _ads->removeAd();
}

void MainMobileAds::showInterlude() {
    enterState(std::make_unique<InterludeAds>(gameVars));
}

}  // namespace zumlet
