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

/// What the pilot makes of one scene: a bee and two still enemies, one ahead of it and one just below the play area,
/// where a screen that is taller than 16:9 still shows something. All in design pixels.
struct View {
    std::vector<Sighting> seen;
    Point beeAfterASecond;
};

/// At 24 frames a second, as a phone at low detail.
View viewOn(PixelSize screen, int fps) {
    GameHarness harness({.capabilities = {.cpuArchitecture = fps == 60 ? "x86" : "ARM", .screen = screen}});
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
    for (int glance = 0; glance < 4; ++glance) {
        view.seen = eyes.look(stage, 0.25);
        harness.wait(0.25);
    }

    DodgePilot pilot;
    const auto hold = [&](int key, bool held) { held ? harness.host.pressKey(key) : harness.host.releaseKey(key); };
    for (int frame = 0; frame < fps; ++frame) {
        const Heading heading = pilot.steer(stage, fps);
        hold('A', heading.x < 0);
        hold('D', heading.x > 0);
        hold('W', heading.y < 0);
        hold('S', heading.y > 0);
        harness.step();
    }
    view.beeAfterASecond = stage.player->position() * (1 / GameVars::REDUCTION_RATIO);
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

}  // namespace
}  // namespace zumlet
