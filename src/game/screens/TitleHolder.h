#pragma once

#include "engine/display/Button.h"
#include "engine/display/Tweens.h"
#include "engine/scene/GameObject.h"

namespace zumlet {

struct SavedGame;

/// The pictures and buttons of the title screen, and their entrance. What the buttons do is up to `Welcome`.
class TitleHolder : public GameObject {
public:
    TitleHolder();

    Image bgSplash;
    Image title;
    Button logoBtn;
    Button continueBtn;
    Button playBtn;
    Button difficultyBtn;
    Button optionsBtn;
    Button shareBtn;
    Button rateBtn;
    Button pellixBtn;
    Button googleServicesBtn;

    /// Where the saved game stands. Empty without one.
    Image continueInfoImage;
    TextField continueInfoText;

    Signal<> playBtnArrived;
    Signal<> signInBtnArrived;

    /// Slides in the buttons that are on offer.
    void initButtons();
    void hideSignIn();

private:
    void drawTitle();
    void drawGameButtons();
    void drawSideButtons();
    void drawSignIn();
    void drawContinueInfo(const SavedGame& saved);
    void drawConsoleHints();
    Image& addHint(std::string_view texture, double delay);
    void drawKeyHints();
    void fadeIn(Node& node, double delay);

    double playBtnX() const;
    double optionsBtnX() const;
    int buttonFontSize() const;

    bool _hasSavedGame = false;
    Tweens _tweens;
    Connection _spin;
};

}  // namespace zumlet
