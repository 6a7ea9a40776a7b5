/*
 * Turns raw keys, pad buttons, stick tilts and pointer events into a step left or right, a request
 * to leave, or the action of a tapped control. The constructor fits the layout to the stage and
 * connects the handlers; a subclass registers its controls through `onTap` and overrides `steer`.
 * Both a `dismissed` listener and a control's action may destroy the view, so the handlers touch
 * no member after either.
 */
#include "engine/services/PlatformView.h"

#include <algorithm>

#include "engine/display/Quad.h"

namespace zumlet {
namespace {

/// A player who is hammering the fire button should still see what has opened.
constexpr double DEAF_SECONDS = 0.5;
constexpr double STICK_THRESHOLD = 0.6;

}  // namespace

PlatformView::PlatformView(DisplayStage& stage, Container& layer) : _stage(stage) {
    // The smaller ratio keeps the whole layout visible. A 1280x960 stage gives scale 1 and y 120,
    // so the backdrop starts at -120 in the view's own units and is 960 high, which covers the
    // bands above and below.
    setScale(std::min(stage.stageWidth() / WIDTH, stage.stageHeight() / HEIGHT));
    y = (stage.stageHeight() - HEIGHT * scaleY) / 2;
    add<Quad>(stage.stageWidth() / scaleX, stage.stageHeight() / scaleY, 0x000000).y = -y / scaleY;
    layer.attach(*this);

    Runtime& runtime = Runtime::current();
    HostEvents& events = runtime.events;
    _input.push_back(runtime.tick.connect([this] { ++_framesShown; }));
    _input.push_back(events.key.connect([this](const KeyEvent& event) { onKey(event); }));
    _input.push_back(events.pointer.connect([this](const PointerEvent& event) { onPointer(event); }));
    _input.push_back(events.padStick.connect([this](int, PadStick, Point tilt) { onStick(tilt); }));
    _input.push_back(events.padButton.connect([this](int, PadButton button, bool down) {
        if (down) onButton(button);
    }));
}

// Keeps the node's address, so the node must stay alive as long as pointer events can arrive.
// Where controls overlap, the one registered first gets the tap.
void PlatformView::onTap(const Node& control, std::function<void()> action) {
    _controls.push_back({&control, std::move(action)});
}

void PlatformView::onKey(const KeyEvent& event) {
    if (!event.down) return;
    switch (event.code) {
        case key::LEFT:
        case 'A': return steer(-1);
        case key::RIGHT:
        case 'D': return steer(1);
        case key::ESCAPE:
        case key::DEVICE_BACK: return dismissed.emit();
        case key::ENTER:
        case key::SPACE:
        case 'Z':
        case 'K':
        case 'X':
        case 'L': return dismissByButton();
        default: return;
    }
}

void PlatformView::onButton(PadButton button) {
    switch (button) {
        case PadButton::DpadLeft:
        case PadButton::L1: return steer(-1);
        case PadButton::DpadRight:
        case PadButton::R1: return steer(1);
        case PadButton::Bottom:
        case PadButton::Right:
        case PadButton::Start: return dismissByButton();
        default: return;
    }
}

// Steers only when the direction changes, so a held stick counts once: tilts of 0.7, 0.9, 0.2 and
// 0.7 steer twice. All sticks of all pads share the one remembered direction.
void PlatformView::onStick(Point tilt) {
    const int direction = tilt.x > STICK_THRESHOLD ? 1 : tilt.x < -STICK_THRESHOLD ? -1 : 0;
    if (std::exchange(_stickDirection, direction) != direction && direction != 0) steer(direction);
}

// At 60 frames a second this needs 30 ticks. Escape and the device's back key do not pass through
// here and work at once.
void PlatformView::dismissByButton() {
    if (_framesShown >= DEAF_SECONDS * Runtime::current().frameRate()) dismissed.emit();
}

void PlatformView::onPointer(const PointerEvent& event) {
    const Point point = _stage.windowToStage(event.position);
    const auto under = std::ranges::find_if(_controls, [point](const Control& control) {
        return control.node->localBounds().contains(control.node->stageToLocal(point));
    });
    const auto touchedControl =
        under == _controls.end() ? std::nullopt : std::optional<std::size_t>(under - _controls.begin());
    // A press on empty space is stored as none, so sliding onto a control before the release runs
    // nothing.
    if (event.kind == PointerEvent::Kind::Down) _pressed = touchedControl;
    if (event.kind != PointerEvent::Kind::Up || !touchedControl || std::exchange(_pressed, {}) != touchedControl)
        return;
    const auto action = under->action;  // It may destroy the view.
    action();
}

}  // namespace zumlet
