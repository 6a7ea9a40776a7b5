#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Host.h"
#include "engine/runtime/HostEvents.h"
#include "engine/sdl/AssetFolder.h"
#include "engine/testhost/MemoryStore.h"
#include "engine/testhost/OffscreenContext.h"
#include "engine/testhost/SoundRecorder.h"

namespace zumlet {

struct TestHostOptions {
    Capabilities capabilities;
    std::uint64_t seed = 1;
    bool graphics = false;          ///< A real offscreen GL context, as large as the screen.
    bool softwareRenderer = false;  ///< What the driver claims to be, whatever it is.
};

/// A host that never waits, for tests and tools. Scripted input is heard, and background work is done, at the start of
/// the next frame, so one seed and one script give one run. It reads the baked assets; several games may run on it one
/// after another, and each finds the records of the last.
class TestHost : public Host {
public:
    /// An ARM phone with a touch screen.
    static Capabilities phone(PixelSize screen = {1920, 1080}, int dpi = 440);

    explicit TestHost(TestHostOptions options = {});

    // The script. A tap is a press and its release within one frame; positions are pixels of the screen.
    void pressKey(int code);
    void releaseKey(int code);
    void tapKey(int code);
    void touchDown(Point position, int finger = 0);
    void touchMove(Point position, int finger = 0);
    void touchUp(Point position, int finger = 0);
    void tap(Point position);
    void turnWheel(Point position, double notches);
    void plugPad(int pad = 0);
    void unplugPad(int pad = 0);
    void pressButton(PadButton button, int pad = 0);
    void releaseButton(PadButton button, int pad = 0);
    void tapButton(PadButton button, int pad = 0);
    void tiltStick(PadStick stick, Point tilt, int pad = 0);
    void loseFocus();
    void gainFocus();
    void loseContext();

    /// Lays a file over the baked ones, or hides one.
    void putAsset(std::string path, std::string_view contents);
    void putAsset(std::string path, Bytes contents);
    void hideAsset(std::string path);

    /// What was last drawn. These need the `graphics` option.
    std::uint32_t pixel(int x, int y) const;
    Screenshot screenshot() const;
    bool savePng(const std::string& path) const { return screenshot().savePng(path); }

    MemoryStore savedRecords;
    MemoryStore encryptedRecords;  ///< Kept in the clear.
    SoundRecorder sounds;
    std::vector<std::string> openedLinks;
    std::vector<int> consumedKeys;
    std::string clipboard;
    bool keptAwake = false;
    bool networkConnected = true;
    bool slowDisk = false;  ///< While set, no background work finishes.
    long framesPresented = 0;

    const Capabilities& capabilities() const override { return _options.capabilities; }
    std::uint64_t randomSeed() override { return _options.seed; }
    void waitForFrame(int) override {}
    void pollEvents(HostEvents& events) override;
    void runInBackground(std::function<void()> work, std::function<void()> done) override;
    bool hasGraphics() const override { return _context.has_value(); }
    std::string driverDescription() const override;
    PixelSize drawableSize() const override { return _options.capabilities.screen; }
    void present() override { ++framesPresented; }
    AudioOutput& audio() override { return sounds; }
    std::optional<Bytes> readAsset(std::string_view path, std::size_t limit = WHOLE_FILE) const override;
    RecordStore& records() override { return savedRecords; }
    RecordStore& encryptedStore() override { return encryptedRecords; }
    void setKeepAwake(bool awake) override { keptAwake = awake; }
    void openLink(std::string_view url) override { openedLinks.emplace_back(url); }
    bool setClipboardText(std::string_view text) override;
    bool isNetworkConnected() const override { return networkConnected; }
    void requestExit() override { _exitRequested = true; }
    bool exitRequested() const override { return _exitRequested; }

private:
    struct Job {
        std::function<void()> work;
        std::function<void()> done;
    };

    void sendKey(int code, bool down);
    void sendPointer(PointerEvent event);

    TestHostOptions _options;
    AssetFolder _assets;
    std::map<std::string, std::optional<Bytes>, std::less<>> _overlay;
    std::optional<OffscreenContext> _context;
    std::vector<std::function<void(HostEvents&)>> _script;
    std::vector<Job> _jobs;
    bool _exitRequested = false;
};

}  // namespace zumlet
