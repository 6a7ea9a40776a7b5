#pragma once

#include <memory>

#include "engine/assets/AssetManager.h"
#include "engine/services/PlatformView.h"

namespace zumlet {

/// The advert extension. Its one interstitial is our own, from the "ads" atlas: no network is involved.
class HouseAdverts {
public:
    HouseAdverts(DisplayStage& stage, Container& layer);

    /// Fetches the advert ahead of its showing. One that cannot be read is logged and never becomes ready.
    void cacheInterstitial();
    bool isInterstitialReady() const;

    /// Covers the game until the player closes it. Nothing happens unless it is ready.
    void showInterstitial();

    Signal<> arrived;
    Signal<> presented;

private:
    DisplayStage& _stage;
    Container& _layer;
    AssetManager _files;
    std::unique_ptr<PlatformView> _view;
    Connection _closed;
};

}  // namespace zumlet
