/*
 * Checks the title screen: its entrance, which buttons it offers to whom, how it starts or
 * continues a game, and its layout on several screens. Most tests boot a simulated phone, wait
 * until the entrance is over and then tap buttons or press keys. The difficulty, the run count and
 * the service flags are static members of GameVars. Tests that change them after boot call
 * showTitleAgain, so that a new title screen is built from the new values. Saved games and
 * settings live in the host and are carried from one boot to the next.
 */
#include "game/screens/Welcome.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/core/Gui.h"
#include "game/core/Menu.h"
#include "game/data/BuildSettings.h"
#include "game/screens/TitleHolder.h"
#include "harness/GameHarness.h"

namespace zumlet {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

// Buttons are still moving in before this, so a tap or a check of their place comes after it.
constexpr double ENTRANCE_SECONDS = 7;

class WelcomeTest : public testing::Test, public GameHarness {
protected:
    WelcomeTest() : GameHarness({.capabilities = TestHost::phone({1280, 720})}) { recordAnalytics(); }

    TitleHolder& title() { return *state<Welcome>()->mainHolder; }
    // Looks at the right and top edges only: a node counts as away when it starts at or beyond the
    // right edge or lies wholly above the top.
    static bool isOnScreen(const Node& node) { return node.x < GameVars::SCREEN_X && node.bounds().bottom() > 0; }

    // Builds a new title even when one is already showing. The step after the request lets the
    // change of screen happen before the run looks for a title.
    void showTitleAgain() {
        game().gotoTitleScreen();
        step();
        ASSERT_TRUE(runToTitleScreen());
        wait(ENTRANCE_SECONDS);
    }

    // Opens and closes the menu once, which the title counts as one visit. The second of waiting
    // leaves the title ready for the next tap.
    void visitOptions() {
        tap(title().optionsBtn);
        ASSERT_TRUE(game().menu->isVisible);
        game().revealMenu(false);
        wait(1);
    }
};

TEST(TitleScreen, TheSplashTurnsAndTheTitleArrivesAsFastAtEveryRate) {
    // A second in: how far the splash has turned, and how far the title has come in.
    std::vector<std::pair<double, double>> seen;
    for (const bool computer : {true, false}) {
        GameHarness run({.capabilities = computer ? Capabilities{} : TestHost::phone({1280, 720})});
        if (!computer) {
            // This first boot serves only to save the setting. The boot below reads it and runs
            // the phone at the low rate, while the computer runs at the original one.
            run.boot();
            GameVars::allowHD = false;
            run.game().saveConfig();
        }
        run.boot();
        ASSERT_EQ(run.game().runtime.frameRate(), computer ? GameVars::ORIGINAL_FPS : GameVars::LOW_FPS);
        const TitleHolder& title = *run.state<Welcome>()->mainHolder;
        // Taken before the wait, because the splash may have turned during boot. Only the
        // difference is compared.
        const double turned = title.bgSplash.rotation;
        run.wait(1);
        seen.emplace_back(title.bgSplash.rotation - turned, title.title.alpha);
    }
    EXPECT_NEAR(seen[0].first, -0.6, 1e-9);  // A hundredth of a radian a frame at 60.
    EXPECT_NEAR(seen[1].first, seen[0].first, 0.01);
    EXPECT_NEAR(seen[1].second, seen[0].second, 0.01);
}

TEST(TitleScreen, TheSunRaysAreUnsmoothedOnlyWhereAPixelOfThemIsAPixelOfTheWindow) {
    // 4 x 4 pixels of four bytes each make the 64 bytes.
    const Texture picture(Bitmap{.width = 4, .height = 4, .pixels = std::vector<std::uint8_t>(64, 255)}, 0.5);
    SunRays rays(picture, 1.25, 0.25);
    rays.rotation = 0.3;
    for (const double scale : {1.0, 1.5, 0.5}) {
        DrawList list;
        list.begin({0, 0, 100, 100}, 1);
        // Smoothing is requested in all three draws, so its absence at scale 1 is the rays' own
        // decision. The rotation of 0.3 does not change it.
        rays.draw(list, {.transform = {.a = scale, .d = scale, .tx = 50, .ty = 50}, .smooth = true});
        ASSERT_EQ(list.batches().size(), 1U) << scale;
        EXPECT_EQ(list.batches().front().material.smooth, scale != 1) << scale;
    }
}

TEST_F(WelcomeTest, AFirstRunOffersOnlyANewGameWhichStartsStageOne) {
    boot();
    wait(ENTRANCE_SECONDS);
    // One button on the screen is enough to fail this.
    EXPECT_FALSE(isOnScreen(title().continueBtn) || isOnScreen(title().rateBtn) || isOnScreen(title().pellixBtn) ||
                 isOnScreen(title().googleServicesBtn));
    // Space continues a saved game. With none saved it must leave the title where it is.
    press(key::SPACE);
    step();
    ASSERT_TRUE(state<Welcome>());

    tap(title().playBtn.localToStage({20, 20}));
    ASSERT_TRUE(runUntil([this] { return game().isInStage(); }));
    EXPECT_EQ(game().gameVars.currentLevel, 1);
    EXPECT_EQ(GameVars::gameRunCount, 2);
    EXPECT_THAT(analytics, AllOf(Contains("Welcome"), Contains("new-game"),
                                 Contains("GamePlay (Others)|set-game-difficulty|#:0")));
}

TEST_F(WelcomeTest, ContinuesTheGameSavedInAnEarlierRun) {
    boot();
    game().gameVars.currentLevel = 6;
    game().setPoints(1234);
    game().saveGame();

    // A second boot on the same host stands for a restart, so level and score can come only from
    // the saved game.
    boot();
    wait(ENTRANCE_SECONDS);
    EXPECT_THAT(title().continueInfoText.text(), EndsWith(": NORMAL"));
    tap(title().continueBtn);
    ASSERT_TRUE(runUntil([this] { return game().isInStage(); }));
    EXPECT_EQ(game().gameVars.currentLevel, 6);
    EXPECT_EQ(game().gameVars.score, 1234);
}

// The save names the level after the last stage, which cannot be played. It is read as stage 1 one
// difficulty up, so the text says ARCADE, the label of LEVEL_HARD.
TEST_F(WelcomeTest, AGameSavedAfterTheLastStageContinuesOneLevelHarder) {
    boot();
    game().gameVars.currentLevel = GameVars::END_GAME_LEVEL;
    game().saveGame();

    boot();
    wait(ENTRANCE_SECONDS);
    EXPECT_EQ(title().continueInfoText.text(), "Prologue. Stage 1: ARCADE");
    tap(title().continueBtn);
    ASSERT_TRUE(runUntil([this] { return game().isInStage(); }));
    EXPECT_EQ(game().gameVars.currentLevel, 1);
    EXPECT_EQ(GameVars::DIFFICULTY_LEVEL, GameVars::LEVEL_HARD);
}

TEST_F(WelcomeTest, TheDifficultyCyclesThroughWhatIsUnlocked) {
    struct Case {
        int tier;
        int from;
        std::vector<int> cycle;
    };
    boot();
    // The full ring is -1, 0, 1, 3, 2, 4, with 3 before 2. Tier 0 turns back to -1 after 1, tier 1
    // after 2 and tier 2 after 4. So tier 1 from 0 gives 1, 3, 2, -1. Values outside the ring,
    // such as 5 and 6, go to 0.
    for (const Case& c : {Case{0, 0, {1, -1, 0}}, Case{1, 0, {1, 3, 2, -1}}, Case{2, 1, {3, 2, 4, -1}}, Case{0, 5, {0}},
                          Case{2, 6, {0}}}) {
        GameVars::CURRENT_MAX_DIFFICULTY = c.tier;
        GameVars::setDifficulty(c.from);
        for (const int expected : c.cycle) {
            press('X');
            EXPECT_EQ(GameVars::DIFFICULTY_LEVEL, expected) << "tier " << c.tier;
            EXPECT_EQ(title().difficultyBtn.label().text(), game().getDifficultyText(expected));
        }
    }
}

TEST_F(WelcomeTest, TheMenuKeyOpensTheMenuAndTheScreenThenHearsNoKeys) {
    boot();
    press(key::ESCAPE);
    step(3);
    EXPECT_TRUE(game().menu->isVisible);
    // This key changes the difficulty on the title, so an unchanged difficulty shows that the open
    // menu keeps keys from it.
    press('X');
    EXPECT_EQ(GameVars::DIFFICULTY_LEVEL, GameVars::LEVEL_NORMAL);
}

// The gesture is a number of taps on the difficulty button followed by a visit to the options. An
// earlier visit spoils it for as long as that title lasts; a new title gives another chance.
TEST_F(WelcomeTest, TheCheatGestureCountsOnlyBeforeTheFirstVisitToOptions) {
    const auto gesture = [this] {
        for (int i = 0; i < Welcome::DIFFICULTY_PRESSES_FOR_CHEATS; ++i) tap(title().difficultyBtn);
        visitOptions();
    };
    boot();
    wait(ENTRANCE_SECONDS);
    visitOptions();
    gesture();
    EXPECT_FALSE(GameVars::cheatsMenu);

    showTitleAgain();
    gesture();
    EXPECT_TRUE(GameVars::cheatsMenu);
    EXPECT_EQ(GameVars::SCORE_UNIT, 0);
}

TEST_F(WelcomeTest, ManyVisitsToOptionsChooseRetro) {
    boot();
    wait(ENTRANCE_SECONDS);
    // Starts at 1 to stop one visit short, so the next visit is the one that has to make the
    // change.
    for (int i = 1; i < Welcome::OPTIONS_PRESSES_FOR_RETRO; ++i) visitOptions();
    EXPECT_EQ(GameVars::DIFFICULTY_LEVEL, GameVars::LEVEL_NORMAL);
    visitOptions();
    EXPECT_EQ(title().difficultyBtn.label().text(), "RETRO");
    EXPECT_TRUE(state<Welcome>()->filter<PixelateFilter>());
}

TEST_F(WelcomeTest, ARegularPlayerIsOfferedTheLinks) {
    boot();
    GameVars::gameRunCount = 8;
    GameVars::appID = "org.example.zumlet";
    GameVars::MARKET_ID = "GPLAY";
    showTitleAgain();
    // The order of the taps is the order of the links expected below. Sharing opens no link but
    // fills the clipboard, hence three links for four buttons.
    for (Button* button : {&title().logoBtn, &title().rateBtn, &title().pellixBtn, &title().shareBtn}) tap(*button);
    EXPECT_THAT(host.openedLinks,
                ElementsAre(BuildSettings::STUDIO_URL, HasSubstr("org.example.zumlet"), BuildSettings::OTHER_GAME_URL));
    EXPECT_THAT(host.clipboard, AllOf(HasSubstr(" 5.000 "), EndsWith("org.example.zumlet")));
    EXPECT_TRUE(GameVars::pellixAttackClicked);
}

// Records what the title asks of the game services, so each request can be checked by its count or
// its values.
struct GameWithServices : Main {
    using Main::Main;
    void tryToSignUp() override { ++signIns; }
    void submitScore(int board, int score) override { lastSubmitted = {board, score}; }
    void viewHiScores(int board) override { boardsViewed.push_back(board); }

    int signIns = 0;
    std::pair<int, int> lastSubmitted;
    std::vector<int> boardsViewed;
};

TEST_F(WelcomeTest, KeepsTheGameServicesUpToDate) {
    auto& services = boot<GameWithServices>();
    GameVars::canHaveGameServices = GameVars::CONNECTED_TO_INTERNET = GameVars::displayHighScoreInWelcome = true;
    services.gameVars.gameStats.totalKills[2] = 7;
    showTitleAgain();
    // Merely showing the title submits the total of all kills, here the 7 of a single kind. It
    // does not sign in at this run count.
    EXPECT_EQ(services.lastSubmitted, std::pair(Main::TOTAL_KILLS_BOARD, 7));
    EXPECT_EQ(services.signIns, 0);
    tap(title().googleServicesBtn);
    EXPECT_EQ(services.signIns, 1);
    wait(3);
    EXPECT_FALSE(isOnScreen(title().googleServicesBtn));

    // At this run count the title signs in by itself, which raises the count from 1 to 2 without a
    // tap. Over both showings the scores are opened once.
    GameVars::gameRunCount = 5;
    showTitleAgain();
    EXPECT_EQ(services.signIns, 2);
    EXPECT_THAT(services.boardsViewed, ElementsAre(GameVars::LEVEL_NORMAL));
}

TEST(TitleLayout, TheButtonsWordsStayOnTheirButtonsOnEveryScreen) {
    constexpr PixelSize SCREENS[] = {{1280, 720}, {1024, 768}, {800, 480}, {1024, 600}, {960, 640}, {854, 400}};
    for (const PixelSize screen : SCREENS) {
        for (const char* language : {"en", "es"}) {
            for (const int difficulty : {GameVars::LEVEL_EASY, GameVars::LEVEL_NORMAL, GameVars::LEVEL_BULLET_HELL}) {
                SCOPED_TRACE(
                    fmt::format("{}x{}, {}, difficulty {}", screen.width, screen.height, language, difficulty));
                GameHarness harness({.capabilities = {.screen = screen, .language = language}});
                harness.boot();
                GameVars::setDifficulty(difficulty);
                // The difficulty is saved and the game booted again, so that the title lays out
                // its buttons with that label from the start.
                harness.game().saveConfig();
                harness.boot();
                harness.wait(ENTRANCE_SECONDS);
                const TitleHolder& title = *harness.state<Welcome>()->mainHolder;
                // Both helpers give stage coordinates, so the words of one button can be compared
                // with the plate of another. The play button's words may leave their own plate's
                // bounds, but not reach the next plate.
                const auto words = [](const Button& button) {
                    const TextField& label = button.label();
                    return label.stageTransform().apply(label.textBounds());
                };
                const auto plate = [](const Button& button) {
                    return button.stageTransform().apply(button.localBounds());
                };
                const Rect play = words(title.playBtn), level = words(title.difficultyBtn);
                EXPECT_LE(play.right(), plate(title.difficultyBtn).x) << title.playBtn.label().text();
                EXPECT_GE(level.x, plate(title.difficultyBtn).x) << title.difficultyBtn.label().text();
                EXPECT_LE(level.right(), plate(title.difficultyBtn).right()) << title.difficultyBtn.label().text();
            }
        }
    }
}

}  // namespace
}  // namespace zumlet
