#pragma once

#include <string>
#include <vector>

#include "Options.h"
#include "harness/GameHarness.h"
#include "pilot/DodgePilot.h"

namespace zumlet {

/// How one stage went.
struct StageReport {
    enum class Outcome { Cleared, GameOver, Stuck };

    int stage = 0;
    Outcome outcome = Outcome::Stuck;
    double seconds = 0;
    std::vector<int> deathsAt;  ///< Seconds into the stage.
    int kills = 0;
    int score = 0;
    std::size_t errors = 0;
    int lives = 0;
    int power = 0;
    double bossSeconds = 0;
    double longestLull = 0;  ///< With no enemy or enemy shot in play.

    std::string toJson() const;
};

/// Plays the real game from its title screen, by the keyboard alone, and prints a report on each stage.
class Playtest {
public:
    explicit Playtest(Options options);

    /// False if the game got stuck or logged an error.
    bool run();

private:
    void prepareRecords();
    bool pressOnUntilStage();
    StageReport playStage(InGame& stage);
    void observe(const InGame& stage, StageReport& report);
    void hold(int keyCode, bool held);
    void steer(Heading heading);
    void photograph(int stage, long frame);
    std::size_t takeErrors();

    Options _options;
    GameHarness _harness;
    std::vector<int> _heldKeys;
    bool _wasDead = false;
    double _lull = 0;
    bool _flawless = true;
};

}  // namespace zumlet
