#include <gmock/gmock.h>

#include <vector>

#include "game/actors/Enemy.h"
#include "game/actors/Player.h"
#include "game/actors/PoolingSystem.h"
#include "game/data/GameVars.h"
#include "game/stage/InGame.h"
#include "harness/GameHarness.h"
#include "pilot/DodgePilot.h"

namespace zumlet {
namespace {

constexpr int SIDE_STAGE = 3;     ///< Played empty, as a place to set a scene.
constexpr int STILL_KIND = 12;    ///< Five hit points.
constexpr int STANDS_STILL = 99;  ///< A random level without a row: it neither moves nor fires.
constexpr double NEAR = 2;        ///< Design pixels: the game places enemies at whole screen pixels.

/// A 16:9 screen, a 4:3 and a 5:3 one cropped top and bottom, and a tablet's cropped by less.
constexpr PixelSize SCREENS[] = {{1280, 720}, {1024, 768}, {800, 480}, {1024, 600}};

/// An empty side stage on a screen, at 60 frames a second or at 24 or 30 as a phone at low detail, with the bee ready
/// to fly.
InGame& enterEmptyStage(GameHarness& harness, int fps) {
    harness.host.putAsset(fmt::format("assets/data/level{}.json", SIDE_STAGE), "[]");
    harness.boot();
    GameVars::allowHD = fps == 60;
    harness.game().saveConfig();
    harness.boot();
    EXPECT_EQ(harness.game().runtime.frameRate(), fps);
    GameVars::invinciblePlayer = true;
    EXPECT_TRUE(harness.enterStage(SIDE_STAGE));
    InGame& stage = *harness.state<InGame>();
    Main& game = harness.game();
    for (int frame = 0; !(game.playing && stage.player->isReady()) && frame < 1800; ++frame) {
        frame % 20 == 0 ? harness.host.pressKey('Z') : harness.host.releaseKey('Z');
        harness.step();
    }
    harness.host.releaseKey('Z');
    harness.step();
    return stage;
}

/// Flies the bee by the pilot for so many frames, and tells what it held at each.
std::vector<Heading> fly(GameHarness& harness, InGame& stage, DodgePilot& pilot, long frames) {
    const int fps = harness.game().runtime.frameRate();
    const auto hold = [&](int key, bool held) { held ? harness.host.pressKey(key) : harness.host.releaseKey(key); };
    std::vector<Heading> held;
    for (long frame = 0; frame < frames; ++frame) {
        const Heading heading = held.emplace_back(pilot.steer(stage, fps));
        hold('A', heading.x < 0);
        hold('D', heading.x > 0);
        hold('W', heading.y < 0);
        hold('S', heading.y > 0);
        harness.step();
    }
    return held;
}

Point beeInDesignPixels(const InGame& stage) {
    return stage.player->position() * (1 / GameVars::REDUCTION_RATIO);
}

/// What the pilot makes of one scene: a bee and two still enemies, one ahead of it and one just below the play area,
/// where a screen that is taller than 16:9 still shows something. All in design pixels.
struct View {
    std::vector<Sighting> seen;
    Point beeAfterASecond;
};

View viewOn(PixelSize screen, int fps) {
    GameHarness harness(
        {.capabilities = {.cpuArchitecture = fps == GameVars::LOW_FPS ? "ARM" : "x86", .screen = screen}});
    InGame& stage = enterEmptyStage(harness, fps);
    const auto placeAt = [&](Point at) {
        const Point onScreen = GameVars::scaledPoint(at);
        const EnemyEventData record{.x = onScreen.x,
                                    .y = onScreen.y,
                                    .depth = 17,
                                    .path_type = std::string(AI::AI_TYPE_RANDOM_MOVE_AND_SHOOT),
                                    .AI_type = STANDS_STILL,
                                    .visual_type = STILL_KIND};
        stage._poolSystem->placeNewEnemy(record, truncate(onScreen.x), truncate(onScreen.y));
    };
    placeAt({1000, 240});
    placeAt({1000, 770});
    const Point bee = GameVars::scaledPoint({300, 360});
    stage.player->setPosition(bee.x, bee.y);

    View view;
    Eyes eyes;
    for (long frame = 0; frame <= fps; ++frame) {
        eyes.glance(stage, {frame, fps});
        harness.step();
    }
    view.seen = eyes.look({fps, fps});

    DodgePilot pilot;
    fly(harness, stage, pilot, fps);
    view.beeAfterASecond = beeInDesignPixels(stage);
    return view;
}

class Pilot : public testing::TestWithParam<int> {};

TEST_P(Pilot, SeesAndSteersInDesignPixelsOnEveryScreen) {
    const int fps = GetParam();
    const View reference = viewOn(SCREENS[0], fps);
    ASSERT_EQ(reference.seen.size(), 1u) << "the enemy below the play area is not in sight on 16:9 either";
    for (const PixelSize screen : std::span(SCREENS).subspan(1)) {
        const View view = viewOn(screen, fps);
        SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
        EXPECT_EQ(view.seen.size(), reference.seen.size()) << "something below the play area is in sight";
        ASSERT_FALSE(view.seen.empty());
        const Sighting& thing = view.seen.front();
        const Sighting& expected = reference.seen.front();
        EXPECT_NEAR(thing.position.x, expected.position.x, NEAR);
        EXPECT_NEAR(thing.position.y, expected.position.y, NEAR);
        EXPECT_NEAR(thing.halfSize.x, expected.halfSize.x, NEAR);
        EXPECT_NEAR(thing.halfSize.y, expected.halfSize.y, NEAR);
        EXPECT_NEAR(view.beeAfterASecond.x, reference.beeAfterASecond.x, NEAR);
        EXPECT_NEAR(view.beeAfterASecond.y, reference.beeAfterASecond.y, NEAR);
    }
}

INSTANTIATE_TEST_SUITE_P(Fps, Pilot, testing::Values(60, 24), testing::PrintToStringParamName());

/// The bee alone in a side stage, so far below its place at 260 by 360 and still: what the pilot holds first, and when
/// the bee comes within a few pixels of its place.
struct Course {
    Heading first;
    double arrival = -1;  ///< Seconds.
};

Course courseFrom(double below, int fps) {
    constexpr double ARRIVED = 12;
    GameHarness harness({.capabilities = {.cpuArchitecture = fps == GameVars::LOW_FPS ? "ARM" : "x86"}});
    InGame& stage = enterEmptyStage(harness, fps);
    const Point bee = GameVars::scaledPoint({260, 360 + below});
    stage.player->setPosition(bee.x, bee.y);
    DodgePilot pilot;
    Course course;
    for (long frame = 0; frame < fps && course.arrival < 0; ++frame) {
        const Heading heading = fly(harness, stage, pilot, 1).front();
        if (frame == 0) course.first = heading;
        if (std::abs(beeInDesignPixels(stage).y - 360) <= ARRIVED) course.arrival = (frame + 1.0) / fps;
    }
    return course;
}

/// A pilot that counted its bee's speed-up in frames judged a short hop too short at 30 and 24 frames a second, and
/// moved where it held still at 60.
TEST(Pilot, DecidesAndArrivesInSecondsAtEveryRate) {
    for (const double below : {8, 12, 40, 150}) {
        const Course reference = courseFrom(below, 60);
        for (const int fps : {30, 24}) {
            const Course course = courseFrom(below, fps);
            SCOPED_TRACE(fmt::format("{} px below, {} fps", below, fps));
            EXPECT_EQ(course.first.x, reference.first.x);
            EXPECT_EQ(course.first.y, reference.first.y);
            EXPECT_NEAR(course.arrival, reference.arrival, 1.0 / fps);
        }
    }
}

}  // namespace
}  // namespace zumlet
