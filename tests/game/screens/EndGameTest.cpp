/*
 * Plays a campaign's last stage through its tally into EndGame, then checks what the credits roll
 * says, how long it lasts and what it leaves behind for the title screen. Each test starts from
 * finishCampaign, which reboots with empty records, so the passes of a loop share nothing saved.
 * framesToGameOver lets the roll run out, and runToTitleScreen leads on from there. Checks on
 * textsHolder must come before that last run, while EndGame is still the current state.
 */
#include "game/screens/EndGame.h"

#include <gmock/gmock.h>

#include "game/core/Assets.h"
#include "game/core/Menu.h"
#include "game/data/Language.h"
#include "game/screens/AfterStageTest.h"
#include "game/screens/Welcome.h"

namespace zumlet {
namespace {

using testing::Contains;
using testing::IsEmpty;

constexpr double LONGEST_ROLL_SECONDS = 300;

class EndGameTest : public AfterStageTest {
protected:
    EndGameTest() { recordAnalytics(); }

    // Clears stage 9 on easy or 23 otherwise, after which leaving the tally leads to EndGame and
    // not to another stage. The records are emptied before boot because a saved game outlives a
    // restart on the same host. The function returns void because ASSERT_TRUE can be used only in
    // such functions.
    void finishCampaign(int difficulty, int tier = 0) {
        host.savedRecords.items.clear();
        analytics.clear();
        boot();
        errors.clear();
        GameVars::CURRENT_MAX_DIFFICULTY = tier;
        GameVars::setDifficulty(difficulty);
        clearStage(difficulty == GameVars::LEVEL_EASY ? 9 : 23, 0, {{2, 5}});
        ASSERT_TRUE(runToEndOfTally());
        ASSERT_TRUE(pressToLeave());
        ASSERT_TRUE(state<EndGame>());
    }

    // Matches part of a text block's words. Children that are not TextFields fail the cast and are
    // passed over.
    bool rollSays(std::string_view text) {
        const CreditsRoll& roll = state<EndGame>()->textsHolder;
        for (std::size_t i = 0; i < roll.childCount(); ++i) {
            const auto* block = dynamic_cast<const TextField*>(&roll.childAt(i));
            if (block && block->text().find(text) != std::string::npos) return true;
        }
        return false;
    }

    // Counts the polls of the condition, one more each time it is asked. The result is a double so
    // that a caller's division by five keeps its fraction.
    double framesToGameOver() {
        int frames = 0;
        EXPECT_TRUE(runUntil([&] { return ++frames, game().isGameOver(); }, LONGEST_ROLL_SECONDS));
        return frames;
    }
};

TEST_F(EndGameTest, TheRollTellsWhatWasWon) {
    struct Case {
        int difficulty, tier, tierAfter;
        bool frogHint;
    };
    // Two rows raise the tier, from 0 to 1 and from 1 to 2, and only there may the roll announce a
    // new difficulty. The frog hint belongs to difficulty 0 alone and takes the place of the
    // thanks.
    for (const Case c : {Case{-1, 0, 0, false}, Case{0, 0, 1, true}, Case{0, 1, 1, true}, Case{2, 1, 2, false},
                         Case{4, 2, 2, false}}) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << ", tier " << c.tier);
        finishCampaign(c.difficulty, c.tier);
        const Language& texts = *game()._languageTexts;
        EXPECT_EQ(GameVars::CURRENT_MAX_DIFFICULTY, c.tierAfter);
        EXPECT_EQ(rollSays(texts.NEW_DIFFICULTY_ADDED), c.tierAfter > c.tier);
        EXPECT_EQ(rollSays("KILL THAT FROG"), c.frogHint);
        EXPECT_EQ(rollSays(texts.THANKS_FOR_PLAYING), !c.frogHint);
        EXPECT_EQ(rollSays(texts.EASY_MODE_END), c.difficulty == -1);
        EXPECT_EQ(rollSays(texts.CONGRATULATIONS_END_GAME_MADNESS), c.difficulty == 4);
        EXPECT_THAT(analytics, Contains(c.difficulty == -1 ? "GAME_FINISH_EASY" : "GAME_FINISH_FULL"));
    }
}

TEST_F(EndGameTest, BothEndingsRunThroughToTheTitleAndCountTheLastKillsOnce) {
    for (const int difficulty : {GameVars::LEVEL_EASY, GameVars::LEVEL_NORMAL}) {
        SCOPED_TRACE(testing::Message() << "difficulty " << difficulty);
        finishCampaign(difficulty);
        if (difficulty == GameVars::LEVEL_EASY) {
            EXPECT_TRUE(game().assets->loadBGData(10)) << "the forest that it flies over";
        }
        framesToGameOver();
        EXPECT_THAT(errors, IsEmpty());
        // At game over the lowest line has passed the top edge, so no text is cut off.
        EXPECT_LE(state<EndGame>()->textsHolder.bounds().bottom(), 0);
        ASSERT_TRUE(runToTitleScreen());
        EXPECT_EQ(game().gameVars.gameStats.getTotalKillsInt(), 5);
        // A finished campaign is saved one difficulty up: -1 becomes 0.
        EXPECT_EQ(game().loadSavedGame()->SAVED_DIFFICULTY, difficulty + 1);
    }
}

TEST_F(EndGameTest, TheTitleLetsGoOfTheSunriseAndTheNextEndingHasItAgain) {
    const auto sunriseLoaded = [this] {
        const AssetManager& files = game().assets->assetsManager;
        return files.getTexture("sunriseBG") && files.getTextureAtlas("sunriseSet");
    };
    for (int campaign = 1; campaign <= 2; ++campaign) {
        SCOPED_TRACE(testing::Message() << "campaign " << campaign);
        finishCampaign(GameVars::LEVEL_NORMAL);
        EXPECT_TRUE(sunriseLoaded());
        framesToGameOver();
        ASSERT_TRUE(runToTitleScreen());
        EXPECT_FALSE(sunriseLoaded());
    }
}

TEST_F(EndGameTest, AfterEitherEndingTheMouseStillWorksTheTitleScreen) {
    for (const int difficulty : {GameVars::LEVEL_EASY, GameVars::LEVEL_NORMAL}) {
        SCOPED_TRACE(testing::Message() << "difficulty " << difficulty);
        finishCampaign(difficulty);
        framesToGameOver();
        ASSERT_TRUE(runToTitleScreen());
        wait(7);
        tap(state<Welcome>()->mainHolder->optionsBtn);
        EXPECT_TRUE(game().menu->isVisible);
        game().revealMenu(false);
    }
}

TEST_F(EndGameTest, HoldingFireRollsFiveTimesAsFast) {
    finishCampaign(GameVars::LEVEL_NORMAL);
    const double unhurried = framesToGameOver();
    finishCampaign(GameVars::LEVEL_NORMAL);
    // Unlike press, this keeps the key down. It comes after finishCampaign, whose own key press
    // must find fire released. If the free roll took 6000 frames, this one would have to take
    // 1200, give or take 3.
    host.pressKey('Z');
    EXPECT_NEAR(framesToGameOver(), unhurried / 5, 3);
}

}  // namespace
}  // namespace zumlet
