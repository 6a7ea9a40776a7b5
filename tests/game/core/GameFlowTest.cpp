#include <gtest/gtest.h>

#include "engine/testhost/TestHost.h"
#include "game/core/Assets.h"
#include "game/core/Gui.h"
#include "game/core/Main.h"
#include "game/core/MusicPlayer.h"
#include "game/core/TouchPad.h"

namespace zumlet {
namespace {

// The states are bare here, so that only the application's own steps are under test.
struct BareTitle : GameState {
    void initialize() override { Main::instance().GUI->drawGui(); }
    bool isTitleScreen() const override { return true; }
};

struct BareStage : GameState {
    explicit BareStage(int level) { Main::instance().gameVars.currentLevel = level; }
    bool isStage() const override { return true; }
};

struct GameFlow : testing::Test {
    void SetUp() override { ASSERT_TRUE(reachTitle()); }

    void step(int frames) {
        while (frames-- > 0) game->step();
    }
    bool stepUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 2000 && !done(); ++frame) game->step();
        return done();
    }
    bool reachTitle() {
        return stepUntil([this] { return game->gameState() && game->gameState()->isTitleScreen(); });
    }
    bool reachStage() {
        step(1);
        return stepUntil([this] { return game->isInStage(); });
    }
    std::string& record(std::string_view name) { return host.savedRecords.items[std::string(name)]; }

    TestHost host;
    std::unique_ptr<Main> game =
        Main::launch(host, Factories{.welcome = [] { return std::make_unique<BareTitle>(); },
                                     .stage = [](int level) { return std::make_unique<BareStage>(level); }});
};

TEST_F(GameFlow, AFirstRunWritesBothRecords) {
    EXPECT_EQ(record(GameVars::SAVED_SETTINGS_ID), "1,2,0.11,0.25,5000,Nelvo 2013,1,0,1,1,1,0,0,,1,0,0,");
    EXPECT_EQ(record(GameVars::SAVED_GAME), "0,0,10,1,0,1");
    EXPECT_FALSE(game->hasGameStateData());
}

TEST_F(GameFlow, OneExtraLifeAtATimeStrictlyAboveEachThreshold) {
    game->startGame();
    const std::pair<int, int> pointsAndLives[] = {{50000, 7}, {160000, 8}, {-10, 9}, {1, 9}, {-300000, 9}};
    for (const auto& [points, lives] : pointsAndLives) {
        game->addPoints(points);
        EXPECT_EQ(game->gameVars.lives, lives) << game->gameVars.score;
    }
}

TEST_F(GameFlow, ContinueTopsUpEasyGamesAndErasesHardOnes) {
    const std::tuple<const char*, int, bool> cases[] = {
        {"120,3,2,2,-1,1", 5, true}, {"120,3,0,2,0,1", 1, true}, {"120,3,0,2,1,1", 0, false}};
    for (const auto& [saved, lives, kept] : cases) {
        record(GameVars::SAVED_GAME) = saved;
        game->resumeGame();
        ASSERT_TRUE(reachStage());
        EXPECT_EQ(game->gameVars.currentLevel, 3);
        EXPECT_EQ(game->gameVars.lives, lives) << saved;
        EXPECT_EQ(game->hasGameStateData(), kept) << saved;
    }
}

TEST_F(GameFlow, AGameOverRunsOnceAndAlwaysEnds) {
    const std::function<void()> disturbances[] = {[] {}, [this] { game->musicPlayer->playSong("tune1"); },
                                                  [this] { game->musicPlayer->pause(); },
                                                  [this] { game->musicPlayer->setVolumen(0); }};
    int games = 0;
    for (const auto& disturb : disturbances) {
        SCOPED_TRACE(games);
        game->jumptoLevel(3);
        ASSERT_TRUE(reachStage());
        game->gameVars.gameStats.currentStageKills[1] = 1;
        game->gameOver();
        game->gameOver();
        step(10);
        disturb();
        ASSERT_TRUE(reachTitle());
        EXPECT_EQ(game->gameVars.gameStats.totalKills[1], ++games);
        EXPECT_EQ(game->GUI->_fsHolder.shownPicture(), "");
    }
}

TEST_F(GameFlow, LeavingAGameOverByAnotherRoadCancelsIt) {
    game->gameOver();
    step(10);
    game->jumptoLevel(3);
    step(1500);
    EXPECT_TRUE(game->isInStage());
    EXPECT_EQ(game->GUI->_fsHolder.shownPicture(), "");
}

TEST_F(GameFlow, OpeningTheSecretStagesIsStoredAtOnce) {
    game->enableSecretLevels();
    EXPECT_TRUE(record(GameVars::SAVED_SETTINGS_ID).ends_with(",1,1,0,"));
}

TEST_F(GameFlow, InstructionsHoldTheGameUntilTheyAreClosed) {
    game->showInstructionsVertical();
    step(60);
    game->revealMenu(true);
    game->revealMenu(false);
    host.tapKey('Z');
    step(2);
    EXPECT_FALSE(game->playing);
    step(80);
    host.tapKey('Z');
    step(2);
    EXPECT_TRUE(game->playing);
}

TEST_F(GameFlow, TheNextStageKeepsWhatItSharesAndIsNotLoadedUntilItIsIn) {
    Assets& assets = *game->assets;
    assets.loadAssets(assets.loadAssetsStage(1));
    ASSERT_TRUE(stepUntil([&] { return assets.loaded; }));
    host.slowDisk = true;
    EXPECT_TRUE(assets.loadAssets(assets.loadAssetsStage(2, true, 1)));
    EXPECT_FALSE(assets.loadAssets(assets.loadAssetsStage(2)));
    step(5);
    EXPECT_FALSE(assets.loaded);
    host.slowDisk = false;
    ASSERT_TRUE(stepUntil([&] { return assets.loaded; }));
    EXPECT_FALSE(assets.loadAsset("smoke"));
    EXPECT_TRUE(assets.loadAsset("bosses_escape"));
}

TEST_F(GameFlow, ReadingTheTouchPadUsesUpMovementAndTaps) {
    TouchPad& pad = *game->_touchPad;
    pad.setWidth(GameVars::SCREEN_X);
    host.tap({600, 400});
    step(1);
    EXPECT_TRUE(pad.getLatestMovement().tap);
    EXPECT_FALSE(pad.getLatestMovement().tap);

    host.touchDown({600, 400});
    step(1);
    host.touchMove({605, 400});
    step(1);
    EXPECT_EQ(pad.getLatestMovement()._vX, 5 * GameVars::touchPadSensitivity);
    EXPECT_EQ(pad.getLatestMovement()._vX, 0);
    host.touchUp({605, 400});
    step(1);
    EXPECT_FALSE(pad.getLatestMovement().tap);
}

}  // namespace
}  // namespace zumlet
