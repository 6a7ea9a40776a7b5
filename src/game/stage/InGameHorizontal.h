#pragma once

#include "game/stage/InGame.h"

namespace zumlet {

/// A stage of the side-view bee. All that happens in it comes from its level file.
class InGameHorizontal : public InGame {
public:
    explicit InGameHorizontal(int level) : InGame(level) {}

    /// Makes the mask the first time, and shows it again afterwards.
    void initCaveMask() override;
    CaveMask* caveMask() const override { return _caveMask; }

private:
    Player& addPlayer() override;
    void specificLevelInit() override;
    void startGame() override;

    CaveMask* _caveMask = nullptr;
};

}  // namespace zumlet
