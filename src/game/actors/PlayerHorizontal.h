#pragma once

#include "game/actors/Player.h"

namespace zumlet {

/// The bee seen from the side: it roams the whole screen and fires to the right.
class PlayerHorizontal : public Player {
public:
    explicit PlayerHorizontal(Stage& stage);

    Point getInitialHeroPos() const override;

private:
    void correctPosition() override;
};

}  // namespace zumlet
