/*
 * Follows a game from its start or resumption through stages, extra lives and rewards to the game
 * over or the ending. The tests set the difficulty, the play count or a saved record, call the
 * step on Main and run frames until the expected screen is there. Loading and changes of screen
 * take several frames, hence the runUntil() calls. GameVars and the records are shared by the
 * rounds of a test, so many rounds boot again or write their record anew. The last two tests cover
 * the assets kept or freed between stages.
 */
#include <gmock/gmock.h>

#include "game/core/Assets.h"
#include "game/core/BareGame.h"
#include "game/core/MusicPlayer.h"

namespace zumlet {
namespace {

struct GameFlow : testing::Test, BareGame {
    GameFlow() { boot(); }
};

TEST_F(GameFlow, AFirstRunWritesBothRecords) {
    EXPECT_EQ(record(GameVars::SAVED_SETTINGS_ID), "1,2,0.11,0.25,5000,Nelvo 2013,1,0,1,1,1,0,0,,1,0,0,");
    EXPECT_EQ(record(GameVars::SAVED_GAME), "0,0,10,1,0,1");
    // The game record exists from the first run on, but a fresh one does not count as a game to
    // continue.
    EXPECT_FALSE(game().hasGameStateData());
}

TEST_F(GameFlow, ANewGameStartsWhereItsDifficultyAndThePlayCountSay) {
    constexpr int WORLD_MENU = 0;
    // On difficulty 0 a third game played leads to the world menu, where no play starts, instead
    // of stage 1. Difficulties 4 and 6 go straight to stage 10 whatever the two play counts here.
    const std::tuple<int, int, int> cases[] = {{0, 2, 1}, {4, 9, 10}, {6, 1, 10}, {0, 3, WORLD_MENU}};
    for (const auto& [difficulty, gamesPlayed, stage] : cases) {
        boot();
        GameVars::setDifficulty(difficulty);
        GameVars::gameRunCount = gamesPlayed;
        game().startGame();
        EXPECT_EQ(game().gameVars.currentLevel, stage) << difficulty;
        EXPECT_EQ(game().playing, stage != WORLD_MENU) << difficulty;
    }
}

TEST_F(GameFlow, ABeginnerWhoJumpsPastTheFieldsGetsTheEndingWithItsScenery) {
    GameVars::setDifficulty(GameVars::LEVEL_EASY);
    game().jumptoLevel(12);
    ASSERT_TRUE(runUntil([this] { return state<Ending>() != nullptr; }));
    // loadAsset() returns false for what is already held, so the scenery came in with the ending.
    EXPECT_FALSE(game().assets->loadAsset("forestBG"));
}

TEST_F(GameFlow, TheCampaignEndsAfterItsLastStageAndABeginnersAfterTheFields) {
    // Difficulty -1 ends when stage 10 would be next, while the others go on; stage 23 is still
    // played, and 24 brings the ending.
    const std::tuple<int, int, bool> cases[] = {{-1, 10, true}, {0, 10, false}, {0, 24, true}, {6, 23, false}};
    for (const auto& [difficulty, next, ends] : cases) {
        boot();
        GameVars::setDifficulty(difficulty);
        game().gotoNextLevel(next);
        // The wait accepts either outcome, so that a wrong one shows in the check below with its
        // case and not as a timeout.
        ASSERT_TRUE(runUntil([this] { return state<Ending>() || game().isInStage(); }));
        EXPECT_EQ(state<Ending>() != nullptr, ends) << difficulty << " " << next;
    }
}

TEST_F(GameFlow, MilestonesAreReportedOnceEach) {
    recordAnalytics();
    boot();
    GameVars::gameRunCount = 0;
    // Of the 21 games, the tenth and the twentieth are reported.
    for (int games = 0; games < 21; ++games) game().addOnePlayCount();
    game().enableSecretLevels();
    // The second call must add neither a report nor another powerUp sound.
    game().enableSecretLevels(true);
    GameVars::setDifficulty(GameVars::LEVEL_RIDICULOUS);
    game().gotoNextLevel(GameVars::END_GAME_LEVEL);

    std::erase_if(analytics, [](const std::string& entry) { return !entry.starts_with("GamePlay"); });
    EXPECT_THAT(analytics,
                testing::ElementsAre("GamePlay (Others)|games-played: 10|", "GamePlay (Others)|games-played: 20|",
                                     "GamePlay|secret-levels-enabled|#:0", "GamePlay (Others)|end-game-full|#:4",
                                     "GamePlay (Others)|end_game_madness|"));
    EXPECT_EQ(host.sounds.count("powerUp"), 1);
}

TEST_F(GameFlow, EachTierIsOpenedByItsOwnTwoLevels) {
    // Levels 0 and 1 raise tier 0 to 1, but level 2 cannot skip ahead from tier 0. From tier 1,
    // level 3 leads to tier 2 and level 4 does not. The secret levels are on exactly where the
    // result is 2.
    const std::tuple<int, int, int> levelTierAndResult[] = {{-1, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1},
                                                            {2, 0, 0},  {4, 1, 1}, {3, 1, 2}, {2, 2, 2}};
    for (const auto& [level, tier, result] : levelTierAndResult) {
        GameVars::setDifficulty(level);
        GameVars::CURRENT_MAX_DIFFICULTY = tier;
        EXPECT_EQ(game().addNewDifficulty(), result > tier) << level;
        EXPECT_EQ(game().gameVars.gameStats.secretLevelEnabled, result == 2) << level;
    }
}

TEST_F(GameFlow, AGameOverStoresTheHiScoreAndErasesOnlyAHardGame) {
    for (const int difficulty : {GameVars::LEVEL_NORMAL, GameVars::LEVEL_HARD}) {
        record(GameVars::SAVED_GAME) = "120,3,2,2,0,1";
        GameVars::setDifficulty(difficulty);
        // Adding the difficulty gives each round its own score, so a hi-score left from the round
        // before cannot pass.
        game().setPoints(9000 + difficulty);
        game().gameOver();
        // Booting again makes the check read what was stored and not what was still in memory.
        boot();
        EXPECT_EQ(GameVars::hiScorePoints, 9000 + difficulty);
        EXPECT_EQ(game().hasGameStateData(), difficulty == GameVars::LEVEL_NORMAL);
    }
}

TEST_F(GameFlow, OneExtraLifeAtATimeStrictlyAboveEachThreshold) {
    game().startGame();
    // The second call brings the score to 210000 and the lives to 8. The third takes ten points
    // off and still brings the ninth life, so a call pays one life at most and leaves the rest to
    // the next. Losing 300000 points takes no life back.
    const std::pair<int, int> pointsAndLives[] = {{50000, 7}, {160000, 8}, {-10, 9}, {1, 9}, {-300000, 9}};
    for (const auto& [points, lives] : pointsAndLives) {
        game().addPoints(points);
        EXPECT_EQ(game().gameVars.lives, lives) << game().gameVars.score;
    }
}

TEST_F(GameFlow, ContinueTopsUpEasyGamesAndErasesHardOnes) {
    // In the record the second number is the stage, the third the lives and the fifth the
    // difficulty. On -1 two lives become 5, on 0 none becomes 1, and on 1 none stays none and the
    // record is erased.
    const std::tuple<const char*, int, bool> cases[] = {
        {"120,3,2,2,-1,1", 5, true}, {"120,3,0,2,0,1", 1, true}, {"120,3,0,2,1,1", 0, false}};
    for (const auto& [saved, lives, kept] : cases) {
        record(GameVars::SAVED_GAME) = saved;
        game().resumeGame();
        ASSERT_TRUE(runToStage());
        EXPECT_EQ(game().gameVars.currentLevel, 3);
        EXPECT_EQ(game().gameVars.lives, lives) << saved;
        EXPECT_EQ(game().hasGameStateData(), kept) << saved;
    }
}

TEST_F(GameFlow, AGameOverRunsOnceAndAlwaysEnds) {
    // The end of a game over must not depend on the music, so each round changes, pauses or mutes
    // it on the way, after one round without interference.
    const std::function<void()> disturbances[] = {[] {}, [this] { game().musicPlayer->playSong("tune1"); },
                                                  [this] { game().musicPlayer->pause(); },
                                                  [this] { game().musicPlayer->setVolumen(0); }};
    int games = 0;
    for (const auto& disturb : disturbances) {
        SCOPED_TRACE(games);
        game().jumptoLevel(3);
        ASSERT_TRUE(runToStage());
        game().gameVars.gameStats.currentStageKills[1] = 1;
        game().gameOver();
        game().gameOver();
        step(10);
        disturb();
        ASSERT_TRUE(runToTitleScreen());
        // Each round adds one kill to the total. If the second gameOver() ran as well, the kill
        // could be added twice.
        EXPECT_EQ(game().gameVars.gameStats.totalKills[1], ++games);
        EXPECT_EQ(game().GUI->_fsHolder.shownPicture(), "");
    }
}

TEST_F(GameFlow, LeavingAGameOverByAnotherRoadCancelsIt) {
    game().gameOver();
    step(10);
    game().jumptoLevel(3);
    // This is long enough for a game over that was not cancelled to pull the game out of the
    // stage.
    step(1500);
    EXPECT_TRUE(game().isInStage());
    EXPECT_EQ(game().GUI->_fsHolder.shownPicture(), "");
}

TEST_F(GameFlow, OpeningTheSecretStagesIsStoredAtOnce) {
    game().enableSecretLevels();
    // There is no save or boot in between. Compared with the record of a first run, the middle one
    // of the last three numbers has gone from 0 to 1.
    EXPECT_TRUE(record(GameVars::SAVED_SETTINGS_ID).ends_with(",1,1,0,"));
}

TEST_F(GameFlow, InstructionsHoldTheGameUntilTheyAreClosed) {
    game().showInstructionsVertical();
    step(60);
    game().revealMenu(true);
    // Closing the menu normally lets play go on, but not while the instructions are up.
    game().revealMenu(false);
    // The key comes too early here and is ignored; the same key 82 frames later closes the
    // instructions.
    host.tapKey('Z');
    step(2);
    EXPECT_FALSE(game().playing);
    step(80);
    host.tapKey('Z');
    step(2);
    EXPECT_TRUE(game().playing);
}

TEST_F(GameFlow, TheNextStageKeepsWhatItSharesAndIsNotLoadedUntilItIsIn) {
    Assets& assets = *game().assets;
    assets.loadAssets(assets.loadAssetsStage(1));
    ASSERT_TRUE(runUntil([&] { return assets.loaded; }));
    // A slow disk keeps the files pending, so the state during loading can be looked at.
    host.slowDisk = true;
    EXPECT_TRUE(assets.loadAssets(assets.loadAssetsStage(2, true, 1)));
    // Everything on the list is already on its way, so there is nothing more to load.
    EXPECT_FALSE(assets.loadAssets(assets.loadAssetsStage(2)));
    step(5);
    EXPECT_FALSE(assets.loaded);
    host.slowDisk = false;
    ASSERT_TRUE(runUntil([&] { return assets.loaded; }));
    EXPECT_FALSE(assets.loadAsset("smoke"));
    EXPECT_TRUE(assets.loadAsset("bosses_escape"));
}

TEST_F(GameFlow, WhatIsDisposedByNameOrWithItsStageIsLoadedAgain) {
    Assets& assets = *game().assets;
    const std::function<void()> disposals[] = {[&] { assets.disposeAsset("caveBG1"); },
                                               [this] { game().disposeAllLevelsAssets(); }};
    for (const auto& dispose : disposals) {
        // In the second round this must be true again, which shows that disposing by name also
        // forgets that the asset was loaded.
        EXPECT_TRUE(assets.loadAssets(assets.loadAssetsStage(12)));
        ASSERT_TRUE(runUntil([&] { return assets.loaded; }));
        EXPECT_TRUE(assets.assetsManager.getTexture("caveBG1"));
        dispose();
        EXPECT_FALSE(assets.assetsManager.getTexture("caveBG1"));
    }
    EXPECT_TRUE(assets.loadBGData(12));
    // The main menu's assets are not among the levels' and outlast the disposal, so nothing is
    // left to load.
    EXPECT_FALSE(assets.loadAssets(assets.loadAssetsStage(Assets::LEVEL_MAIN_MENU)));
}

}  // namespace
}  // namespace zumlet
