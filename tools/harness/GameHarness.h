#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Log.h"
#include "engine/testhost/TestHost.h"
#include "game/core/Main.h"

namespace zumlet {

/// The real game on the test host, for tests and tools. Prepare `host` (records, asset overlays) and `factories`, then
/// `boot`; booting again is a restart of the program on the same device.
class GameHarness {
public:
    explicit GameHarness(TestHostOptions options = {});
    ~GameHarness();

    TestHost host;
    Factories factories;

    /// What the game has logged as an error.
    std::vector<std::string> errors;

    /// Each page view as its name, and each event as "category|action|label", if `recordAnalytics` was called.
    std::vector<std::string> analytics;
    void recordAnalytics();

    /// Starts a variant, and leaves it before its first frame.
    template <typename Variant = Main, typename... Args>
    Variant& launch(Args&&... args) {
        _game.reset();
        auto variant = Main::launch<Variant>(host, factories, std::forward<Args>(args)...);
        Variant& launched = *variant;
        _game = std::move(variant);
        return launched;
    }

    /// Starts a variant and runs it to the title screen.
    template <typename Variant = Main, typename... Args>
    Variant& boot(Args&&... args) {
        auto& launched = launch<Variant>(std::forward<Args>(args)...);
        runToTitleScreen();
        return launched;
    }

    Main& game() const { return *_game; }

    /// Ends the game as if the program were killed: the records stay as they stand, whatever its end would write.
    void kill();

    /// The current state, if it is of that kind.
    template <typename Kind>
    Kind* state() const {
        return dynamic_cast<Kind*>(_game->state());
    }

    void step(int frames = 1);
    void wait(double seconds) { step(roundHalfUp(seconds * _game->runtime.frameRate())); }

    /// False if the condition has not come true within that much game time.
    bool runUntil(const std::function<bool()>& condition, double seconds = 30);
    bool runToTitleScreen(double seconds = 30);

    /// From the title screen into a stage with a new game's lives, as the menu's jump does.
    bool enterStage(int level);

    /// A key pressed and released, and the frame that acts on it.
    void press(int keyCode);

    /// The same for a finger, at a point of the display stage or in the middle of a node.
    void tap(Point stagePoint);
    void tap(const Node& node) { tap(node.localToStage(node.localBounds().centre())); }

    /// Draws the present frame into a PNG file. The host needs its `graphics` option.
    bool screenshot(const std::string& path);

private:
    LogCapture _capture;
    std::unique_ptr<Main> _game;
};

}  // namespace zumlet
