#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Geometry.h"

namespace zumlet {

class AudioOutput;
class RecordStore;
struct HostEvents;

using Bytes = std::vector<std::uint8_t>;

struct Capabilities {
    std::string cpuArchitecture = "x86";  ///< "ARM" on phones and tablets.
    PixelSize screen{1280, 720};          ///< The device's screen; on a desktop, the window as it opens.
    int dpi = 96;
    bool touchScreen = false;
    bool gameInput = true;  ///< Keys and gamepads.
    std::string language = "en";
};

/// The game's one door to the outside: time, input, screen, sound, files and the system's services. Only `readAsset`
/// may be called from another thread than the game's.
class Host {
public:
    static constexpr std::size_t WHOLE_FILE = std::numeric_limits<std::size_t>::max();

    virtual ~Host() = default;

    virtual const Capabilities& capabilities() const = 0;
    virtual std::uint64_t randomSeed() = 0;

    /// Returns when the next frame is due. Meanwhile it may run the `done` of background work that finishes.
    virtual void waitForFrame(int framesPerSecond) = 0;

    /// Emits what happened since the last call, and runs the `done` of background work that has finished.
    virtual void pollEvents(HostEvents& events) = 0;

    /// Runs `work` on a worker, then `done` from `pollEvents`. Both may outlive their caller, so they must own or
    /// check what they touch.
    virtual void runInBackground(std::function<void()> work, std::function<void()> done) = 0;

    /// About how much of a picture one piece of background work reads: a host whose `done` comes back within the frame
    /// can take smaller bands, and hold less memory while a stage loads, than one that returns it a frame later.
    virtual std::size_t pictureBandBytes() const { return std::size_t{3} << 20; }

    /// Whether a GL context is current. Without one the game runs the same and draws nothing.
    virtual bool hasGraphics() const = 0;
    virtual std::string driverDescription() const = 0;
    virtual PixelSize drawableSize() const = 0;
    virtual void present() = 0;

    virtual AudioOutput& audio() = 0;

    /// The first `limit` bytes of a shipped file such as "assets/data/paths.json". Nothing if it cannot be read or if
    /// the path leads out of the assets folder.
    virtual std::optional<Bytes> readAsset(std::string_view path, std::size_t limit = WHOLE_FILE) const = 0;

    virtual RecordStore& records() = 0;
    virtual RecordStore& encryptedStore() = 0;

    virtual void setKeepAwake(bool awake) = 0;
    virtual void openLink(std::string_view url) = 0;
    virtual bool setClipboardText(std::string_view text) = 0;
    virtual bool isNetworkConnected() const = 0;

    virtual void requestExit() = 0;
    virtual bool exitRequested() const = 0;
};

}  // namespace zumlet
