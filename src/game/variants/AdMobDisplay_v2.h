#pragma once

#include <string_view>

#include "engine/services/HouseAdverts.h"

namespace zumlet {

/// Shows interstitial adverts, the first of which it fetches as soon as it is made.
class AdMobDisplay_v2 {
public:
    /// Without a unit id there are no adverts.
    AdMobDisplay_v2(std::string_view unitId, DisplayStage& stage, Container& layer);

    const bool isSupported;

    /// At once if one is ready, otherwise when it has arrived.
    void displayAd();

    /// Gives up waiting for one. An advert on the screen is left to its own close control.
    void removeAd() { _waiting.disconnect(); }

    /// An advert has come on the screen.
    Signal<>& added() { return _extension.presented; }

private:
    HouseAdverts _extension;
    Connection _waiting;
};

}  // namespace zumlet
