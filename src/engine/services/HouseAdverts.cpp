/*
 * Loads a picture and its close button on request and shows them as a full advert over the game's
 * layer. Caching comes first: showing does nothing until both textures are there. A tap on the
 * button emits dismissed, which drops the view, while the textures stay for the next showing.
 */
#include "engine/services/HouseAdverts.h"

#include "engine/display/Image.h"

namespace zumlet {
namespace {

constexpr std::string_view ADVERT = "ad_house";
constexpr std::string_view CLOSE_CONTROL = "ad_close";
constexpr double CORNER_MARGIN = 20;

class AdvertView : public PlatformView {
public:
    AdvertView(DisplayStage& stage, Container& layer, const AssetManager& files) : PlatformView(stage, layer) {
        auto& advert = add<Image>(files.getTexture(ADVERT));
        advert.setWidth(WIDTH);
        advert.setHeight(HEIGHT);
        auto& close = add<Image>(files.getTexture(CLOSE_CONTROL));
        close.setPosition(WIDTH - CORNER_MARGIN - close.width(), CORNER_MARGIN);
        onTap(close, [this] { dismissed.emit(); });
    }
};

}  // namespace

HouseAdverts::HouseAdverts(DisplayStage& stage, Container& layer)
    : _stage(stage), _layer(layer), _files(Runtime::current().host(), 1, false) {}

// Does nothing, and emits nothing, when the advert is ready or loading. If a texture is still
// missing after the load, arrived stays silent.
void HouseAdverts::cacheInterstitial() {
    if (isInterstitialReady() || _files.isLoading()) return;
    _files.enqueue("assets/images/ads.png");
    _files.enqueue("assets/images/ads.xml");
    _files.loadQueue([this](double) {
        if (isInterstitialReady()) arrived.emit();
    });
}

bool HouseAdverts::isInterstitialReady() const {
    return _files.getTexture(ADVERT) && _files.getTexture(CLOSE_CONTROL);
}

void HouseAdverts::showInterstitial() {
    // A second call while an advert is up is ignored.
    if (_view || !isInterstitialReady()) return;
    _view = std::make_unique<AdvertView>(_stage, _layer, _files);
    _closed = _view->dismissed.connect([this] { _view.reset(); });
    presented.emit();
}

}  // namespace zumlet
