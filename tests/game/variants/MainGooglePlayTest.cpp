/*
 * Plays the store variant of the game against a server on the same machine and checks signing in,
 * sending scores, listing boards, analytics and the advert interlude. Tests adjust the settings,
 * start the game and act through its buttons and menu, while the server's books hold the faults to
 * produce and record what arrived. Two clocks are involved: wait and runUntil step the game,
 * whereas await also sleeps between steps so that real network answers can come in. Outcomes are
 * read from the board view, the outbox, the server's books and the error lines.
 */
#include "game/variants/MainGooglePlay.h"

#include <gmock/gmock.h>

#include <chrono>

#include "game/core/Gui.h"
#include "game/core/Menu.h"
#include "game/data/Language.h"
#include "game/screens/InterludeAds.h"
#include "game/screens/TitleHolder.h"
#include "game/screens/Welcome.h"
#include "game/stage/InGame.h"
#include "harness/GameHarness.h"
#include "loopback/LoopbackServer.h"

namespace zumlet {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Books = LoopbackServer::Books;
using Fault = LoopbackServer::Fault;

// The outbox and the server's books use these ids, whereas the game's calls take a number: board 0
// arrives as SCORES and TOTAL_KILLS_BOARD as KILLS.
const std::string SCORES(BuildSettings::LEADERBOARD_GENERIC);
const std::string KILLS(BuildSettings::LEADERBOARD_TOTAL_BUGS);

class MainGooglePlayTest : public testing::Test, public GameHarness {
protected:
    // The cast holds only after start, which boots this variant. The services object behind the
    // next two accessors can be null, as it is on a start after signing out.
    MainGooglePlay& store() { return static_cast<MainGooglePlay&>(game()); }
    const LeaderboardView* view() { return store()._gGames->view(); }
    const ScoreOutbox& outbox() { return store()._gGames->outbox(); }
    const Language& texts() { return *game()._languageTexts; }

    // Settings are passed at each boot, so a test changes them before calling this.
    void start() { boot<MainGooglePlay>(settings); }

    /// The network takes real time.
    bool await(const std::function<bool()>& condition) {
        // The condition is checked before each step, with a sleep of a millisecond in between that
        // gives the network time to work. After 30 real seconds it gives up and returns false.
        for (const auto limit = std::chrono::steady_clock::now() + 30s; !condition(); step()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    void pressSignIn() {
        wait(6);
        tap(state<Welcome>()->mainHolder->googleServicesBtn);
    }

    void signIn() {
        start();
        pressSignIn();
        ASSERT_TRUE(await([] { return GameVars::hasGamesServices; }));
    }

    void chooseInMenu(const std::string& text) {
        press(key::ESCAPE);
        // The loop counts rows while the key moves the selection, so the two agree only if a
        // freshly opened menu has its first row selected.
        const auto& list = game().menu->navigator().activeScreen()->list;
        for (int row = 0; row < list.rowCount() && list.row(row).label.text() != text; ++row) press(key::DOWN);
        press(key::ENTER);
    }

    void awaitListing() {
        // The view must already be open. Loading ends in rows, an empty notice or a failure
        // notice, and the caller checks which.
        ASSERT_TRUE(view());
        ASSERT_TRUE(await([this] { return view()->notice() != texts().BOARDS_LOADING; }));
    }

    void loseAGameWith(int score) {
        press('Z');
        ASSERT_TRUE(runUntil([this] { return game().isInStage(); }));
        game().setPoints(score);
        // The kills are set before the game over so that they enter the total: each lost game adds
        // 12, and two of them make the 24 expected on the kills board.
        game().gameVars.gameStats.currentStageKills[2] = 12;
        state<InGame>()->gameOver();
        ASSERT_TRUE(runToTitleScreen());
    }

    /// The scores that the server took for a board, in order.
    std::vector<long> taken(const std::string& board) const {
        std::vector<long> scores;
        for (const auto& [where, score] : server.books().scores) {
            if (where == board) scores.push_back(score);
        }
        return scores;
    }

    /// Only those requests that begin so fail, or all of them.
    void fail(Fault fault, std::string requests = "") {
        server.change([&](Books& books) {
            books.fault = fault;
            books.faulty = requests;
        });
    }

    // Must stay above the settings, whose initializer asks for its address.
    LoopbackServer server;
    StoreSettings settings{server.address(), LoopbackServer::SERVER_KEY, "", ""};
};

TEST_F(MainGooglePlayTest, ScoresMadeDuringAnOutageReachTheBoardsAfterTheNextStartAndOnlyTheBestOfEach) {
    struct Outage {
        const char* name;
        std::function<void()> begin;
        std::function<void()> end;
    };
    const auto heal = [this] { fail(Fault::None); };
    const Outage outages[] = {
        {"no connection", [this] { server.close(); }, [this] { ASSERT_TRUE(server.open()); }},
        {"no answer in time", [this] { fail(Fault::Delay); }, heal},
        {"a fault of the server", [this] { fail(Fault::ServerError); }, heal},
        {"a dropped connection", [this] { fail(Fault::Drop); }, heal},
        {"a network's own page", [this] { fail(Fault::Portal, "POST /v2/leaderboard"); }, heal},
        {"a token that has expired and cannot be renewed",
         [this] {
             // The game's token stops being valid, and failing account requests keep it from
             // getting a new one, so the scores have to wait.
             server.change([](Books& books) { ++books.validToken; });
             fail(Fault::ServerError, "POST /v2/account");
         },
         heal},
    };
    // The delay of two seconds exceeds the timeout of one, which turns a slow answer into no
    // answer.
    settings.http.timeoutSeconds = 1;
    server.change([](Books& books) { books.delaySeconds = 2; });
    const auto saidItWillSendAgain = [this] {
        return std::ranges::any_of(errors, [](const std::string& line) { return line.ends_with("sent again"); });
    };
    for (const Outage& outage : outages) {
        SCOPED_TRACE(outage.name);
        // Clearing both stores makes every outage start on a device that has never signed in, with
        // an empty outbox.
        host.savedRecords.items.clear();
        host.encryptedRecords.items.clear();
        signIn();
        errors.clear();
        outage.begin();
        loseAGameWith(5000);
        loseAGameWith(3000);
        ASSERT_TRUE(await(saidItWillSendAgain));
        // One entry is kept per board: 5000 outlasts the later 3000, and the kills stand at their
        // latest total.
        EXPECT_EQ(outbox().waiting(), (std::map<std::string, int, std::less<>>{{SCORES, 5000}, {KILLS, 24}}));
        EXPECT_THAT(errors, Each(HasSubstr("it will be sent again")));

        // What the killed game had sent meets the outage still.
        kill();
        std::this_thread::sleep_for(200ms);
        ASSERT_TRUE(server.awaitIdle(10s));
        outage.end();
        // Whatever got through before or during the outage is forgotten, so the lists below hold
        // only what the new run sends.
        server.change([](Books& books) { books.scores.clear(); });
        errors.clear();
        start();
        ASSERT_TRUE(await([this] { return GameVars::hasGamesServices && outbox().waiting().empty(); }));
        EXPECT_THAT(taken(SCORES), ElementsAre(5000));
        // The total may arrive more than once, but never with an older value such as 12, while the
        // score must arrive exactly once.
        EXPECT_THAT(taken(KILLS), AllOf(Not(IsEmpty()), Each(24)));
        EXPECT_THAT(errors, IsEmpty());
    }
}

TEST_F(MainGooglePlayTest, AScoreThatTheServerRefusesIsDroppedWithItsLine) {
    signIn();
    errors.clear();
    fail(Fault::Refusal, "POST /v2/leaderboard");
    loseAGameWith(5000);
    // A refusal is final, unlike an outage: both boards give a line, nothing stays waiting, and
    // the saved outbox is empty too, so the next start would not send the scores again.
    ASSERT_TRUE(await([this] { return errors.size() == 2 && outbox().waiting().empty(); }));
    EXPECT_THAT(errors, Each(HasSubstr("status 400; it is dropped")));
    EXPECT_EQ(host.encryptedRecords.read("services/scoresToSend"), "{}");
}

TEST_F(MainGooglePlayTest, SendHiScoreOpensAViewThatListsTheScoreThoughItsSubmissionIsSlow) {
    signIn();
    GameVars::hiScorePoints = 55812;
    fail(Fault::Delay, "POST /v2/leaderboard");
    chooseInMenu(texts().GAME_STATS);
    wait(1);
    tap(*game().menu->navigator().activeScreen()->header.button(ui::Header::Side::Right));
    awaitListing();
    EXPECT_THAT(view()->rows(), ElementsAre(ScoreRow{1, "Rival", 999999, false}, ScoreRow{2, "Buzz", 55812, true}));
}

TEST_F(MainGooglePlayTest, ThePlayersRowIsHighlightedThoughNoScoreWasSentInTheRun) {
    server.change([](Books& books) { books.best[SCORES] = 700; });
    // With every submission dropped, the player's row of 700 can only come from the server's
    // listing.
    fail(Fault::Drop, "POST /v2/leaderboard");
    signIn();
    game().viewHiScores(0);
    awaitListing();
    EXPECT_THAT(view()->rows(), ElementsAre(ScoreRow{1, "Rival", 999999, false}, ScoreRow{2, "Buzz", 700, true}));
    EXPECT_THAT(server.books().scores, IsEmpty());
}

TEST_F(MainGooglePlayTest, SignsInSubmitsListsAndSignsOut) {
    signIn();
    chooseInMenu(texts().SHOW_LEADERBOARDS);
    awaitListing();
    EXPECT_EQ(view()->notice(), texts().BOARDS_EMPTY);
    press(key::ESCAPE);
    EXPECT_FALSE(view() || game().menu->isVisible) << "one press acts on one screen";

    // The token expires as in the outage test, but here renewal works, so both scores must arrive
    // without an error line.
    server.change([](Books& books) { ++books.validToken; });
    loseAGameWith(4321);
    ASSERT_TRUE(await([this] { return server.books().best.size() == 2; }));
    EXPECT_EQ(server.books().best, (std::map<std::string, long>{{SCORES, 4321}, {KILLS, 12}}));

    chooseInMenu(texts().SHOW_LEADERBOARDS);
    // Moves from the score board to the kills board, which is why the row shows 12 and not 4321.
    press(key::RIGHT);
    awaitListing();
    EXPECT_THAT(view()->rows(), ElementsAre(ScoreRow{1, "Rival", 999999, false}, ScoreRow{2, "Buzz", 12, true}));
    tap(Point{1160, 45});
    EXPECT_FALSE(view());

    start();
    ASSERT_TRUE(await([] { return GameVars::hasGamesServices; })) << "the next run signs in by itself";
    chooseInMenu(texts().SIGN_OUT_GOOGLE_GAMES);
    ASSERT_TRUE(await([this] { return server.books().signOuts == 1; }));
    // Signing out must outlast the run: after this boot there is no services object at all.
    start();
    EXPECT_FALSE(store()._gGames);
    // The device id has to be kept across runs, so every id the server saw equals the first one.
    EXPECT_THAT(server.books().deviceIds, Each(server.books().deviceIds.at(0)));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(MainGooglePlayTest, EveryFailureGivesOneLineWithoutSecrets) {
    for (const Fault fault : {Fault::ServerError, Fault::Malformed, Fault::Oversized, Fault::Silence}) {
        SCOPED_TRACE(static_cast<int>(fault));
        const auto setFault = [this](Fault next) { server.change([next](Books& books) { books.fault = next; }); };
        // A silent server is noticed only by the timeout, so it is kept short there. The other
        // faults do answer, and a long limit keeps them from being mistaken for a timeout.
        settings.http.timeoutSeconds = fault == Fault::Silence ? 2 : 30;
        setFault(Fault::None);
        host.encryptedRecords.items.clear();
        errors.clear();
        signIn();

        setFault(fault);
        // Three requests fail in three ways of use: sending, listing and signing in. The wait
        // accepts three lines or more, and the matcher below then insists on exactly one of each.
        game().submitScore(0, 10);
        game().viewHiScores();
        awaitListing();
        EXPECT_EQ(view()->notice(), texts().BOARDS_FAILED);
        press(key::ESCAPE);
        game().tryToSignUp();
        EXPECT_TRUE(await([this] { return !GameVars::gamesServicesLoggedIn && errors.size() >= 3; }));
        EXPECT_THAT(errors,
                    testing::UnorderedElementsAre(HasSubstr("a score"), HasSubstr("listing"), HasSubstr("signing in")));
        EXPECT_THAT(errors, Each(AllOf(Not(HasSubstr("secret")), Not(HasSubstr(LoopbackServer::SERVER_KEY)))));
    }
}

TEST_F(MainGooglePlayTest, ARefusedConnectionOrAWrongKeyFailsTheSignIn) {
    recordAnalytics();
    for (const auto& [address, serverKey] :
         {std::pair<std::string, std::string>{"http://127.0.0.1:1", "key"}, {server.address(), "wrong"}}) {
        settings = {address, serverKey, "", ""};
        errors.clear();
        start();
        pressSignIn();
        ASSERT_TRUE(await([this] { return !errors.empty(); }));
        EXPECT_THAT(errors, ElementsAre(HasSubstr("signing in")));
        EXPECT_EQ(analytics.back(), "GoogleGames|signupError|");
        EXPECT_FALSE(GameVars::hasGamesServices);
    }
}

TEST_F(MainGooglePlayTest, ANegativeScoreStaysHome) {
    signIn();
    game().submitScore(0, -10);
    // A valid score on the other board follows the negative one and serves as a marker: once it
    // has arrived, board 0 can be checked for being empty.
    game().submitScore(Main::TOTAL_KILLS_BOARD, 1);
    ASSERT_TRUE(await([this] { return server.books().best.contains(KILLS); }));
    game().viewHiScores(0);
    awaitListing();
    EXPECT_EQ(view()->notice(), texts().BOARDS_EMPTY);
}

TEST_F(MainGooglePlayTest, WithoutAServerTheBoardsAreOnTheDeviceAndTheirViewSuspendsAStage) {
    settings = {"", "", "", ""};
    signIn();
    loseAGameWith(700);
    ASSERT_TRUE(enterStage(3));
    chooseInMenu(texts().SHOW_LEADERBOARDS);
    const double openedAt = game().runtime.now();
    wait(5);
    // The runtime's clock stands still while the view is open, although five seconds of steps are
    // run, so the stage behind it cannot move on.
    EXPECT_EQ(game().runtime.now(), openedAt);
    EXPECT_THAT(view()->rows(), ElementsAre(ScoreRow{1, "You", 700, true}));

    host.plugPad();
    host.tapButton(PadButton::Right);
    step();
    // Within a stage, closing the view leads back to the menu it was opened from. From the title
    // screen no menu remains.
    EXPECT_TRUE(!view() && game().menu->isVisible);
}

TEST_F(MainGooglePlayTest, BackFromTheBoardsTheMenuHoldsTheBossCountdown) {
    settings = {"", "", "", ""};
    signIn();
    loseAGameWith(700);
    ASSERT_TRUE(enterStage(2));
    wait(3);
    press('Z');  // Away with the first vertical stage's instructions.
    wait(2);
    ASSERT_FALSE(game().GUI->_fsHolder.holdsGame());
    chooseInMenu(texts().SHOW_LEADERBOARDS);
    ASSERT_TRUE(view());
    press(key::ESCAPE);
    ASSERT_TRUE(!view() && game().menu->isVisible);
    // Read after the view has closed, so the comparison covers the menu alone, which must go on
    // holding the countdown that the view held before it.
    const int secondsLeft = game().gameVars.timer;
    wait(5);
    EXPECT_EQ(game().gameVars.timer, secondsLeft) << "the countdown ran behind the menu";
    press(key::ESCAPE);
    wait(3);
    EXPECT_LT(game().gameVars.timer, secondsLeft) << "the countdown goes on with the game";
}

TEST_F(MainGooglePlayTest, AShortGameIsReported) {
    // The last two settings are the address and the site number for analytics. The boards get
    // none, so the server's hits come from analytics alone.
    settings = {"", "", server.address(), "7"};
    start();
    loseAGameWith(10);
    ASSERT_TRUE(await([this] { return server.books().hits.size() == 6; }));

    std::vector<std::string> told;
    for (const httplib::Params& hit : server.books().hits) {
        const auto field = [&hit](const char* name) { return hit.contains(name) ? hit.find(name)->second : ""; };
        // The four fields are joined to check them at once: site 7, rec 1, apiv 1 and send_image 0
        // read "7110". A missing field counts as empty text and would shorten it.
        EXPECT_EQ(field("idsite") + field("rec") + field("apiv") + field("send_image"), "7110");
        EXPECT_EQ(field("_id"), server.books().hits[0].find("_id")->second);
        EXPECT_EQ(field("_id").size(), 16U);
        // A hit with ca set to 1 is an event, told as category, action and name. Any other hit is
        // a page view, told by its title.
        told.push_back(field("ca") == "1" ? field("e_c") + "|" + field("e_a") + "|" + field("e_n")
                                          : field("action_name"));
    }
    EXPECT_THAT(told, ElementsAre("Welcome", "new-game", "GamePlay (Others)|set-game-difficulty|#:0", "Stage 1 #:0",
                                  "GamePlay|game-over|L:1 #:0", "Welcome"));
}

TEST_F(MainGooglePlayTest, TheAdvertInterludeRunsWithAndWithoutAnAdvert) {
    for (const bool advertExists : {true, false}) {
        if (!advertExists) host.hideAsset("assets/images/ads.png");
        start();
        GameVars::hasAds = true;
        ASSERT_TRUE(enterStage(3));
        state<InGame>()->endStage();
        ASSERT_TRUE(runUntil([this] { return state<InterludeAds>() != nullptr; }));
        bool covered = false;
        bool apologised = false;
        // The condition also taps the key on each frame to get through the interlude. Both flags
        // latch because the advert and the apology are gone by the time the next stage starts,
        // when the loop ends.
        EXPECT_TRUE(runUntil(
            [&] {
                host.tapKey('Z');
                covered = covered || !game().runtime.isRunning();
                apologised = apologised || game().GUI->message() == texts().NO_ADS_AVAILABLE;
                return game().isInStage();
            },
            60));
        // Exactly one of the two must have happened: an advert that halts the runtime, or the
        // message when its image is absent.
        EXPECT_EQ(std::pair(covered, apologised), std::pair(advertExists, !advertExists));
    }
}

}  // namespace
}  // namespace zumlet
