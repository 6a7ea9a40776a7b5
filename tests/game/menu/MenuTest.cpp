/*
 * Plays through the menu and checks which screens open, what the rows say, what is recorded for
 * analytics and whether the game pauses and resumes. The WithOneDevice tests run once each for
 * keyboard, gamepad and touch, while the plain tests build their own MenuGame for cases tied to
 * one device or to none. Many of them set GameVars or the game's statistics directly and then open
 * the menu, because the rows reflect those values when a screen is shown.
 */
#include "game/core/TouchPad.h"
#include "game/menu/MenuGame.h"
#include "game/variants/GameFactories.h"

namespace zumlet {
namespace {

using testing::Contains;
using testing::ElementsAre;
using ui::Command;
using Side = ui::Header::Side;

class WithOneDevice : public testing::TestWithParam<Device> {
protected:
    MenuGame run{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Menu, WithOneDevice, testing::Values(Device::Keyboard, Device::Gamepad, Device::Touch));

TEST_P(WithOneDevice, EveryScreenIsReachedAndLeft) {
    const struct {
        const char* row;
        const char* id;
    } ROADS[] = {{" [CHEATS]", "cheat"},  {"CONTROL", "controllers"}, {"AUDIO", "Audio"},
                 {"GRAPHIC", "Graphics"}, {"HOW TO PLAY", "help"},    {"LOCAL GAME", "statsPage"}};
    // The cheats row is listed while this flag is set, and the first road below needs it.
    GameVars::cheatsMenu = true;
    ASSERT_TRUE(run.enterStage(3));
    // Empties the record so that the exact list further down begins with the first screen visited.
    run.analytics.clear();
    run.open();
    for (const auto& [row, id] : ROADS) {
        run.choose(row);
        EXPECT_EQ(run.screenID(), id);
        run.pressHeader(Side::Left);
        // Stops the test on failure, because the next row has to be looked up on the main menu.
        ASSERT_EQ(run.screenID(), "mainMenu");
    }
    EXPECT_FALSE(run.game().playing);
    EXPECT_TRUE(run.game().GUI->isShown());

    run.back();
    EXPECT_FALSE(run.game().menu->isVisible) << "the press that closes the menu must not open it again";
    EXPECT_TRUE(run.game().playing);
    // The cheats screen records nothing, while the controls screen adds a second entry with its
    // settings.
    EXPECT_THAT(run.analytics,
                ElementsAre("menu-controllers", "Config|edit controls:TPH,LEFTY,AUTOFIRE,S:3.16(1280,720)@320DPI|",
                            "menu-audio", "menu-graphics", "menu-help", "menu-stats", "ResumeGame: Stage 3 #:0"));

    run.open();
    // The right header button asks whether to leave the game. NO goes straight back to play
    // without a stop at the main menu.
    run.pressHeader(Side::Right);
    run.choose("NO");
    EXPECT_TRUE(run.game().playing);

    run.open();
    run.choose("MAIN MENU");
    ASSERT_TRUE(run.runToTitleScreen());
    run.open();
    run.pressHeader(Side::Right);
    EXPECT_FALSE(run.host.exitRequested());
    run.choose("YES");
    EXPECT_TRUE(run.host.exitRequested());
}

TEST_P(WithOneDevice, EverySettingSurvivesARestart) {
    const auto numbers = [] {
        return std::array{GameVars::volumenFX, GameVars::volumenMusic, GameVars::touchPadSensitivity};
    };
    const auto before = numbers();
    run.open();
    run.choose("AUDIO");
    run.raise("Effects");
    run.raise("Music");
    run.back();
    run.choose("CONTROL");
    // These three start switched on, so choosing each of them once turns it off.
    for (const char* row : {"Display touch helper", "Move with left", "Autofire"}) run.choose(row);
    EXPECT_FALSE(run.game()._touchPad->getLatestMovement().autoShoot);
    run.raise("Movement");
    run.back();
    // Without this check, the comparison after the restart would pass even if raise had changed
    // nothing.
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_GT(numbers()[i], before[i]);

    const auto chosen = numbers();
    run.restart();
    EXPECT_EQ(numbers(), chosen);
    EXPECT_FALSE(GameVars::touchPadHelper || GameVars::touchPadMoveWithLeft || GameVars::autoFire);

    run.open();
    run.choose("GRAPHIC");
    run.choose("High Detail");
    run.back();
    run.choose("OK");
    EXPECT_TRUE(run.host.exitRequested());
    run.restart();
    EXPECT_FALSE(GameVars::allowHD);
    // Low detail stores the sensitivity times 2.5 and undoes that on loading, so the result is
    // compared with a tolerance for rounding.
    EXPECT_DOUBLE_EQ(GameVars::touchPadSensitivity, chosen[2]);
}

TEST_P(WithOneDevice, AHelpPictureCoversTheMenuAndCanBeShownAgain) {
    const FullScreenPicture& picture = run.game().GUI->_fsHolder;
    run.open();
    run.choose("HOW TO PLAY");
    for (int showing = 0; showing < 2; ++showing) {
        run.choose("What to do");
        if (run.device == Device::Touch) run.tap(run.screen().list.row(0));  // Too early, and not for the row below.
        EXPECT_EQ(picture.shownPicture(), "how_to_play");
        // The picture ignores presses at first, but after 3.5 seconds one closes it. The choose
        // that follows is that press: it must be used up by the picture, or the row underneath
        // would bring the picture up again.
        run.wait(3.5);
        run.choose("What to do");
        EXPECT_EQ(picture.shownPicture(), "");
        EXPECT_EQ(run.screenID(), "help");
        EXPECT_FALSE(run.game().playing);
    }
}

TEST_P(WithOneDevice, AWorldStartsOnlyIfItIsOpen) {
    run.game().gameVars.gameStats.maxLevelReached = 9;
    run.game().menu->showLevelMenu();
    run.settle();
    run.back();
    EXPECT_FALSE(run.game().menu->isVisible);
    EXPECT_FALSE(run.game().GUI->isShown());

    run.game().menu->showLevelMenu();
    run.settle();
    // A closed world leaves its screen in place, but the attempt is still recorded, as the first
    // entry below shows.
    run.choose("UNDISCOVERED");
    EXPECT_EQ(run.screenID(), "levelSelect");
    run.choose("WORLD 2");
    ASSERT_TRUE(run.runToStage());
    EXPECT_EQ(run.game().gameVars.currentLevel, 10);
    // The record was not emptied in this test, so opening and leaving the world list must have
    // added nothing to it.
    EXPECT_THAT(run.analytics, ElementsAre("GamePlay (Others)|stage-select|world_no_discovered",
                                           "GamePlay (Others)|stage-select|world_2"));
}

TEST_P(WithOneDevice, CheatsJumpToAStageAndMakeTheBeeInvincible) {
    GameVars::cheatsMenu = true;
    run.open();
    run.choose(" [CHEATS]");
    // With no stage running this leaves the menu open, so the next row can still be chosen.
    run.choose("GO TO NEXT");
    run.choose("INVINCIBILITY");
    // Two raises take the level from 1 to 3.
    run.raise("Level:");
    run.raise("Level:");
    run.choose("JUMP TO");
    ASSERT_TRUE(run.runToStage());
    EXPECT_EQ(run.game().gameVars.currentLevel, 3);
    EXPECT_TRUE(GameVars::invinciblePlayer);
}

TEST(MainMenu, ListsOnlyWhatApplies) {
    MenuGame run;
    run.open();
    EXPECT_THAT(run.rows(),
                ElementsAre("CONTROL SETTINGS", "AUDIO LEVELS", "GRAPHIC OPTIONS", "HOW TO PLAY", "LOCAL GAME STATS"));
    EXPECT_FALSE(run.game().GUI->isShown());

    ASSERT_TRUE(run.enterStage(3));
    // Set while the menu is closed, since opening it lists the rows anew. The login adds two rows,
    // the stage adds MAIN MENU, and the last flag takes GRAPHIC OPTIONS away.
    GameVars::gamesServicesLoggedIn = GameVars::cheatsMenu = true;
    GameVars::canChangeGraphicOptions = false;
    run.open();
    EXPECT_THAT(run.rows(), ElementsAre(" [CHEATS]", "CONTROL SETTINGS", "AUDIO LEVELS", "HOW TO PLAY", "MAIN MENU",
                                        "VIEW ONLINE HI-SCORES", "LOCAL GAME STATS", "DISABLE ON-LINE HI-SCORES"));
}

TEST(MainMenu, TheLeaderboardsRowGivesTheTouchPadBack) {
    MenuGame run(Device::Touch);
    ASSERT_TRUE(run.enterStage(3));
    GameVars::gamesServicesLoggedIn = true;
    run.open();
    ASSERT_FALSE(run.game()._touchPad->visible);
    // The pad is hidden while the menu is up. This row closes the menu by itself, so it has to
    // show the pad again as well as resume the game.
    run.choose("VIEW ONLINE");
    EXPECT_TRUE(run.game()._touchPad->visible);
    EXPECT_TRUE(run.game().playing);
    EXPECT_THAT(run.analytics, Contains("Marketing|show-hi-scores|"));
}

TEST(MainMenu, EscapeAndStartOpenItAndCloseIt) {
    MenuGame run;
    ASSERT_TRUE(run.enterStage(3));
    // The same press has to open the menu in the first round and close it in the second.
    for (const bool open : {true, false}) {
        run.press(key::ESCAPE);
        run.step(2);
        EXPECT_EQ(run.game().menu->isVisible, open);
    }
    for (const bool open : {true, false}) {
        run.host.tapButton(PadButton::Start);
        run.step(3);
        EXPECT_EQ(run.game().menu->isVisible, open);
    }
}

TEST(WorldSelect, NoPressActsOnBothTheTitleScreenAndTheMenu) {
    MenuGame run;
    // Swaps in the game's own states and boots again, so that a real title screen listens to the
    // same presses as the menu.
    run.factories = gameFactories();
    run.restart();
    GameVars::gameRunCount = 3;
    run.wait(3);
    // Pairs each key with the screen it must leave active. Z opens the world list from the title
    // screen and X closes it. If one press reached both, the title screen could react as the menu
    // closes, or a world could start as the list opens.
    const std::pair<int, std::string_view> PRESSES[] = {
        {key::ESCAPE, "mainMenu"}, {key::ESCAPE, ""}, {'Z', "levelSelect"}, {'X', ""}, {'Z', "levelSelect"}};
    for (const auto& [code, screen] : PRESSES) {
        run.press(code);
        run.wait(1);
        EXPECT_EQ(run.screenID(), screen);
        EXPECT_TRUE(run.game().gameState()->isTitleScreen());
        EXPECT_EQ(GameVars::DIFFICULTY_LEVEL, GameVars::LEVEL_NORMAL);
    }
    run.press('Z');
    ASSERT_TRUE(run.runToStage());
    EXPECT_EQ(run.game().gameVars.currentLevel, 1);
}

TEST(WorldSelect, WorldsOpenByProgressDifficultyAndSecret) {
    // The cases stand on both sides of each threshold: 2 and 3 for the second world, 8 and 9 for
    // the third, 18 and 19 for the fifth. The fourth also needs the secret: 14 with it is enough,
    // 19 without it is not. Difficulty -1 is the easy game, which rules out the last three worlds
    // even at 24.
    const struct {
        int difficulty, reached;
        bool secret;
        std::string_view rows;  // Open, undiscovered, or not in the easy game.
    } CASES[] = {{0, 2, true, "O????"},   {0, 3, false, "OO???"}, {0, 8, false, "OO???"},  {0, 9, false, "OOO??"},
                 {0, 13, true, "OOO??"},  {0, 14, true, "OOOO?"}, {0, 18, false, "OOO??"}, {0, 19, false, "OOO?O"},
                 {-1, 24, true, "OOEEE"}, {-1, 1, false, "O?EEE"}};
    MenuGame run;
    for (const auto& [difficulty, reached, secret, expected] : CASES) {
        GameVars::setDifficulty(difficulty);
        run.game().gameVars.gameStats.maxLevelReached = reached;
        run.game().gameVars.gameStats.secretLevelEnabled = secret;
        run.game().menu->showLevelMenu();
        std::string shown;
        for (const std::string& row : run.rows()) {
            // A row with neither of the two fixed texts counts as open, whatever its name is.
            shown += row == run.texts().UNKNOWN_WORLD ? '?' : row == run.texts().WORLD_NOT_EASY ? 'E' : 'O';
        }
        EXPECT_EQ(shown, expected) << "difficulty " << difficulty << ", stage " << reached;
    }
}

TEST(Statistics, CountOnlyTheListedKindsAndHintAtTheSecret) {
    MenuGame run;
    GameStatsData& stats = run.game().gameVars.gameStats;
    stats.maxLevelReached = 24;
    // Kinds 0 and 900 are not listed, so their kills must stay out of the total: 1200 + 3 = 1203,
    // shown with a dot for the thousands.
    stats.totalKills[0] = stats.totalKills[900] = 7;
    stats.totalKills[2] = 1200;
    stats.totalKills[44] = 3;
    run.errors.clear();
    run.open();
    run.choose("LOCAL GAME");
    EXPECT_THAT(run.rows(),
                ElementsAre("Local Hi-Score: 5.000", "Max level reached: Game Completed*", "Secret levels enabled: No*",
                            "Games played: 1", " ", "Total minions killed: 1.203", "X 1.200", "X 3"));
    EXPECT_EQ(run.screen().header.button(Side::Right), nullptr);
    EXPECT_THAT(run.errors, testing::IsEmpty());
}

TEST(Statistics, TheKeysScrollToTheLastRow) {
    MenuGame run;
    run.game().gameVars.gameStats.totalKills.fill(1);
    run.open();
    run.choose("LOCAL GAME");
    // A kill of each kind makes the list longer than the screen. Nine presses must bring the lower
    // edge of the last row inside it.
    for (int press = 0; press < 9; ++press) run.send(Command::Down);
    run.wait(1.1);
    const ui::ListRow& last = run.screen().list.row(run.screen().list.rowCount() - 1);
    EXPECT_LE(last.localToStage({0, last.height()}).y, GameVars::SCREEN_Y);
}

/// Both move by presses: a held direction moves them once.
TEST(WorldSelectAndStatistics, AHeldDirectionMovesOnce) {
    MenuGame run;
    run.game().gameVars.gameStats.totalKills.fill(1);
    // Two seconds is long enough for a repeating key to act more than once, and the wait after the
    // release lets the movement finish before anything is measured.
    const auto hold = [&](int code) {
        run.host.pressKey(code);
        run.wait(2);
        run.host.releaseKey(code);
        run.wait(1.1);
    };
    run.game().menu->showLevelMenu();
    run.settle();
    hold(key::DOWN);
    EXPECT_EQ(run.screen().focusedRow(), 1);

    run.game().menu->revealMenu(false);
    run.open();
    run.choose("LOCAL GAME");
    hold(key::DOWN);
    const ui::ListRow& last = run.screen().list.row(run.screen().list.rowCount() - 1);
    // After one move the last row must still begin below the screen. A direction that repeated
    // while held would scroll on towards it.
    EXPECT_GT(last.localToStage({0, 0}).y, GameVars::SCREEN_Y);
}

TEST(MenuTexts, FitOnOneReadableLineInBothLanguagesOnLargeAndSmallScreens) {
    for (const PixelSize size : {PixelSize{1280, 720}, PixelSize{800, 480}, PixelSize{1024, 768}}) {
        for (const char* language : {"en", "es"}) {
            MenuGame run(Device::Touch, touchDevice(size, language));
            GameVars::gamesServicesLoggedIn = true;
            run.open();
            for (const char* id : {"mainMenu", "controllers", "Audio", "Graphics", "exit", "help", "cheat",
                                   "levelSelect", "statsPage"}) {
                // Goes to each screen by its ID, so the exit question and the cheats are measured
                // without the presses that lead there.
                run.game().menu->navigator().showScreen(id);
                for (int i = 0; i < run.screen().list.rowCount(); ++i) {
                    const ui::Label& label = run.screen().list.row(i).label;
                    EXPECT_LE(label.lineCount(), 1) << label.text();
                    // A label may shrink to stay on its line, but not below half the normal font
                    // size.
                    EXPECT_GE(label.shownFontSize(), GameVars::FONT_SIZE / 2) << label.text();
                }
            }
        }
    }
}

}  // namespace
}  // namespace zumlet
