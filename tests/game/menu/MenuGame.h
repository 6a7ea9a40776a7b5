/*
 * Drives the game's menu as a player would, so that one test body can run with keys, a gamepad or
 * touches. Tests name a row by the start of its text; reach finds it and brings it into focus or
 * into view, and choose and raise then act on it through the selected device. send, choose and
 * drag run frames after their input, so a test can look at the result at once.
 */
#pragma once

#include <gmock/gmock.h>

#include "game/core/BareGame.h"
#include "game/core/Menu.h"
#include "game/data/Language.h"

namespace zumlet {

enum class Device { Keyboard, Gamepad, Touch };

inline TestHostOptions touchDevice(PixelSize screen = {1280, 720}, std::string language = "en") {
    return {.capabilities = {.screen = screen, .dpi = 320, .touchScreen = true, .language = std::move(language)}};
}

/// The real menu over empty states, and a player who works it with one device only.
class MenuGame : public BareGame {
public:
    using Command = ui::Command;
    using Side = ui::Header::Side;

    // The default host has a touch screen even when keys do the work, so the touch settings are
    // listed for each device. Pass other options to leave them out.
    explicit MenuGame(Device used = Device::Keyboard, TestHostOptions options = touchDevice())
        : BareGame(std::move(options)), device(used) {
        recordAnalytics();
        restart();
    }

    Device device;

    void restart() {
        boot();
        host.plugPad();
        step();
    }

    const Language& texts() const { return *game()._languageTexts; }
    ui::Screen& screen() const { return *game().menu->navigator().activeScreen(); }
    std::string_view screenID() const { return game().menu->navigator().activeScreenID(); }

    std::vector<std::string> rows() const {
        std::vector<std::string> found;
        for (int i = 0; i < screen().list.rowCount(); ++i) found.push_back(screen().list.row(i).label.text());
        return found;
    }

    void open() {
        game().revealMenu(true);
        step();
    }

    void settle() { wait(0.5); }

    void send(Command command) {
        // Both tables are indexed by the value of Command, so they must keep its order: Press is 4
        // and picks ENTER or the bottom button.
        constexpr int KEYS[] = {key::UP, key::DOWN, key::LEFT, key::RIGHT, key::ENTER, key::ESCAPE};
        constexpr PadButton BUTTONS[] = {PadButton::DpadUp,    PadButton::DpadDown, PadButton::DpadLeft,
                                         PadButton::DpadRight, PadButton::Bottom,   PadButton::Right};
        const int index = static_cast<int>(command);
        device == Device::Gamepad ? host.tapButton(BUTTONS[index]) : host.tapKey(KEYS[index]);
        step();
    }

    /// Chooses the row whose text begins so, or presses its button or switch.
    void choose(std::string_view text) {
        ui::ListRow& row = reach(text);
        if (device == Device::Touch) {
            tap(row.accessory() ? *row.accessory() : static_cast<Node&>(row));
        } else {
            send(Command::Press);
        }
        settle();
    }

    /// One step of a stepper, or some way along a slider.
    void raise(std::string_view text) {
        // Meant for rows that have an accessory, since the pointer is dereferenced at once.
        const ui::Control& control = *reach(text).accessory();
        if (device != Device::Touch) return send(Command::Right);
        tap(control.localToStage({control.width() * 0.8, control.height() / 2}));
    }

    void pressHeader(Side side) {
        if (device == Device::Touch) {
            tap(*screen().header.button(side));
        } else {
            // One press up for each row is enough to leave the list even from its last row, after
            // which left and right choose between the header's buttons.
            for (int i = 0; i < screen().list.rowCount(); ++i) send(Command::Up);
            send(side == Side::Left ? Command::Left : Command::Right);
            send(Command::Press);
        }
        settle();
    }

    void back() {
        if (device == Device::Touch) return pressHeader(Side::Left);
        send(Command::Back);
        settle();
    }

    /// In pixels, over ten frames, and with a rest before the finger lifts.
    void drag(Point from, Point to) {
        host.touchDown(from);
        for (int frame = 1; frame <= 10; ++frame) {
            // The step comes first so that the touch is seen at its start before it moves. The
            // tenth move lands on the end point itself.
            step();
            host.touchMove(from + (to - from) * (frame / 10.0));
        }
        settle();
        host.touchUp(to);
        step();
    }

private:
    ui::ListRow& reach(std::string_view text) {
        const auto all = rows();
        const auto index =
            std::ranges::find_if(all, [&](const auto& row) { return row.starts_with(text); }) - all.begin();
        if (index == std::ssize(all)) throw std::runtime_error("No row " + std::string(text));
        ui::ListRow& row = screen().list.row(static_cast<int>(index));
        if (device == Device::Touch) {
            const Point middle = row.localToStage(row.localBounds().centre());
            // A row whose middle is too near the bottom edge is brought up by a single drag of 300
            // pixels. A row above the view is not brought down.
            if (middle.y > GameVars::SCREEN_Y_KEEP_RATIO - row.height() / 2) drag({100, 400}, {100, 100});
        } else {
            // Presses are capped at the number of rows, so a focus that never arrives ends the
            // loop instead of hanging the test.
            for (std::size_t i = 0; i < all.size() && !row.isFocused(); ++i) {
                send(screen().focusedRow() < index ? Command::Down : Command::Up);
            }
        }
        return row;
    }
};

}  // namespace zumlet
