/*
 * Joins the window, input, frame pacing, sound, files and worker threads into one host.
 * waitForFrame paces a frame and stores its rate, which present later hands to the window. The
 * time spent waiting goes to the done callbacks of finished jobs, which run on the thread that
 * calls the host. Leaving is only a flag: a quit event or a context that cannot be made anew sets
 * it, and exitRequested reports it.
 */
#include "engine/sdl/SdlHost.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <chrono>
#include <random>
#include <utility>

#include "engine/gfx/GlTexture.h"
#include "engine/runtime/Convert.h"
#include "engine/runtime/HostEvents.h"
#include "engine/runtime/Log.h"
#include "engine/sdl/Heap.h"

namespace zumlet {
namespace {

using Seconds = std::chrono::duration<double>;

#if defined(__arm__) || defined(__aarch64__)
constexpr bool IS_ARM = true;
#else
constexpr bool IS_ARM = false;
#endif

// The steady clock never jumps when the system's time is set. Its start is arbitrary, so only
// differences between two readings mean anything.
double secondsNow() {
    return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// SDL allocates the path and gives null on failure, in which case the working directory stands in.
std::filesystem::path programFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetBasePath(), SDL_free);
    return folder ? folder.get() : ".";
}

bool hasTouchScreen() {
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT) return true;
    }
    return false;
}

Capabilities detectCapabilities(PixelSize window) {
    Capabilities found;
    found.screen = window;
    found.touchScreen = hasTouchScreen();
    // "ARM" tells the game that it is on a phone or a tablet, which an ARM desktop is not.
    if (IS_ARM) found.cpuArchitecture = found.touchScreen ? "ARM" : "ARM desktop";
    if (float dpi = 0; SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi >= 1) found.dpi = roundHalfUp(dpi);

    // The list is one allocation with the most preferred locale first. Language "en" with country
    // "GB" gives "en-GB", and without a country just "en".
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locale(SDL_GetPreferredLocales(), SDL_free);
    if (locale && locale->language) {
        found.language = locale->language;
        if (locale->country) found.language += std::string("-") + locale->country;
    }
    return found;
}

bool leadsOutside(const ifaddrs& link) {
    const bool hasAddress =
        link.ifa_addr && (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
    return hasAddress && (link.ifa_flags & IFF_RUNNING) && !(link.ifa_flags & IFF_LOOPBACK);
}

}  // namespace

// The heap is prepared before the constructor starts the worker threads. If the window fails to
// open, destroying the host also joins them.
std::unique_ptr<SdlHost> SdlHost::open(const WindowOptions& options) {
    prepareHeap();
    std::unique_ptr<SdlHost> host(new SdlHost);
    if (!host->_window.open(options)) return nullptr;
    // The size chosen for the display, not the size given: a tiling window manager must not decide the shape of the
    // play area.
    host->_capabilities = detectCapabilities(host->_window.openedSize());
    return host;
}

SdlHost::SdlHost() : _assets(AssetFolder::forProgramIn(programFolder())), _records(FileStore::userFolder()) {}

// A random_device draw has 32 bits, so the distribution combines several to fill all 64.
std::uint64_t SdlHost::randomSeed() {
    std::random_device source;
    return std::uniform_int_distribution<std::uint64_t>()(source);
}

void SdlHost::waitForFrame(int framesPerSecond) {
    _framesPerSecond = framesPerSecond;
    reportFinishedFor(_pacer.waitAt(secondsNow()));
    // The clock is read anew, since a done callback may have run past the end of the wait.
    _pacer.beginFrame(secondsNow(), framesPerSecond);
}

void SdlHost::pollEvents(HostEvents& events) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) requestExit();
        if (event.type == SDL_RENDER_DEVICE_RESET) restoreContext(events);
        // Set before each event, so that positions are converted with the window's present sizes.
        _input.setSizes(_window.size(), _window.drawableSize());
        _input.translate(event, events);
    }
    _workers.reportFinished();
}

void SdlHost::reportFinishedFor(double seconds) {
    // Waits are spent on the workers' results, so that a picture's next band is read while this one goes to the GPU.
    const auto wait = std::chrono::duration_cast<std::chrono::steady_clock::duration>(Seconds(seconds));
    // With a wait of zero, jobs that have already finished are still reported before this returns.
    _workers.reportFinishedUntil(std::chrono::steady_clock::now() + wait);
}

void SdlHost::runInBackground(std::function<void()> work, std::function<void()> done) {
    _workers.add(std::move(work), std::move(done));
}

void SdlHost::present() {
    if (_window.isSoftware()) {  // No display sets its beat.
        // Blocks until the drawing is done, so that the pacer's reading of the clock includes it.
        glFinish();
        reportFinishedFor(_pacer.holdAt(secondsNow()));
    }
    _window.present(_framesPerSecond);
    GlTexture::freeHoarded();
    if (!std::exchange(_devicesStarted, true)) startDevices();
}

std::optional<Bytes> SdlHost::readAsset(std::string_view path, std::size_t limit) const {
    return _assets.read(path, limit);
}

void SdlHost::setKeepAwake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void SdlHost::openLink(std::string_view url) {
    // A string_view need not end in a null character, which SDL's C interface requires, hence the
    // copy.
    if (SDL_OpenURL(std::string(url).c_str()) != 0) logError("Cannot open {}: {}", url, SDL_GetError());
}

bool SdlHost::setClipboardText(std::string_view text) {
    if (SDL_SetClipboardText(std::string(text).c_str()) == 0) return true;
    logError("Cannot copy to the clipboard: {}", SDL_GetError());
    return false;
}

bool SdlHost::isNetworkConnected() const {
    ifaddrs* links = nullptr;
    if (::getifaddrs(&links) != 0) return false;
    bool connected = false;
    for (const ifaddrs* link = links; link && !connected; link = link->ifa_next) connected = leadsOutside(*link);
    ::freeifaddrs(links);
    return connected;
}

// Failing to start gamepads does not keep the sound from starting. Sound comes last because its
// own thread starts another part of SDL.
void SdlHost::startDevices() {
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");  // The game names buttons by their place.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) logInfo("Playing without gamepads: {}", SDL_GetError());
    _speakers.open();
}

// Listeners hear of the new context only once it exists.
void SdlHost::restoreContext(HostEvents& events) {
    _window.createContext() ? events.contextRestored.emit() : requestExit();
}

}  // namespace zumlet
