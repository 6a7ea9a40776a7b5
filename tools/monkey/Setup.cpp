/*
 * Turns a seed and some dice into one game build on one device, then starts that build. choose()
 * fills the plain Setup, launch() maps its variant to a game class, and BuiltWith copies its
 * switches into the GameVars statics as the game is constructed. The setup must therefore be
 * complete before launch(); describe() reads the same fields for the log.
 */
#include "Setup.h"

#include "game/variants/MainGooglePlay.h"
#include "loopback/LoopbackServer.h"

namespace zumlet {
namespace {

// In the order of Setup::Variant, which choose() casts to and describe() indexes by. The length is
// also the modulus: seed 5 gives 5 % 4 = 1, mobile.
constexpr std::string_view VARIANT_NAMES[] = {"desktop", "mobile", "store", "store with adverts"};
constexpr PixelSize SCREENS[] = {{1280, 720}, {1280, 720}, {1920, 1080}, {2400, 1080}, {1024, 768},
                                 {1280, 800}, {960, 540},  {800, 480},   {480, 320},   {320, 240}};
constexpr int PHONE_DPIS[] = {120, 240, 440};

/// Short, so that the server's silences and delays run into it now and then.
constexpr double REQUEST_SECONDS = 2;

/// A variant as if it had been built with other settings.
template <typename Base>
class BuiltWith : public Base {
public:
    template <typename... Args>
    BuiltWith(Host& device, Factories factories, const Setup& setup, Args&&... args)
        : Base(device, std::move(factories), std::forward<Args>(args)...) {
        // Set after Base's constructor, so these replace what it may have stored. Statics outlive
        // one game, hence each is assigned whether true or false.
        GameVars::isOUYA = setup.isOUYA;
        GameVars::hasAds = setup.variant == Setup::Variant::StoreWithAdverts;
        GameVars::allowHD = setup.highDetail;
        GameVars::gamesServicesLoggedIn = setup.signedIn;
    }
};

}  // namespace

Setup Setup::choose(std::uint64_t seed, Dice& dice, bool draws) {
    // The software renderer is rolled for even when nothing is drawn, so that drawing shifts none
    // of the later rolls.
    Setup setup{.variant = static_cast<Variant>(seed % std::size(VARIANT_NAMES)),
                .isOUYA = dice.oneIn(5),
                .highDetail = !dice.oneIn(3),
                .host = {.seed = seed, .graphics = draws, .softwareRenderer = dice.oneIn(3)}};
    Capabilities& device = setup.host.capabilities;
    const PixelSize screen = dice.pick(SCREENS);
    if (setup.variant != Variant::Desktop && !dice.oneIn(4)) {
        device = TestHost::phone(screen, dice.pick(PHONE_DPIS));
        device.gameInput = setup.isOUYA || !dice.oneIn(4);
    } else {
        device = {.screen = screen, .touchScreen = dice.oneIn(4)};
    }
    // Only now, because both branches above replace the whole device.
    device.language = dice.oneIn(2) ? "en" : "es";
    setup.signedIn = setup.isStore() && dice.oneIn(2);
    return setup;
}

void Setup::launch(GameHarness& harness, const std::string& servicesAddress) const {
    switch (variant) {
        case Variant::Desktop: harness.launch<BuiltWith<Main>>(*this); break;
        case Variant::Mobile: harness.launch<BuiltWith<MainMobile>>(*this); break;
        case Variant::Store:
        case Variant::StoreWithAdverts: {
            // Whatever servers the build names, a monkey's scores and hits go to its own.
            StoreSettings settings{servicesAddress, LoopbackServer::SERVER_KEY, servicesAddress, "1"};
            // Before the move below, which hands the settings over.
            settings.http.timeoutSeconds = REQUEST_SECONDS;
            harness.launch<BuiltWith<MainGooglePlay>>(*this, std::move(settings));
            break;
        }
    }
}

std::string Setup::describe() const {
    const Capabilities& device = host.capabilities;
    return fmt::format("{}{}, {} {}x{}, {}, {} detail{}{}{}{}", VARIANT_NAMES[static_cast<int>(variant)],
                       signedIn ? " signed in" : "", device.cpuArchitecture, device.screen.width, device.screen.height,
                       device.language, highDetail ? "high" : "low", device.touchScreen ? ", touch" : "",
                       device.gameInput ? "" : ", no keys", isOUYA ? ", console" : "", host.graphics ? ", drawn" : "");
}

}  // namespace zumlet
