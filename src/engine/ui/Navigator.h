#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/CommandReader.h"
#include "engine/ui/Screen.h"

namespace zumlet::ui {

/// Shows one screen at a time, built afresh at each showing, and gives it the keys, the pads and the wheel. An event
/// that the screen dispatches leads to another screen: a new one slides in from the right, and one that the player has
/// come through slides back from the left. A screen that is left lives until the next frame at least, so it may close
/// itself.
class Navigator : public Container {
public:
    using Builder = std::function<std::unique_ptr<Screen>()>;

    /// The id of the screen that each event leads to.
    using Events = std::map<std::string, std::string, std::less<>>;

    Navigator(Input& input, std::span<const CommandAction> actions, double width, double transitionSeconds);

    void addScreen(std::string id, Builder build, Events events = {});

    /// An unknown id changes nothing.
    void showScreen(std::string_view id);
    void clearScreen();

    /// Null and empty while it shows none.
    Screen* activeScreen() const { return _active.get(); }
    std::string_view activeScreenID() const { return _trail.empty() ? std::string_view() : _trail.back().id; }

    /// No touch gets past a shown screen, not even while it slides.
    Node* hitTest(Point point) override;

private:
    struct Entry {
        Builder build;
        Events events;
    };

    struct Visit {
        std::string_view id;
        int focusedRow = 0;
    };

    /// True if the screen is one that the player has come through.
    bool recordVisit(std::string_view id);
    void slide(double direction);
    void discard(std::unique_ptr<Screen>& screen);
    void listenToDevices();
    void update(double seconds);
    bool takesInput() const;

    CommandReader _commands;
    double _width;
    double _transitionSeconds;
    std::map<std::string, Entry, std::less<>> _screens;
    std::vector<Visit> _trail;
    std::unique_ptr<Screen> _active;
    std::unique_ptr<Screen> _leaving;
    std::vector<std::unique_ptr<Screen>> _discarded;
    bool _pointerInUse = false;
    Tweens _transition;
    std::vector<Connection> _connections;
};

}  // namespace zumlet::ui
