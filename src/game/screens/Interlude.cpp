#include "game/screens/Interlude.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/display/Quad.h"
#include "game/actors/ParticleEmitter.h"
#include "game/core/Assets.h"
#include "game/core/FXPlayer.h"
#include "game/core/Gui.h"
#include "game/core/KeyHints.h"
#include "game/core/Main.h"
#include "game/core/MusicPlayer.h"
#include "game/core/TouchPad.h"
#include "game/data/Language.h"
#include "game/screens/KillsTable.h"
#include "game/stage/BackgroundSystem.h"
#include "game/util/Decimals.h"
#include "game/util/Numbers.h"

namespace zumlet {
namespace {

constexpr int FROG = 44;
constexpr int UNITS_PER_BONUS = 10;
constexpr double STAR_SPIN = 0.04;  // radians a frame
constexpr double SATURATION_STEP = 0.08;

/// Dims the meadow, against whose flowers the tally would be hard to read.
constexpr Color SHADE_COLOUR = 0x0C1C3A;
constexpr double SHADE_ALPHA = 0.45;

/// The space bar leads on as well as fire does.
constexpr std::string_view SKIP = "skip";
constexpr int SKIP_CHANNEL = 1;
constexpr Point ONWARD_KEY{1150, 640};

/// The tally's pauses, in frames at 60 a second. Each runs two frames longer than its count: a step runs on the frame
/// after the countdown has gone below nought.
constexpr int OPENING_PAUSE = 120;
constexpr int COUNT_PAUSE = 1;
constexpr int ENTRY_PAUSE = 40;
constexpr int TABLE_PAUSE = 120;
constexpr int TOTAL_PAUSE = 70;

Main& game() {
    return Main::instance();
}

const Language& texts() {
    return *game()._languageTexts;
}

/// These stages carry the story straight on, and the song with it.
bool keepsSong(int nextLevel) {
    return nextLevel == 2 || nextLevel == 7;
}

TextFormat tallyFormat() {
    return {Assets::FONT_NAME, static_cast<double>(GameVars::scaledPixels(64)),
            0xFFFFFF,          HAlign::Centre,
            VAlign::Centre,    TextFit::Shrink};
}

void setUpLine(TextField& line, std::string_view text, double top) {
    line.format = tallyFormat();
    line.setText(text);
    const double margin = GameVars::SCREEN_FRAME / 2.0;
    const double width = GameVars::SCREEN_X - 2 * margin;
    line.setSize(width, GameVars::SCREEN_Y);
    line.setSize(width, line.textBounds().height + GameVars::scaled(50));
    line.setPosition(margin, top);
}

}  // namespace

Interlude::Interlude(GameVars& _gameVars)
    : gameVars(_gameVars),
      _prevLevel(gameVars.currentLevel),
      _nextLevel(StagesData::getNextLevel(_prevLevel)),
      _basicScore(GameVars::SCORE_UNIT),
      _currentScore(gameVars.score),
      timeForBonus(gameVars.timer),
      _saturationLevel(GameVars::allowHD ? -1 : 0) {
    game().GUI->revealTimerText(false);
    game().updateHighestLevel(_nextLevel);
    gameVars.currentLevel = _nextLevel;
    game().saveGame();
    if (!keepsSong(_nextLevel)) game().musicPlayer->playSong("levelComplete", false);
}

void Interlude::initialize() {
    game().input.keyboard.bind(key::SPACE, SKIP, SKIP_CHANNEL);
    loadNextAssets();
    game().GUI->show(false);
    spawn<BackgroundSystem>(*this, Assets::LEVEL_MAIN_MENU, true).update(0);
    add<Quad>(GameVars::SCREEN_X, GameVars::SCREEN_Y, SHADE_COLOUR).alpha = SHADE_ALPHA;
    drawBanner();
    drawTexts();
    drawKillsTable();
    startTally();
}

void Interlude::loadNextAssets() {
    Assets& assets = *game().assets;
    Assets::Paths& files = _filesToLoad;
    const auto append = [&files](const Assets::Paths& more) { files.insert(files.end(), more.begin(), more.end()); };
    // The short ending flies through that stage's forest.
    if (_nextLevel == GameVars::END_GAME_LEVEL) append(assets.loadAssetsStage(GameVars::END_EASY_GAME_LEVEL));
    if (GameVars::hasAds) append(assets.loadAssetsStage(Assets::LEVEL_ADS));
    append(assets.loadAssetsStage(_nextLevel, true, _prevLevel));
    if (_saturationLevel >= 0) startLoading();
}

void Interlude::startLoading() {
    if (std::exchange(_loadStarted, true)) return;
    game().assets->loadAssets(std::exchange(_filesToLoad, {}));
}

void Interlude::drawBanner() {
    Image& banner = _stageClearedImg;
    banner.texture = game().assets->getTexture("stage_cleared");
    banner.setPosition((GameVars::SCREEN_X - banner.width()) / 2,
                       GameVars::SCREEN_Y_KEEP_RATIO / 3 - banner.height() / 1.5);
    banner.alpha = 0;
    _tweens.seconds(1).to(banner.alpha, 1);
    game().fxPlayer->play("bigExplosion");

    const Rect box = banner.bounds();
    for (Image* star : {&_starImg1, &_starImg2}) {
        star->texture = game().assets->getTexture("star");
        star->centrePivot();
        attach(*star);
    }
    _starImg1.setPosition(box.left() + _starImg1.width() / 2, box.centre().y);
    _starImg2.setPosition(box.right() - _starImg2.width() / 2, box.centre().y);
    attach(banner);

    _PE = &add<ParticleEmitter>(ParticleEmitter::Particle_Explosion_Heavy, "energyUp_");
    _PE->startAt(box.centre().x, box.centre().y, 1);
}

void Interlude::drawTexts() {
    setUpLine(_scoreText, texts().INTERLUDE_SCORE + Numbers::addDots(_currentScore), GameVars::SCREEN_Y_KEEP_RATIO / 2);
    setUpLine(_bonusText, texts().WORD_BONUS, _scoreText.bounds().bottom());
    attach(_scoreText);
    attach(_bonusText);
    _onwardKey = &KeyHints::add(*this, "key_onward", GameVars::scaledPoint(ONWARD_KEY));
    _onwardKey->alpha = 0;
}

void Interlude::drawKillsTable() {
    _stageKills = game().addKillsToStats();
    const int top = truncate(_stageClearedImg.bounds().centre().y + GameVars::scaled(140));
    _killsTable = &add<KillsTable>(gameVars.gameStats, top, tallyFormat());
    if (gameVars.gameStats.currentStageKills[FROG] > 0) game().enableSecretLevels();
}

void Interlude::startTally() {
    _bonusText.setText(texts().INTERLUDE_BONUS_SCORE);
    if (timeForBonus <= 0 && _stageKills <= 0) {
        startLoading();  // The tally is over at once: the player may go on as soon as the stage has loaded.
        return;
    }
    _phase = timeForBonus > 0 ? Phase::Seconds : Phase::Kills;
    _wait = OPENING_PAUSE;
}

void Interlude::update(double seconds) {
    GameState::update(seconds);
    if (_saturationLevel < 0) fadeIntoColour();
    interludeUpdate();
}

void Interlude::fadeIntoColour() {
    _saturationLevel = Decimals::roundDecimal(_saturationLevel + GameVars::stepEachFrame(SATURATION_STEP));
    if (_saturationLevel < 0) {
        BackgroundSystem::saturate(_saturationLevel, *this);
    } else {
        BackgroundSystem::removeSaturate(*this);
        startLoading();
    }
}

void Interlude::interludeUpdate() {
    const double spin = GameVars::stepEachFrame(STAR_SPIN);
    _starImg1.rotation += spin;
    _starImg2.rotation -= spin;
    const bool pressed = game().hasPressedFire() || game().input.justPressed(SKIP, SKIP_CHANNEL);
    const bool held = GameVars::touchPadEnabled && game()._touchPad->getLatestMovement().touching;
    if (isTallyOver() && !_loadStarted) startLoading();
    if (!isTallyOver()) {
        countFrames(pressed, held);
    } else if ((pressed || held) && _readyForNextLevel && _loadStarted && game().assets->loaded) {
        _readyForNextLevel = false;
        onContinue();
    }
}

/// The tally keeps a clock of frames at 60 a second, so that its pace is the same at every rate: a slower frame runs
/// as many of them as it lasts, the part of one left over going to the next frame. A press counts in the first of
/// them; a finger held on the pad, in each.
void Interlude::countFrames(bool pressed, bool held) {
    _soundsThisFrame.clear();
    _framesDue += GameVars::stepEachFrame(1);
    for (bool first = true; _framesDue >= 1 && !isTallyOver(); first = false) {
        _framesDue -= 1;
        const bool input = _canTouch && (held || (pressed && first));
        if (input || _wait-- < 0) tallyStep();
    }
}

/// Several steps may run in one slow frame; a sound that two of them play sounds once.
void Interlude::playOnce(std::string_view id) {
    if (std::ranges::find(_soundsThisFrame, id) != _soundsThisFrame.end()) return;
    _soundsThisFrame.push_back(id);
    game().fxPlayer->play(id);
}

void Interlude::tallyStep() {
    switch (_phase) {
        case Phase::Seconds: timeForBonus > 0 ? countSecond() : closeSeconds(); break;
        case Phase::Kills: _killsTable->hasHiddenEntries() ? revealKills() : closeKills(); break;
        case Phase::Final: payBonus(); break;
        case Phase::Over: break;
    }
}

void Interlude::countSecond() {
    const int perSecond = UNITS_PER_BONUS * _basicScore;
    --timeForBonus;
    _currentBonus += perSecond;
    _bonusText.setText(fmt::format("{} {} x {} = {}", timeForBonus, texts().INTERLUDE_SECONDS, perSecond,
                                   Numbers::addDots(_currentBonus)));
    if (timeForBonus % 2 != 0) playOnce("bonusCount");
    waitFor(COUNT_PAUSE, true);
}

void Interlude::closeSeconds() {
    _bonusText.setText(Numbers::addDots(_currentBonus));
    _totalBonus += std::exchange(_currentBonus, 0);
    playOnce("bossHit");
    _phase = Phase::Kills;
    waitFor(ENTRY_PAUSE, false);
}

void Interlude::revealKills() {
    const Point entry = _killsTable->revealNext();
    _PE->startAt(entry.x, entry.y, 0.1);
    playOnce("boom");
    _scoreText.setText({});
    _bonusText.setText({});
    const bool more = _killsTable->hasHiddenEntries();
    waitFor(more ? ENTRY_PAUSE : TABLE_PAUSE, more);
}

void Interlude::closeKills() {
    const int perKill = _prevLevel * _basicScore * UNITS_PER_BONUS;
    const int bonus = _stageKills * perKill;
    playOnce("bossDie");
    _bonusText.setText(fmt::format("{}{}", texts().TOTAL_DESTROY, _stageKills));
    _scoreText.setText(fmt::format("{} x {} = {}", _stageKills, perKill, Numbers::addDots(bonus)));
    _bonusText.alpha = _scoreText.alpha = 0;
    _tweens.seconds(0.5).to(_bonusText.alpha, 1).to(_scoreText.alpha, 1);
    _totalBonus += bonus;
    _killsTable->fadeOut();
    _phase = Phase::Final;
    waitFor(TOTAL_PAUSE, false);
}

void Interlude::payBonus() {
    game().addPoints(_totalBonus);
    _scoreText.setText(texts().INTERLUDE_FINAL_SCORE +
                       Numbers::addDots(Numbers::saturatingAdd(_currentScore, _totalBonus)));
    _bonusText.setText(texts().INTERLUDE_PRESS_TO_CONTINUE_NEXT_LEVEL);
    // Where the words take a second line, as they do in Spanish, the key goes below them.
    _onwardKey->y = std::max(_onwardKey->y, std::ceil(_bonusText.y + _bonusText.textBounds().bottom()));
    _onwardKey->alpha = 1;
    _phase = Phase::Over;
    _readyForNextLevel = true;
    _canTouch = true;
}

void Interlude::waitFor(int frames, bool canBeCut) {
    _wait = frames;
    _canTouch = canBeCut;
}

void Interlude::leave() {
    game().saveGame();
    game().gotoNextLevel(_nextLevel);
}

}  // namespace zumlet
