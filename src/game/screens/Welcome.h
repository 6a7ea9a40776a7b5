#pragma once

#include <optional>
#include <vector>

#include "game/actors/BeeSwarm.h"
#include "game/core/GameState.h"
#include "game/screens/TitleHolder.h"

namespace zumlet {

class BackgroundSystem;

/// The title screen, where every run starts and every game returns. It offers the ways into a game, the difficulty,
/// the menu and the links, and tidies up after the last game.
///
/// It hides two gestures. Many difficulty presses and then Options open the cheat screen; many Options presses choose
/// the RETRO difficulty.
class Welcome : public GameState {
public:
    static constexpr int DIFFICULTY_PRESSES_FOR_CHEATS = 20;
    static constexpr int OPTIONS_PRESSES_FOR_RETRO = 10;

    /// Null until the screen's assets are in.
    BackgroundSystem* bg = nullptr;
    TitleHolder* mainHolder = nullptr;

    bool isTitleScreen() const override { return true; }
    void initialize() override;
    void update(double seconds) override;

private:
    void start();
    void drawScreen();
    void initFunctionality();
    void showDifficulty();
    void showHighScores();
    void gatherBees(std::optional<BeeSwarm>& swarm, int count, const Rect& box);
    void dismissBees();

    void startGameEvent();
    void continueEvent();
    void optionsEvent();
    void switchDifficultyEvent();
    void signInEvent();
    void shareBtnEvent();
    void rateEvent();
    void pellixEvent();
    void MGLogoClickedEvent();

    std::optional<BeeSwarm> _startBeeSwarm;
    std::optional<BeeSwarm> _googleGamesBeeSwarm;
    int _timesDifficultyPressed = 0;
    int _cheatStep = 0;
    std::vector<Connection> _connections;
};

}  // namespace zumlet
