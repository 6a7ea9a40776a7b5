/*
 * Shows one picture at a time: a request clears what was pending, waits for the load, then opens
 * the picture with its texts and fades it in. Closing clears the pending work again, fades out and
 * only then frees the texture. Opening and closing share the same fade and connections, so
 * cancelPending has to run before either sets up new ones.
 */
#include "game/core/FullScreenPicture.h"

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "game/core/Assets.h"
#include "game/core/Main.h"
#include "game/core/Menu.h"
#include "game/core/TouchPad.h"

namespace zumlet {
namespace {

constexpr double FADE_SECONDS = 0.5;
constexpr int UNTOUCHABLE_SECONDS = 2;

void showTouchPad(bool shown) {
    if (GameVars::touchPadEnabled) Main::instance()._touchPad->visible = shown;
}

}  // namespace

FullScreenPicture::FullScreenPicture() {
    touchable = false;
}

Node* FullScreenPicture::hitTest(Point point) {
    if (!visible || !touchable || !_showing) return nullptr;
    if (Node* hit = Container::hitTest(point)) return hit;
    const bool onScreen = point.x >= 0 && point.x < GameVars::SCREEN_X && point.y >= 0 && point.y < GameVars::SCREEN_Y;
    return onScreen ? this : nullptr;
}

void FullScreenPicture::displayFullScreenImage(std::string_view id, TextsBuilder texts) {
    cancelPending();
    // A request for the picture already held keeps its texture. A different one frees the old
    // texture here, because cancelPending has just stopped the fade that would have freed it.
    if (id != _id) freePicture();
    removeChildren();
    _id = id;
    _showing = true;

    Assets& assets = *Main::instance().assets;
    // Connected before the load is asked for, so that its end cannot be missed.
    _loading = assets.whenLoaded([this, builder = std::move(texts)] { open(builder); });
    assets.prepareImageFromExternal(_id);
    assets.loadPreparedImagesFromExternal();
}

void FullScreenPicture::displayInstructions(std::string_view id, TextsBuilder texts, int secondsBeforeTouch) {
    displayFullScreenImage(id, std::move(texts));
    // Set after displayFullScreenImage, whose cancelPending would clear it again.
    _holdsGame = true;
    Main::instance().updatePlaying();
    if (secondsBeforeTouch > 0) {
        _delayer.executeInSeconds([this] { listenToTouches(); }, secondsBeforeTouch);
    } else {
        // Closing is then possible even while the picture loads; cancelPending drops the load
        // listener, so it does not open afterwards.
        touchable = true;
        listenToTouches();
    }
}

void FullScreenPicture::cancelPending() {
    _loading.disconnect();
    _fireCheck.disconnect();
    _touches.disconnect();
    _touchableDelay.cancelExecution();
    _delayer.cancelExecution();
    _fade.cancelAll();
    // The texts go at once, while a closing picture still fades. The pointer is emptied with them,
    // so a second call does not remove them again.
    if (_fsTexts) remove(*std::exchange(_fsTexts, nullptr));
    touchable = false;
    _showing = false;
    if (std::exchange(_holdsGame, false)) Main::instance().updatePlaying();
}

void FullScreenPicture::open(const TextsBuilder& texts) {
    Main& game = Main::instance();
    // Without its picture the holder still needs something to touch, or a finger could never close it.
    const Texture texture = game.assets->getTexture(_id);
    Node& picture = texture ? static_cast<Node&>(add<Image>(texture)) : add<Quad>(1, 1, 0x000000);
    // Drawn for the play area, as the texts over it are laid out: on a taller screen, stretched over the black band
    // too, it would no longer meet them.
    picture.setWidth(GameVars::SCREEN_X);
    picture.setHeight(GameVars::SCREEN_Y_KEEP_RATIO);
    if (texts) _fsTexts = &adopt(texts());
    showTouchPad(false);

    alpha = 0;
    _fade.seconds(FADE_SECONDS).to(alpha, 1);
    // Touches need both this and listenToTouches, so the later of the two delays decides, except
    // where displayInstructions was given no delay.
    _touchableDelay.executeInSeconds([this] { touchable = true; }, UNTOUCHABLE_SECONDS);
    _fireCheck = game.runtime.frame.connect([this, &game](double) {
        if (!touchable || !game.hasPressedFire()) return;
        game.input.consumePresses();
        destroyFSHolder();
    });
}

void FullScreenPicture::listenToTouches() {
    _touches = touched.connect([this](const TouchEvent& event) {
        if (event.find(TouchPhase::Began)) destroyFSHolder();
    });
}

void FullScreenPicture::destroyFSHolder() {
    // Makes a second call during the fade-out do nothing, since cancelPending has already cleared
    // _showing.
    if (!_showing) return;
    cancelPending();
    hideFullScreenImage();
}

void FullScreenPicture::hideFullScreenImage() {
    _fade.seconds(FADE_SECONDS).to(alpha, 0).onComplete([this] { freePicture(); });
    showTouchPad(true);
    Main::instance().menu->moveToTop();
}

void FullScreenPicture::freePicture() {
    removeChildren();
    // The id is emptied as it is handed over, so the texture is given up once, however often this
    // runs.
    if (!_id.empty()) Main::instance().assets->removeTexture(std::exchange(_id, {}));
}

}  // namespace zumlet
