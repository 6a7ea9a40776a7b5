/*
 * Checks the screen between two stages: the tally of seconds and kills, the saves around it, the
 * loading of the next stage and the way out. clearStage enters the interlude with chosen numbers,
 * runToEndOfTally waits for the count, and pressToLeave tells whether fire ended it. A stage that
 * is still loading blocks the exit, so tests turn host.slowDisk on and off to hold or release that
 * load. The advert tests boot a game with its own showInterlude and send the tally down the same
 * path, with an advert between the press and the exit.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "game/core/Assets.h"
#include "game/core/Gui.h"
#include "game/screens/AfterStageTest.h"
#include "game/screens/InterludeAds.h"
#include "game/stage/InGame.h"

namespace zumlet {
namespace {

using testing::ElementsAre;

class InterludeTest : public AfterStageTest {
protected:
    InterludeTest() { boot(); }
};

// Each second pays 50 and each kill on stage 12 pays 600, which is 50 times the stage number. So
// 1000 + 3 x 50 + 30 x 600 = 19150. The first save holds the next stage with the score before the
// bonus, and leaving saves the full score.
TEST_F(InterludeTest, CountsSecondsAndKillsAndSavesBeforeAndAfterTheBonus) {
    game().setPoints(1000);
    clearStage(12, 3, {{2, 20}, {10, 10}});
    EXPECT_EQ(game().loadSavedGame()->SAVED_LEVEL, 13);
    EXPECT_EQ(game().loadSavedGame()->SAVED_SCORE, 1000);

    std::vector<std::string> shown;
    ASSERT_TRUE(runUntil([&] {
        const std::string lines = interlude().scoreText() + "/" + interlude().bonusText();
        // Keeps a pair of lines only when it differs from the last one, so the list holds the
        // changes and not the frames.
        if (shown.empty() || shown.back() != lines) shown.push_back(lines);
        return interlude().isTallyOver();
    }));
    EXPECT_THAT(shown, ElementsAre("SCORE: 1.000/PREPARE FOR BONUS SCORE", "SCORE: 1.000/2 SECONDS x 50 = 50",
                                   "SCORE: 1.000/1 SECONDS x 50 = 100", "SCORE: 1.000/0 SECONDS x 50 = 150",
                                   "SCORE: 1.000/150", "/", "30 x 600 = 18.000/MINIONS KILLED: 30",
                                   "FINAL SCORE: 19.150/PRESS TO CONTINUE WITH NEXT LEVEL!"));
    EXPECT_FALSE(interlude().hasFilter());
    wait(2);
    EXPECT_EQ(game().gameVars.score, 19150);
    EXPECT_EQ(game().gameVars.gameStats.getTotalKillsInt(), 30);

    ASSERT_TRUE(pressToLeave());
    EXPECT_EQ(game().loadSavedGame()->SAVED_SCORE, 19150);
    ASSERT_TRUE(runUntil([this] { return game().isInStage(); }));
    EXPECT_EQ(game().gameVars.currentLevel, 13);
}

// The bonus of 350 + 18000 lifts the score from 40000 to 58350. The extra second of waiting after
// the tally would show a bonus or a life granted twice.
TEST_F(InterludeTest, ABonusThatCrossesAnExtraLifeThresholdIsPaidOnceWithOneLife) {
    game().setPoints(40000);
    game().gameVars.currentExtraLife = 1;
    const int lives = game().gameVars.lives;
    host.sounds.played.clear();
    clearStage(12, 7, {{2, 30}});
    ASSERT_TRUE(runToEndOfTally());
    wait(1);
    EXPECT_EQ(host.sounds.count("bonusCount"), 3) << "at 5, 3 and 1 seconds left";
    EXPECT_EQ(game().gameVars.score, 40000 + 7 * 50 + 30 * 600);
    EXPECT_EQ(game().gameVars.lives, lives + 1);
    EXPECT_EQ(host.sounds.count("extralife"), 1);
}

TEST_F(InterludeTest, PressesCutTheWaitsExceptThoseThatShowAResult) {
    clearStage(3, 0, {{2, 1}, {10, 1}});
    int frames = 0;
    // press has to advance the game by itself, as nothing else in the loop does. Fire is tapped on
    // every pass, so what remains of the 196 frames are the waits of 120 and 70 that a press
    // cannot shorten, with a few frames around them.
    for (; !interlude().isTallyOver(); ++frames) press('Z');
    EXPECT_EQ(frames, 2 + (120 + 2) + (70 + 2));
}

TEST_F(InterludeTest, CannotBeLeftUntilTheNextStageHasLoaded) {
    // Set before the stage is cleared, so that the load which the interlude asks for cannot finish
    // until the flag is taken back.
    host.slowDisk = true;
    clearStage(5);
    ASSERT_TRUE(runToEndOfTally());
    EXPECT_FALSE(pressToLeave());
    host.slowDisk = false;
    wait(1);
    EXPECT_TRUE(pressToLeave());
}

// The loaded flag turns false when a load is asked for, and the slow disk keeps it false long
// enough to be seen. With seconds to count, the request waits until the filter is gone. With
// nothing to count, it is made while the filter is still on.
TEST_F(InterludeTest, AsksForTheNextStageOnceFadedIntoColourUnlessThereIsNothingToCount) {
    host.slowDisk = true;
    clearStage(12, 3);
    ASSERT_TRUE(interlude().hasFilter());
    EXPECT_TRUE(game().assets->loaded) << "nothing asked for while the whole screen is in a layer";
    ASSERT_TRUE(runUntil([this] { return !interlude().hasFilter(); }));
    step();
    EXPECT_FALSE(game().assets->loaded);

    host.slowDisk = false;
    ASSERT_TRUE(runToEndOfTally());
    wait(1);
    ASSERT_TRUE(pressToLeave());
    // The next stage was loaded during the second of waiting above, so the slow disk does not hold
    // up the entry. It is there for the load that follows stage 13.
    host.slowDisk = true;
    ASSERT_TRUE(runUntil([this] { return game().isInStage(); }));
    clearStage(13);
    ASSERT_TRUE(interlude().hasFilter());
    EXPECT_FALSE(game().assets->loaded) << "no seconds and no kills: at once";
}

TEST_F(InterludeTest, TheSpaceBarLeadsOnAsFireDoes) {
    clearStage(5);
    ASSERT_TRUE(runToEndOfTally());
    wait(1);
    press(key::SPACE);
    step();
    EXPECT_FALSE(state<Interlude>());
}

// The next level is chosen as the interlude is entered: 14 leads to 19 although the same kill has
// just enabled the secret levels.
TEST_F(InterludeTest, TheFrogOpensTheSecretStagesTooLateForThisInterlude) {
    clearStage(14, 0, {{44, 1}});
    EXPECT_TRUE(game().gameVars.gameStats.secretLevelEnabled);
    EXPECT_EQ(game().gameVars.currentLevel, 19);
}

TEST_F(InterludeTest, AGameGoesFromTitleToTitleAndContinuesAfterARestart) {
    const auto runToStage = [this] { return runUntil([this] { return state<InGame>() != nullptr; }); };
    press('Z');
    ASSERT_TRUE(runToStage());
    wait(2);
    state<InGame>()->stageCompleted();
    ASSERT_TRUE(runUntil([this] { return state<Interlude>() != nullptr; }));
    ASSERT_TRUE(runToEndOfTally());
    ASSERT_TRUE(pressToLeave());
    ASSERT_TRUE(runToStage());
    game().gameOver();
    ASSERT_TRUE(runToTitleScreen());

    boot();
    // Fire began a new game above, while space continues the saved one. Level 2 shows that the
    // save outlived both the game over and the restart.
    press(key::SPACE);
    ASSERT_TRUE(runToStage());
    EXPECT_EQ(game().gameVars.currentLevel, 2);
}

Rect onStage(const Node& node, Rect local) {
    return node.stageTransform().apply(local);
}

// Measures the words themselves and not the box of the field.
Rect onStage(const TextField& text) {
    return onStage(text, text.textBounds());
}

// Edges that touch still count as inside.
bool inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

TEST(InterludeLayout, TheFinalLinesStandInThePlayAreaClearOfTheKeyAndTheFooterOnEveryScreen) {
    constexpr PixelSize SCREENS[] = {{1280, 720}, {1024, 768}, {800, 480}, {1024, 600}, {960, 640}, {854, 400}};
    for (const PixelSize screen : SCREENS) {
        for (const char* language : {"en", "es"}) {
            SCOPED_TRACE(fmt::format("{}x{}, {}", screen.width, screen.height, language));
            // Screen and language are fixed when a harness is constructed, so each pair needs a
            // harness of its own and the test cannot use the fixture.
            AfterStage harness({.capabilities = {.screen = screen, .language = language}});
            harness.boot();
            harness.clearStage(12, 3, {{2, 20}});
            ASSERT_TRUE(harness.runUntil([&] { return harness.interlude().isTallyOver(); }));
            harness.wait(1);
            const Interlude& interlude = harness.interlude();
            const Rect playArea{0, 0, static_cast<double>(GameVars::SCREEN_X), GameVars::SCREEN_Y_KEEP_RATIO};
            const Rect banner = onStage(interlude.banner(), interlude.banner().localBounds());
            const Rect key = onStage(interlude.onwardKey(), interlude.onwardKey().localBounds());
            const double footerTop = harness.game().GUI->footerTop();
            EXPECT_TRUE(inside(banner, playArea));
            EXPECT_TRUE(inside(key, playArea));
            EXPECT_LE(key.bottom(), footerTop);
            for (const TextField* line : {&interlude.scoreLine(), &interlude.bonusLine()}) {
                const Rect text = onStage(*line);
                EXPECT_GE(text.y, banner.bottom()) << line->text();
                EXPECT_LE(text.bottom(), footerTop) << line->text();
                EXPECT_FALSE(text.intersects(key)) << line->text();
            }
        }
    }
}

// A game whose adverts the test directs. showAd only reports whether one can be shown; the advert
// itself appears when a test emits adPresented, so it can also be left out for good.
struct GameWithAds : Main {
    using Main::Main;
    bool checkDisplayAd() override { return GameVars::hasAds; }
    bool showAd(double, double) override { return canShowAds; }
    void removeAd() override { ++adsRemoved; }
    void showInterlude() override { enterState(std::make_unique<InterludeAds>(gameVars)); }

    bool canShowAds = true;
    int adsRemoved = 0;
};

class InterludeAdsTest : public AfterStageTest {
protected:
    // boot returns the game it has made, and store stays bound to that one. A test that boots
    // again must not go on using store.
    InterludeAdsTest() : store(boot<GameWithAds>()) { GameVars::hasAds = true; }

    void finishTally() {
        clearStage(5, 0, {{2, 4}});
        ASSERT_TRUE(runToEndOfTally());
    }

    const Button& button() { return state<InterludeAds>()->continueButton(); }

    /// Four kills on stage 5 are worth 1000.
    void expectLeftWithTheBonusSaved() {
        step();
        EXPECT_FALSE(state<Interlude>());
        EXPECT_EQ(game().loadSavedGame()->SAVED_SCORE, 1000);
    }

    GameWithAds& store;
};

TEST_F(InterludeAdsTest, WithAdvertsOffAPressLeaves) {
    // Changed before finishTally, so the setting is in place when the interlude is created.
    GameVars::hasAds = false;
    finishTally();
    press('Z');
    expectLeftWithTheBonusSaved();
}

TEST_F(InterludeAdsTest, TheButtonAppearsWithTheAdvertAndTakesItAway) {
    finishTally();
    // With adverts on, the first press asks for an advert and the interlude stays.
    ASSERT_FALSE(pressToLeave());
    EXPECT_FALSE(button().visible);
    store.adPresented.emit();
    // Longer than the roughly eight seconds after which a missing advert is reported, so the empty
    // message shows that the advert's arrival stopped that report.
    wait(9);
    EXPECT_EQ(game().GUI->message(), "");
    tap(button());
    expectLeftWithTheBonusSaved();
    EXPECT_EQ(store.adsRemoved, 1);
}

TEST_F(InterludeAdsTest, AnAdvertThatNeverComesHoldsUpNoGamepadPlayerForGood) {
    finishTally();
    ASSERT_FALSE(pressToLeave());
    wait(8.1);
    EXPECT_EQ(game().GUI->message(), "No advert is available right now.");
    // The message alone does not open the way out. Only after the further wait does a press lead
    // on, which a player without a pointer depends on.
    ASSERT_FALSE(pressToLeave());
    wait(13);
    press('Z');
    expectLeftWithTheBonusSaved();
}

TEST_F(InterludeAdsTest, WithoutAnyAdvertTheButtonSlidesIn) {
    // A refusal by showAd brings the message at once, without the eight seconds. No advert was up,
    // so none is removed when the button is tapped.
    store.canShowAds = false;
    finishTally();
    ASSERT_FALSE(pressToLeave());
    EXPECT_EQ(game().GUI->message(), "No advert is available right now.");
    wait(13);
    tap(button());
    expectLeftWithTheBonusSaved();
    EXPECT_EQ(store.adsRemoved, 0);
}

}  // namespace
}  // namespace zumlet
