/*
 * Drives a stage of 1280 by 720 through transforms, ownership, touch delivery and a button.
 * Pointer input is only queued at first; dispatchTouches turns it into events that go to the
 * touched node and then up through its parents to the stage. Children made with add belong to
 * their parent, while attached locals belong to the test, and this decides which of them survive a
 * removal.
 */
#include <gmock/gmock.h>

#include <numbers>

#include "engine/display/Button.h"
#include "engine/display/DisplayStage.h"
#include "engine/display/Quad.h"

namespace zumlet {
namespace {

using Kind = PointerEvent::Kind;
using testing::ElementsAre;

struct TreeTest : testing::Test {
    void pointer(Kind kind, double x, double y, int id = 0) { stage.queuePointer({kind, id, {x, y}}); }

    void tap(double x, double y) {
        pointer(Kind::Down, x, y);
        pointer(Kind::Up, x, y);
        stage.dispatchTouches();
    }

    DisplayStage stage{1280, 720};
};

TEST_F(TreeTest, TurnsAndScalesAboutThePivot) {
    auto& holder = stage.add<Container>();
    auto& quad = holder.add<Quad>(40, 20);
    quad.centrePivot();
    quad.setPosition(100, 50);
    // Passing through 0 must not lose the size that the next width is measured against.
    quad.setWidth(0);
    quad.setWidth(80);
    quad.rotation = std::numbers::pi / 2;
    holder.setScale(2);

    // (40, 10) lies 20 right of the pivot, which is 40 at double width. The quarter turn points
    // that down, so y is (50 + 40) * 2 = 180.
    EXPECT_NEAR(quad.localToStage({40, 10}).y, 180, 1e-9);
    EXPECT_NEAR(quad.stageToLocal({200, 180}).x, 40, 1e-9);
    EXPECT_NEAR(holder.width(), 40, 1e-9);
    EXPECT_NEAR(holder.height(), 160, 1e-9);
    EXPECT_EQ(stage.hitTest({200, 175}), &quad);
    EXPECT_EQ(stage.hitTest({230, 100}), &stage);
}

TEST_F(TreeTest, OwnedChildrenMoveWithTheirOwnershipAndAttachedOnesOutliveTheirParent) {
    Quad member;
    auto& holder = stage.add<Container>();
    holder.attach(member);
    const NodeWatch moved(&holder.add<Quad>());
    const NodeWatch left(&holder.add<Quad>());
    // Attaching an owned child elsewhere takes its ownership along, so it survives the removal
    // below, which destroys holder and left.
    stage.attach(*moved.get());
    holder.removeFromParent();
    EXPECT_EQ(member.parent(), nullptr);
    EXPECT_EQ(left.get(), nullptr);
    ASSERT_NE(moved.get(), nullptr);

    {
        Quad passing;
        stage.attach(passing);
        moved.get()->moveToTop();
        EXPECT_EQ(&stage.childAt(1), moved.get());
    }
    EXPECT_EQ(stage.childCount(), 1U);
}

TEST_F(TreeTest, TouchesBubbleFromTheTopmostTouchableNodeUntilStopped) {
    auto& holder = stage.add<Container>();
    auto& target = holder.add<Quad>(100, 100);
    stage.add<Quad>(100, 100).touchable = false;
    stage.add<Quad>(100, 100).visible = false;
    stage.add<Quad>(100, 100).setWidth(0);
    std::string heard;
    const Connection first = target.touched.connect([&](TouchEvent&) { heard += 't'; });
    const Connection second = holder.touched.connect([&](TouchEvent& event) {
        heard += 'h';
        if (event.find(TouchPhase::Ended)) event.stop();
    });
    const Connection third = stage.touched.connect([&](TouchEvent&) { heard += 's'; });
    // The quad of width 0 lies at x = 0 and must not catch the tap. The press gives ths; the
    // release is stopped at holder and gives th.
    tap(0, 50);
    EXPECT_EQ(heard, "thsth");
}

TEST_F(TreeTest, AFramesMovesArriveAsOneWithAllFingersInStageUnits) {
    // The stage is shown at half size with bars of (560 - 360) / 2 = 100 above and below, so
    // window (10, 110) is stage (20, 20).
    stage.setWindowSize({640, 560});
    auto& pad = stage.add<Quad>(100, 100);
    pointer(Kind::Down, 10, 110, 1);
    pointer(Kind::Down, 20, 110, 2);
    stage.dispatchTouches();

    std::vector<Touch> touches;
    const Connection listener = pad.touched.connect(
        [&](TouchEvent& event) { touches.insert(touches.end(), event.touches.begin(), event.touches.end()); });
    pointer(Kind::Move, 30, 110, 2);
    pointer(Kind::Move, 320, 115, 2);
    stage.dispatchTouches();
    // Nothing is queued by now, so this must send no further event.
    stage.dispatchTouches();
    ASSERT_EQ(touches.size(), 2U);
    EXPECT_EQ(touches[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(touches[0].position, (Point{20, 20}));
    EXPECT_EQ(touches[1].phase, TouchPhase::Moved);
    EXPECT_EQ(touches[1].movement(), (Point{600, 10}));
}

TEST_F(TreeTest, AListenerMayDestroyTheTargetAndItsAncestors) {
    auto& holder = stage.add<Container>();
    const Connection destroy = holder.add<Quad>(9, 9).touched.connect([&](TouchEvent&) { holder.removeFromParent(); });
    std::vector<Node*> targets;
    const Connection listener = stage.touched.connect([&](TouchEvent& event) { targets.push_back(event.target); });
    tap(5, 5);
    // One entry for two events: the press still reaches the stage, though without its target, and
    // the release does not.
    EXPECT_THAT(targets, ElementsAre(nullptr));
}

TEST_F(TreeTest, AButtonTriggersOnlyWhenReleasedNearby) {
    auto& button = stage.add<Button>(Texture(Bitmap{100, 50}));
    int triggers = 0;
    const Connection listener = button.triggered.connect([&] { ++triggers; });
    // A release 20 past the right edge still triggers, one 200 past does not, and neither does a
    // cancel inside the button.
    for (const auto& [end, x, expected] : {std::tuple{Kind::Up, 120, 1}, {Kind::Up, 300, 0}, {Kind::Cancel, 1, 0}}) {
        triggers = 0;
        pointer(Kind::Down, 1, 1);
        stage.dispatchTouches();
        EXPECT_TRUE(button.isDown());
        pointer(end, x, 1);
        stage.dispatchTouches();
        EXPECT_FALSE(button.isDown());
        EXPECT_EQ(triggers, expected) << x;
    }
}

}  // namespace
}  // namespace zumlet
