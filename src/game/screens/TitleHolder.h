#pragma once

#include "engine/display/Button.h"
#include "engine/display/Tweens.h"
#include "engine/scene/GameObject.h"

namespace zumlet {

struct SavedGame;

/// The sunburst that turns behind the title, centred on this node. Turned, a picture costs the software renderer half
/// as much where it is drawn unsmoothed, and least of all with no tint: so the picture is painted once, enlarged and
/// smoothed to the size it is shown at and at the strength it is laid at, and wherever a pixel of that is a pixel of
/// the window it is drawn unsmoothed at full strength. The node's alpha fades it in and out.
class SunRays : public Container {
public:
    SunRays(const Texture& picture, double scale, double strength);

    /// A corner pixel of the painted picture, where it is transparent: drawn anywhere it shows nothing, but has the
    /// picture painted.
    Texture blankPixel() const;

protected:
    void drawContent(DrawList& list, const DrawState& state) const override;

private:
    Image _shown;
};

/// The pictures and buttons of the title screen, and their entrance. What the buttons do is up to `Welcome`.
class TitleHolder : public GameObject {
public:
    TitleHolder();

    SunRays bgSplash;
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
    Image _raysPainter;
    Tweens _tweens;
    Connection _spin;
};

}  // namespace zumlet
