#pragma once

#include <memory>

#include "engine/runtime/Host.h"
#include "engine/sdl/AssetFolder.h"
#include "engine/sdl/EncryptedStore.h"
#include "engine/sdl/FileStore.h"
#include "engine/sdl/FramePacer.h"
#include "engine/sdl/InputTranslator.h"
#include "engine/sdl/Speakers.h"
#include "engine/sdl/Window.h"
#include "engine/sdl/WorkerPool.h"

namespace zumlet {

/// The real host: a window, the devices and the user's files. Gamepads and sound are slow to start, so they start once
/// the first frame is on the screen.
class SdlHost : public Host {
public:
    /// Null, after one line in the log, when there is no display or no GL.
    static std::unique_ptr<SdlHost> open(const WindowOptions& options);

    const Capabilities& capabilities() const override { return _capabilities; }
    std::uint64_t randomSeed() override;
    void waitForFrame(int framesPerSecond) override;
    void pollEvents(HostEvents& events) override;
    void runInBackground(std::function<void()> work, std::function<void()> done) override;
    /// The frame's idle moments take each band as it comes.
    std::size_t pictureBandBytes() const override { return std::size_t{3} << 19; }
    bool hasGraphics() const override { return true; }
    std::string driverDescription() const override { return _window.driverDescription(); }
    PixelSize drawableSize() const override { return _window.drawableSize(); }
    void present() override;
    AudioOutput& audio() override { return _speakers.mixer; }
    std::optional<Bytes> readAsset(std::string_view path, std::size_t limit = WHOLE_FILE) const override;
    RecordStore& records() override { return _records; }
    RecordStore& encryptedStore() override { return _encryptedStore; }
    void setKeepAwake(bool awake) override;
    void openLink(std::string_view url) override;
    bool setClipboardText(std::string_view text) override;
    bool isNetworkConnected() const override;
    void requestExit() override { _exitRequested = true; }
    bool exitRequested() const override { return _exitRequested; }

private:
    SdlHost();
    void startDevices();
    void reportFinishedFor(double seconds);
    void restoreContext(HostEvents& events);

    Window _window;
    Capabilities _capabilities;
    InputTranslator _input;
    FramePacer _pacer;
    Speakers _speakers;
    AssetFolder _assets;
    FileStore _records;
    EncryptedStore _encryptedStore{_records};
    int _framesPerSecond = 0;
    bool _devicesStarted = false;
    bool _exitRequested = false;
    WorkerPool _workers;  ///< Last, so that its jobs have ended before anything that they use.
};

}  // namespace zumlet
