#pragma once

#include <optional>
#include <string>

#include "game/variants/AdMobDisplay_v2.h"
#include "game/variants/MainMobile.h"

namespace zumlet {

/// The mobile shell with interstitial adverts. Unless `GameVars::hasAds` is on, none is ever fetched or shown; with it,
/// every interlude offers one.
class MainMobileAds : public MainMobile {
public:
    using MainMobile::MainMobile;

    std::optional<AdMobDisplay_v2> _ads;

    bool checkDisplayAd() override { return GameVars::hasAds; }
    bool showAd(double posX = 0, double posY = 0) override;
    void removeAd() override;

protected:
    void initAdVars();
    void showInterlude() override;

private:
    void initAds();

    std::string ADMOB_ID;
    Connection _adAdded;
};

}  // namespace zumlet
