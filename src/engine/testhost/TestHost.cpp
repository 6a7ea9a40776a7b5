/*
 * Input methods emit nothing themselves: each queues a closure in `_script`, and `pollEvents`
 * plays the queue in order before it runs the background jobs from `_jobs`. What a call scripts
 * therefore shows its effect only after the next poll. Assets come from the baked folder unless
 * `_overlay` has an entry for the path, and pictures are read from the optional GL context.
 */
#include "engine/testhost/TestHost.h"

#include <algorithm>
#include <utility>

namespace zumlet {

Capabilities TestHost::phone(PixelSize screen, int dpi) {
    return {.cpuArchitecture = "ARM", .screen = screen, .dpi = dpi, .touchScreen = true};
}

TestHost::TestHost(TestHostOptions options) : _options(std::move(options)), _assets(ZUMLET_ASSETS_DIR) {
    // Without the option there is no context: `hasGraphics` is false, and `pixel` and `screenshot`
    // throw std::bad_optional_access.
    if (_options.graphics) _context.emplace(_options.capabilities.screen);
}

void TestHost::pressKey(int code) {
    sendKey(code, true);
}

void TestHost::releaseKey(int code) {
    sendKey(code, false);
}

void TestHost::tapKey(int code) {
    pressKey(code);
    releaseKey(code);
}

void TestHost::touchDown(Point position, int finger) {
    sendPointer({PointerEvent::Kind::Down, finger, position});
}

void TestHost::touchMove(Point position, int finger) {
    sendPointer({PointerEvent::Kind::Move, finger, position});
}

void TestHost::touchUp(Point position, int finger) {
    sendPointer({PointerEvent::Kind::Up, finger, position});
}

void TestHost::tap(Point position) {
    touchDown(position);
    touchUp(position);
}

void TestHost::turnWheel(Point position, double notches) {
    _script.emplace_back([=](HostEvents& events) { events.wheel.emit({position, notches}); });
}

void TestHost::plugPad(int pad) {
    _script.emplace_back([=](HostEvents& events) { events.padAdded.emit(pad); });
}

void TestHost::unplugPad(int pad) {
    _script.emplace_back([=](HostEvents& events) { events.padRemoved.emit(pad); });
}

void TestHost::pressButton(PadButton button, int pad) {
    _script.emplace_back([=](HostEvents& events) { events.padButton.emit(pad, button, true); });
}

void TestHost::releaseButton(PadButton button, int pad) {
    _script.emplace_back([=](HostEvents& events) { events.padButton.emit(pad, button, false); });
}

void TestHost::tapButton(PadButton button, int pad) {
    pressButton(button, pad);
    releaseButton(button, pad);
}

void TestHost::tiltStick(PadStick stick, Point tilt, int pad) {
    _script.emplace_back([=](HostEvents& events) { events.padStick.emit(pad, stick, tilt); });
}

void TestHost::loseFocus() {
    _script.emplace_back([](HostEvents& events) { events.deactivated.emit(); });
}

void TestHost::gainFocus() {
    _script.emplace_back([](HostEvents& events) { events.activated.emit(); });
}

void TestHost::loseContext() {
    _script.emplace_back([this](HostEvents& events) {
        // `emplace` destroys the old context before it creates the new one. In the other order the
        // old destructor would leave no context current. The event follows, so that its listeners
        // can already create their GL objects anew; without graphics it is emitted alone.
        if (_context) _context.emplace(_options.capabilities.screen);
        events.contextRestored.emit();
    });
}

void TestHost::putAsset(std::string path, std::string_view contents) {
    putAsset(std::move(path), Bytes(contents.begin(), contents.end()));
}

void TestHost::putAsset(std::string path, Bytes contents) {
    _overlay[std::move(path)] = std::move(contents);
}

void TestHost::hideAsset(std::string path) {
    // An entry without bytes hides the file, while no entry at all lets the baked one through. A
    // later `putAsset` for the same path shows a file again.
    _overlay[std::move(path)].reset();
}

// Reads back a single pixel on each call; to check many, take one `screenshot` and use its `at`.
std::uint32_t TestHost::pixel(int x, int y) const {
    return _context.value().read(x, y, {1, 1}).at(0, 0);
}

Screenshot TestHost::screenshot() const {
    return _context.value().read(0, 0, drawableSize());
}

void TestHost::pollEvents(HostEvents& events) {
    // The queue is emptied before it is played, so input that a listener scripts waits for the
    // next poll and does not disturb this loop.
    for (const auto& send : std::exchange(_script, {})) send(events);
    // Jobs stay queued while the disk is slow, and run in the first poll after the flag is
    // cleared.
    if (slowDisk) return;
    // Each job finishes before the next one begins: A's work, A's done, B's work, B's done. A job
    // started by input in this poll still runs in it, but one started by another job waits for the
    // next.
    for (const Job& job : std::exchange(_jobs, {})) {
        job.work();
        job.done();
    }
}

void TestHost::runInBackground(std::function<void()> work, std::function<void()> done) {
    _jobs.push_back({std::move(work), std::move(done)});
}

std::string TestHost::driverDescription() const {
    return _options.softwareRenderer ? "Test software" : "Test GPU";
}

std::optional<Bytes> TestHost::readAsset(std::string_view path, std::size_t limit) const {
    const auto laidOver = _overlay.find(path);
    if (laidOver == _overlay.end()) return _assets.read(path, limit);
    std::optional<Bytes> bytes = laidOver->second;
    // The limit only shortens: of 10 bytes, a limit of 4 leaves the first 4, and a limit of 100
    // leaves all 10. Without the minimum, `resize` would pad the file with zeros.
    if (bytes) bytes->resize(std::min(bytes->size(), limit));
    return bytes;
}

bool TestHost::setClipboardText(std::string_view text) {
    clipboard = text;
    return true;
}

void TestHost::sendKey(int code, bool down) {
    _script.emplace_back([=, this](HostEvents& events) {
        // The event is a named local because listeners mark it as consumed, which is read back
        // after the emit. Presses and releases both count, so a tap consumed on both halves lists
        // its code twice.
        KeyEvent event{code, down};
        events.key.emit(event);
        if (event.consumed) consumedKeys.push_back(code);
    });
}

void TestHost::sendPointer(PointerEvent event) {
    _script.emplace_back([=](HostEvents& events) { events.pointer.emit(event); });
}

}  // namespace zumlet
