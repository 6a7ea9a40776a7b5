#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Engine.h"
#include "game/core/Factories.h"
#include "game/core/SaveData.h"
#include "game/data/GameVars.h"
#include "game/data/PathTable.h"

namespace zumlet {

class Assets;
class Controllers;
class FXPlayer;
class GoogleAnalytics;
class Gui;
class Menu;
class MusicPlayer;
class Splash;
class TouchPad;
struct Language;

/// The application: it starts the program, owns the services that everything shares, and makes every change of game
/// state. This class is the desktop game; the mobile and store variants override its hooks.
///
/// Main.cpp holds the start-up, MainFlow.cpp the changes of state and MainProgress.cpp score, lives and statistics.
class Main : public Engine {
public:
    static constexpr int TOTAL_KILLS_BOARD = -5;
    static constexpr int ALL_BOARDS = -99;

    /// Builds a variant and starts it up.
    template <typename Variant = Main, typename... Args>
    static std::unique_ptr<Variant> launch(Args&&... args) {
        auto application = std::make_unique<Variant>(std::forward<Args>(args)...);
        static_cast<Main&>(*application).constructor();
        return application;
    }

    Main(Host& host, Factories factories);
    ~Main() override;

    static Main& instance() { return *_instance; }

    /// Null before the first state.
    GameState* gameState() const { return static_cast<GameState*>(state()); }
    bool isInStage() const { return gameState() && gameState()->isStage(); }

    GameVars gameVars;
    PathTable enemyPaths;
    bool justOpened = false;  ///< Until the first title screen.

    // Each is null until start-up has made it.
    std::unique_ptr<Controllers> _controllers;
    std::unique_ptr<Language> _languageTexts;
    std::unique_ptr<Assets> assets;
    std::unique_ptr<GoogleAnalytics> analytics;
    std::unique_ptr<MusicPlayer> musicPlayer;
    std::unique_ptr<FXPlayer> fxPlayer;
    std::unique_ptr<TouchPad> _touchPad;
    std::unique_ptr<Gui> GUI;
    std::unique_ptr<Menu> menu;

    void removeSplashScreen2();
    void initEnemyPaths();
    void disposeAllLevelsAssets();

    // Input
    bool isPressingFire(int inputChannel = Input::ANY_CHANNEL) const { return input.isHeld("shoot", inputChannel); }
    bool hasPressedFire(int inputChannel = Input::ANY_CHANNEL) const {
        return input.justPressed("shoot", inputChannel);
    }
    bool justPressedBomb(int inputChannel = Input::ANY_CHANNEL) const {
        return input.justPressed("bomb", inputChannel);
    }

    // The road of a game
    void gotoTitleScreen();
    void startGame();
    void resumeGame();
    void jumptoLevel(int level);
    void gotoNextLevel(int nextLevel);
    void gotoNextInterlude();
    void gameOver();
    bool isGameOver() const { return _gameOverWait.connected(); }

    // What stops the game loop
    void revealMenu(bool show);
    void showInstructionsMove();
    void showInstructionsVertical();

    /// Lets the game loop run unless the menu or an instruction picture covers it.
    void updatePlaying();

    // Score and lives
    void addPoints(int points);
    void resetPoints();
    void setPoints(int score);
    bool checkIfExtraLife();
    bool updateHighScore();
    void addLife(bool quietly = false);
    void removeLife();

    /// Without a number, only refreshes the HUD.
    void setLives(std::optional<int> lives = std::nullopt);

    // A vertical stage's energy and countdown
    void addEnergy(double energy);
    void resetEnergy();
    void updateTimer(int seconds);
    void revealTimerText(bool show);

    // Difficulty
    std::string getDifficultyText(int code) const;
    static int minimumLivesForDifficulty(int code);
    static int losePowerNWithDifficulty();

    /// After the full ending. True if it opened a new tier of levels.
    bool addNewDifficulty();

    // Statistics
    int addKillsToStats();
    void enableSecretLevels(bool forced = false);
    void updateHighestLevel(int nextLevel);
    void addOnePlayCount();

    // Storage
    void loadConfig() { saveData().loadConfig(); }
    void saveConfig() { saveData().saveConfig(); }
    void saveGame() { saveData().saveGameState(); }
    void removeGameState() { saveData().removeGameState(); }
    std::optional<SavedGame> loadSavedGame() { return saveData().loadGameState(); }
    bool hasGameStateData() { return saveData().hasGameStateData(); }

    void exit() { host().requestExit(); }

    /// What stands for a share sheet here: the text goes to the clipboard, and a message says so.
    void share(std::string_view text);

    /// An advert that `showAd` asked for has come on the screen.
    Signal<> adPresented;

    // The services of the store variant. A board is a difficulty level or one of the two constants above.
    virtual bool checkDisplayAd() { return true; }
    virtual bool showAd(double /*x*/ = 0, double /*y*/ = 0) { return true; }
    virtual void removeAd() {}
    virtual void tryToSignUp() {}
    virtual void signOut() {}
    virtual void submitScore(int /*board*/, int /*score*/) {}
    virtual void viewHiScores(int /*board*/ = ALL_BOARDS) {}

protected:
    virtual void constructor();
    virtual void initVersionSpecific() {}
    virtual void destroySplashScreen() {}
    virtual void showInterlude();
    virtual SaveData saveData() { return SaveData(host().records()); }

    void initApp();

    /// Every change of state goes through here, and ends whatever picture still covers the old one.
    void enterState(std::unique_ptr<GameState> next);

    std::string analytics_ID;
    Factories _factories;

    /// Above the state, the HUD and the menu: where the splashes and the platform's own views go.
    Container _nativeLayer;

private:
    void initControllers();
    void onInitGPU();
    void initLanguage();
    void initEngine();
    void checkRenderDriver();
    void initTouchPad();
    void initialAssetsLoadedEvent();
    void initGUI();
    void initKeyboard();
    void startApp();
    void setLOD(bool isHD);
    void displaySplashScreen2();

    void loadStage(int level);
    void gotoLevel(int level);
    void gotoEndGame();
    void finishGameOver();

    static inline Main* _instance = nullptr;

    Container _overlays;
    std::unique_ptr<Splash> _splashSprite2;
    Connection _firstAssets;
    Connection _gameOverWait;
};

}  // namespace zumlet
