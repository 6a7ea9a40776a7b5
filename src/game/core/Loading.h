#pragma once

#include <optional>

#include "game/core/Factories.h"
#include "game/core/GameState.h"

namespace zumlet {

/// The state between two others: it waits for a stage's assets, then installs what needs them. It goes on while the
/// game loop is stopped. The first of a run also loads its own pictures, the enemies and the paths.
class Loading : public GameState {
public:
    Loading(int loadAlsoStage, Factories::StateFactory stateAfterLoad)
        : stageToLoad(loadAlsoStage), _nextState(std::move(stateAfterLoad)) {}

    void initialize() override;

private:
    void startPolling();
    void poll();
    void drawScreen();

    std::optional<int> stageToLoad;
    Factories::StateFactory _nextState;
    Connection _waiting;
};

}  // namespace zumlet
