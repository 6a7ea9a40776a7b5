#pragma once

#include <memory>
#include <vector>

#include "engine/display/Tweens.h"
#include "game/actors/Stage.h"
#include "game/data/LevelRecords.h"
#include "game/util/DelayFunction.h"

namespace zumlet {

class BackgroundSystem;
class CaveMask;
class Enemy;
class EventSystem;
class Main;
class ParticleEmitter;

/// A running stage. It builds the pools, the scenery, the bee and the level reader, flies the bee in, controls the
/// scroll and the camera, and decides the stage's one outcome: completed, or the game lost.
class InGame : public Stage {
public:
    /// A side-view or a vertical stage, as the stage table says.
    static std::unique_ptr<InGame> gotoLevel(int level);

    void initialize() override;
    void update(double seconds) override;

    BackgroundSystem* bg = nullptr;
    double lastSetSpeed = 100;  ///< The percentage that the stage's script last asked for.
    bool _completeWhenNoEnemies = false;

    Enemy& placeNewEnemy(const EnemyEventData& enemyData, int posX, int posY);
    void addEnemyKill(int enemyType) override;
    bool checkIfReleasePowerUp() override;

    // Effects
    void showBaloonFollowingPlayer();
    void showExclamationBaloonAt(int posX, int posY);
    bool hasExtraParticles(int id) const { return id >= 0 && id < std::ssize(_specificParticles); }
    void releaseExtraParticlesAt(int id, double time, int posX, int posY) override;
    void setCamShake(int shakeCamera, bool playFX = false);

    /// Only a side-view stage can have a cave mask.
    virtual void initCaveMask() {}
    virtual CaveMask* caveMask() const { return nullptr; }

    // The scroll, in percent of the difficulty's speed
    void updateSpeed(double scrollerSpeed);
    void decreaseSpeedBy(int unit) override;
    void restoreSpeed() { updateSpeed(lastSetSpeed); }
    double scrollerSpeed() const { return _scrollerSpeed; }

    // The outcome
    void playerIsGone() override;

    /// The friendly swarm flies by, and a second later the bee leaves.
    void stageCompleted() override;

    /// The bee leaves at once, and the colours fade towards the interlude.
    void endStage();
    void gameOver();
    bool isCompleted() const { return _phase == Phase::Completed || _phase == Phase::Leaving; }
    bool isLost() const { return _phase == Phase::Lost; }

protected:
    explicit InGame(int level);

    virtual Player& addPlayer() = 0;
    virtual void specificLevelInit() = 0;

    /// At the end of every entry flight.
    virtual void startGame() = 0;
    virtual void specificUpdate() {}

    Main& _game;

private:
    enum class Phase { Playing, Completed, Leaving, Lost };

    void applyRetroFilter();
    void drawLevel();
    void updateGui();
    void initExtraParticles();
    void start();
    void spawnPlayer();
    void moveLifeToPlayer();
    void removePowerUp();
    void sendSwarmAcross();
    void shakeCamera();
    void fadeOut();

    const bool _isBonus;
    const PowerupData _powerups;
    Phase _phase = Phase::Playing;
    EventSystem* _eventsFetcher = nullptr;
    std::vector<ParticleEmitter*> _specificParticles;
    double _scrollerSpeed = 100;
    double _shakeCamera = 0;
    double _saturationLevel = 0;
    Tweens _entryFlight;
    DelayFunction _endDelay;
    DelayFunction _speedDelay;
};

}  // namespace zumlet
