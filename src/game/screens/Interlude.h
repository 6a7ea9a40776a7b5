#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "engine/display/Tweens.h"
#include "game/core/GameState.h"

namespace zumlet {

class GameVars;
class KillsTable;
class ParticleEmitter;

/// The screen between two stages. It turns the seconds left and the kills into a bonus, step by step, while the next
/// stage loads. Making it decides that stage and saves the game; leaving it saves again, with the bonus.
class Interlude : public GameState {
public:
    explicit Interlude(GameVars& _gameVars);

    void initialize() override;
    void update(double seconds) override;

    const std::string& scoreText() const { return _scoreText.text(); }
    const std::string& bonusText() const { return _bonusText.text(); }
    bool isTallyOver() const { return _phase == Phase::Over; }

    // Where they lie.
    const Image& banner() const { return _stageClearedImg; }
    const TextField& scoreLine() const { return _scoreText; }
    const TextField& bonusLine() const { return _bonusText; }
    const Node& onwardKey() const { return *_onwardKey; }
    const Image& star(bool right) const { return right ? _starImg2 : _starImg1; }
    const KillsTable& killsTable() const { return *_killsTable; }

protected:
    /// A press after the tally, with the next stage loaded.
    virtual void onContinue() { leave(); }
    void leave();

    bool _readyForNextLevel = false;
    Image _starImg1;
    Image _starImg2;
    Image _stageClearedImg;
    TextField _scoreText;
    TextField _bonusText;
    Node* _onwardKey = nullptr;
    Tweens _tweens;

private:
    enum class Phase { Seconds, Kills, Final, Over };

    /// Frees the stage just played, and has the next one's files loaded once the screen has faded into colour, or
    /// at once if there is nothing to count.
    void loadNextAssets();
    void startLoading();
    void drawBanner();
    void drawTexts();
    void drawKillsTable();
    void startTally();

    void fadeIntoColour();
    void interludeUpdate();
    void countFrames(bool pressed, bool held);

    void tallyStep();
    void countSecond();
    void closeSeconds();
    void revealKills();
    void closeKills();
    void payBonus();
    void waitFor(int frames, bool canBeCut);
    void playOnce(std::string_view id);

    GameVars& gameVars;
    const int _prevLevel;
    const int _nextLevel;
    const int _basicScore;
    const int _currentScore;
    int timeForBonus;
    int _stageKills = 0;
    int _currentBonus = 0;
    int _totalBonus = 0;

    Phase _phase = Phase::Final;
    int _wait = 0;  ///< In frames at 60 a second.
    double _framesDue = 0;
    bool _canTouch = true;
    double _saturationLevel;
    /// The next stage's files, until they are asked for. The fade into colour draws the whole screen into a layer
    /// of its own, which would otherwise meet the new pictures in memory.
    std::vector<std::string> _filesToLoad;
    bool _loadStarted = false;
    std::vector<std::string_view> _soundsThisFrame;

    ParticleEmitter* _PE = nullptr;
    KillsTable* _killsTable = nullptr;
};

}  // namespace zumlet
