#pragma once

#include <array>
#include <functional>
#include <memory>

#include "engine/sdl/SdlHost.h"
#include "game/core/Main.h"
#include "pilot/DodgePilot.h"

namespace zumlet {

/// The desktop game in a real window, as `zumlet` starts it, with the loop's turns in the caller's hands and an
/// invincible pilot at the keys.
class Driver {
public:
    /// Throws when there is no display. At low detail the game is started twice, as a player who chose it in the
    /// menu would: the setting takes effect at the next start.
    explicit Driver(bool highDetail = true);

    Main& game() { return *_game; }
    const Main& game() const { return *_game; }

    /// One frame that nobody sees, at once.
    void skip();
    /// One frame on the screen.
    void show();
    void waitForFrame() { _host->waitForFrame(_game->runtime.frameRate()); }

    /// Plays at the game's own pace, up to and including the frame that meets the condition.
    void showUntil(const std::function<bool()>& condition);
    void showUntilTitle();

    /// From the moment it is asked for to its first frame, with the weapon that the stage allows.
    void showUntilStage(int level);
    /// False once the stage is over, and also when the pilot has tried for too long.
    bool isPlayingStage() const;

private:
    void useKeys();
    void hold(int keyCode, bool held);

    std::unique_ptr<SdlHost> _host;
    std::unique_ptr<Main> _game;
    DodgePilot _pilot;
    std::array<bool, 128> _held{};
    int _stageFrames = 0;
    long _frames = 0;
};

}  // namespace zumlet
