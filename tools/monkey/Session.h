#pragma once

#include <map>
#include <optional>
#include <string>

#include "Hands.h"
#include "Setup.h"
#include "loopback/LoopbackServer.h"

namespace zumlet {

/// What the sessions have seen between them.
struct Findings {
    double seconds = 0;
    int restarts = 0;
    int waysOut = 0;                    ///< Screens that were shown to have one.
    std::map<std::string, int> visits;  ///< By place: "title", "stage 07", "menu help" and so on.
    std::map<std::string, int> errors;  ///< By line of the log.
};

/// One monkey on one device, in a string of moods. It starts the game again whenever it has quit. The seed decides
/// everything, so a session can be played again alone; only a store build's services, on a server of the session's
/// own that fails at random, answer as fast as they do.
class Session {
public:
    Session(std::uint64_t seed, bool draws, Findings& findings);

    const Setup& setup() const { return _setup; }

    /// Plays for at least that much game time. Gives the place that could not be left, if it met one.
    std::optional<std::string> play(double seconds);

private:
    void restart();
    void frame();
    void noteVisit();
    std::string place() const;
    bool isCovered() const;
    Main& game() const { return _harness->game(); }

    /// For up to that long, acts once in so many frames on average.
    void keepDoing(const std::function<void()>& act, int frames, double seconds);
    void goWild();
    void playAlong();
    void browseMenu();
    void cheat();
    bool findWayOut();
    bool openMenu();
    Hands::Device chooseDevice();

    Dice _dice;
    Setup _setup;
    Findings& _findings;
    std::optional<LoopbackServer> _server;  ///< Outlives the games that it serves.
    std::optional<GameHarness> _harness;
    std::optional<Hands> _hands;
    std::string _place;
    double _seconds = 0;
};

}  // namespace zumlet
