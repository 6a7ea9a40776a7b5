#pragma once

#include <string_view>

#include "engine/display/MovieClip.h"
#include "engine/display/Tweens.h"
#include "game/core/GameState.h"
#include "game/screens/CreditsRoll.h"

namespace zumlet {

/// The end of the campaign: a roll of credits over a sunrise, or on the easiest level a short one over the forest. It
/// cannot be skipped, only hurried, and it closes the game as a game over does.
class EndGame : public GameState {
public:
    explicit EndGame(bool fullEnding = true);

    CreditsRoll textsHolder;

    void initialize() override;
    void update(double seconds) override;

private:
    void initFullEnding();
    void initShortEnding();
    void drawBee(std::string_view prefix, double designX);
    void makeWayForRoll();
    void writeFullRoll(bool newLevelAdded);
    void writeShortRoll();
    void initFunctionality();

    void move();
    void fadeColour();
    void setPace(double pace);
    bool isHurried() const;

    const bool _fullEnding;
    Image bgImage;
    Image cloudImage;
    MovieClip beeImage;
    double beeImagePosY = 0;
    double textsHolderH = 0;
    double _wobbleCounter = 0;
    double _saturationLevel = 0;
    double scrollSpeed = 0;
    double saturationDiff = 0;
    bool _updateable = true;
    Tweens _tweens;
};

}  // namespace zumlet
