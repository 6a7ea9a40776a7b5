#pragma once

#include <string_view>

#include "engine/display/Button.h"
#include "engine/display/MovieClip.h"
#include "game/core/FullScreenPicture.h"
#include "game/core/MessageBox.h"

namespace zumlet {

/// The layer above every state: the top bar with score, lives, timer, energy and pause button; the message box; the
/// footer; and the full-screen pictures. It goes on while the game loop is stopped.
class Gui : public Container {
public:
    static constexpr int DEFAULT_MESSAGE_FRAMES = 200;

    Gui();

    TextField scoreText;
    Image energyBar;
    const int maxEnergyBarWidth;
    bool canUpdateEnergyBar = false;

    /// Where the bee's entry flight starts. Null before `drawGui`.
    const Node* latestLifeVisible = nullptr;

    FullScreenPicture _fsHolder;
    Container touchPadHelperHolder;

    /// Adds the pictures, once the shared atlases are in. Later calls do nothing.
    void drawGui();

    /// The top bar only.
    void show(bool shown) { _topBar.visible = shown; }
    bool isShown() const { return _topBar.visible; }

    void setScore(int score);
    void setLives(int lives);
    void displayExtraLife(double atX, double atY);

    /// A full bar is handed over to the stage, which empties it.
    void updateEnergyBar(double level);

    void updateTimerText(int seconds);
    void revealTimerText(bool shown) { _timerText.visible = shown; }

    /// For so many frames at 60 a second; with 0 or less, until it is hidden. An empty icon keeps the one on show.
    void showMessage(std::string_view newText, int timeFrames = DEFAULT_MESSAGE_FRAMES,
                     std::string_view icon = "zumlet_angry") {
        _messageBox.show(newText, timeFrames, icon);
    }
    void hideMessage() { _messageBox.hide(); }
    const std::string& message() const { return _messageBox.text(); }

    /// The footer of a stage, and that of the title screen.
    void hideVer();
    void updateVer();
    const std::string& versionText() const { return _rightFooter.text(); }
    double footerTop() const { return _leftFooter.y; }

private:
    void buildFooter();
    void drawScore(const Rect& corner);
    void drawEnergyBar(const Rect& corner);
    void drawLives();
    void drawPauseButton(const Rect& corner);
    void drawTouchHelpers();
    void pressPauseOnMenuAction();

    Container _topBar;
    TextField _timerText;
    MovieClip _energyAnimation;
    std::vector<MovieClip*> _lifeIcons;
    Button _pauseButton;
    Image _extraLife;
    MessageBox _messageBox;
    TextField _leftFooter;
    TextField _rightFooter;
    Tweens _tweens;
    Connection _pausePressed;
    Connection _menuAction;
};

}  // namespace zumlet
