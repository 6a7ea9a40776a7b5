/*
 * Checks how background items become layers: how fast they move, how fills cover the screen, how a
 * layer is used again and which items each detail setting shows. Tests describe a stage with
 * scenery, hand it to open and step it frame by frame. Layers are then read from
 * stage().bg->layers, where the last item comes first, so the order of items in a test decides the
 * index it must use.
 */
#include "StageTest.h"
#include "game/core/Assets.h"

namespace zumlet {
namespace {

class BackgroundSystemTest : public StageTest {
protected:
    // Distance per frame for each unit of depth: at depth 4.5 a layer moves 0.5265 a frame, or
    // 52.65 in 100 frames.
    static constexpr double STEP = 0.13 * 0.9;

    /// A full-screen picture of the first hive serves as every tile.
    static Json scenery(std::string_view fill, double depth, Json more = Json::object()) {
        Json prop{{"asset", "caveBG1"}, {"sT", fill}, {"d", depth}, {"isAD", 1}};
        // Keys in more replace the defaults, so a test can exchange the asset as well as add
        // fields.
        prop.update(more);
        return item("background", prop);
    }

    double tileWidth() { return game().assets->getTexture("caveBG1").width(); }

    /// The layers are released from the last item to the first.
    BackgroundLayer& layer(std::size_t fromLast) { return *stage().bg->layers.at(fromLast); }
};

TEST_F(BackgroundSystemTest, LayersMoveByDepthAndThoseNearTheGameMoveWithIt) {
    open(HIVE, {scenery("I", 18), scenery("I", 16), scenery("I", 4.5), scenery("I", 0, {{"x", 52}, {"a", 89}})});
    step(100);
    EXPECT_EQ(std::pair(layer(0).x, layer(0).childAt(0).alpha), std::pair(0.0, 0.89));
    // Depths 16 and 18 both move as if they were 17, yet keep their own group. A start at x 0 lies
    // at -52, which is why the item with x 52 stands at 0.
    const double depths[] = {0, 4.5, 17, 17};
    for (std::size_t i = 1; i < 4; ++i) EXPECT_NEAR(layer(i).x, -52 - 100 * STEP * depths[i], 1e-6);
    EXPECT_EQ(std::pair(layer(2).group(), layer(3).group()), std::pair(16.0, 18.0));
}

TEST_F(BackgroundSystemTest, AnEndlessFillNeverOpensAHoleAndASingleItemIsDropped) {
    open(HIVE, {scenery("I", 30), scenery("FH", 30)});
    for (int frame = 0; frame < 3000; ++frame) {
        step();
        const Rect covered = layer(0).bounds();
        ASSERT_TRUE(covered.left() <= 0 && covered.right() >= GameVars::SCREEN_X) << "frame " << frame;
    }
    EXPECT_EQ(stage().bg->layers.size(), 1U);
}

// Records the look of a picture on a new layer, then has the same picture take over a layer that
// was mirrored, faded, turned and blended. Each property that a layer can carry over belongs in
// look, or a leftover would pass unnoticed.
TEST_F(BackgroundSystemTest, APictureThatHasLeftShowsTheNextOneAsANewLayerWould) {
    constexpr int NEXT_Y = 40;
    const Json next = scenery("I", 6, {{"asset", "gui_pause"}, {"x", 2500}, {"y", NEXT_Y}, {"rot", 10}});
    const auto enter = [this] {
        const auto& layers = stage().bg->layers;
        // The y of 40 marks the awaited picture, as the other one does not have it.
        for (int frame = 0; frame < 2000 && (layers.empty() || layers.back()->originalY() != NEXT_Y); ++frame) step();
        return layers.back().get();
    };
    const auto look = [](const BackgroundLayer& shown) {
        const auto& picture = static_cast<const Image&>(static_cast<const Container&>(shown.childAt(0)).childAt(0));
        return std::tuple(shown.position(), shown.scaleX, shown.scaleY, shown.rotation, shown.blendMode, shown.group(),
                          shown.childAt(0).alpha, picture.texture.width(), shown.bounds(), shown.parallaxDepth());
    };
    open(HIVE, {next});
    const auto freshLook = look(*enter());

    const Json gone = scenery(
        "I", 40, {{"asset", "gui_pause"}, {"sX", -2}, {"sY", 0.5}, {"a", 30}, {"rot", 45}, {"blendMode", "add"}});
    open(HIVE, {next, gone});
    step();
    // The address is kept to show that the same object is used again and not a new one made.
    const BackgroundLayer* const leaving = stage().bg->layers.at(0).get();
    const BackgroundLayer* const reused = enter();
    EXPECT_EQ(reused, leaving);
    EXPECT_EQ(stage().bg->layers.size(), 1U);
    EXPECT_EQ(look(*reused), freshLook);
}

TEST_F(BackgroundSystemTest, AnAreaEndsWithASqueezedTile) {
    open(HIVE, {scenery("FHA", 1, {{"w", 3000}})});
    // Neighbouring tiles overlap by 2. With a tile 802 wide the step would be 800: three whole
    // tiles, then a last one scaled by the fraction of 3008 / 800, which is 0.76. The width would
    // be 2400 + 0.76 x 802 = 3009.52.
    const double tileStep = tileWidth() - 2;
    const double whole = std::floor(3000 / tileStep);
    const double lastScale = std::fmod((3000 + 2 * (whole + 1)) / tileStep, 1);
    EXPECT_NEAR(layer(0).width(), whole * tileStep + lastScale * tileWidth(), 1e-6);
}

TEST_F(BackgroundSystemTest, VerticalFillsCoverTheScreenInBothDirections) {
    // The two stages scroll in opposite vertical directions, so a gap could open at either edge.
    for (const int level : {OAK, DIVE}) {
        open(level, {scenery("FV", 20, {{"asset", "gui_pause"}})});
        for (int frame = 0; frame < 300; ++frame) {
            step();
            const Rect covered = layer(0).bounds();
            ASSERT_TRUE(covered.top() <= 0 && covered.bottom() >= GameVars::SCREEN_Y) << level << ", frame " << frame;
        }
    }
}

// Depth serves as the name of each item. Items with isAD appear at both settings, isHD only at
// high and isLD only at low detail; low detail also drops blended and water items despite their
// isAD.
TEST_F(BackgroundSystemTest, LowDetailLeavesOutBlendsWaterAndHighDetailItems) {
    const std::vector<Json> items{
        scenery("I", 1), scenery("I", 2, {{"blendMode", "add"}}), scenery("I", 3, {{"isAD", 0}, {"isHD", 1}}),
        scenery("I", 4, {{"isAD", 0}, {"isLD", 1}}), scenery("I", 5, {{"blendMode", "WATER"}})};
    const auto shownDepths = [this] {
        std::vector<double> depths;
        for (const auto& shown : stage().bg->layers) depths.push_back(shown->group());
        return depths;
    };
    open(HIVE, items, false);
    EXPECT_THAT(shownDepths(), testing::ElementsAre(4, 1));
    open(HIVE, items, true);
    EXPECT_THAT(shownDepths(), testing::ElementsAre(5, 3, 2, 1));

    const Node& water = layer(0).childAt(0);
    wait(1);
    // The water's map moves by 50 a second. Ending the stage takes the filter off while the layer
    // itself stays.
    EXPECT_NEAR(water.filter<DisplacementMapFilter>()->mapPoint.y, 50, 1);
    stage().endStage();
    step();
    EXPECT_FALSE(water.hasFilter());
}

TEST_F(BackgroundSystemTest, TheHomeHiveShiftsWithTheBee) {
    open(2, {scenery("I", 10, {{"asset", "gui_pause"}, {"x", 300}})});
    wait(3);
    press(SHOOT);
    step(2);
    // The shift grows with depth: 10 x 0.02 x 640 = 128, which puts the layer at 172.
    EXPECT_DOUBLE_EQ(layer(0).x, 300 - 10 * 0.02 * 640);
}

}  // namespace
}  // namespace zumlet
