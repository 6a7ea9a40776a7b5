/*
 * Feeds quads to a draw list and reads back which it kept, how it grouped them into batches and
 * which batches count as opaque. Each test starts with a fresh frame over the whole screen. Quads
 * are numbered in the order they were added, and a batch chains its own through next, so drawing
 * order can be checked without a renderer.
 */
#include "engine/gfx/DrawList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace zumlet {
namespace {

constexpr Rect SCREEN{0, 0, 1280, 720};

DrawState at(double x, double y) {
    return {.transform = {.tx = x, .ty = y}};
}

struct DrawListTest : testing::Test {
    DrawListTest() { list.begin(SCREEN, 1); }

    DrawList list;
    Texture first{Bitmap{40, 40}};
    Texture second{Bitmap{40, 40}};
};

TEST_F(DrawListTest, LeavesOutWhatCannotBeSeen) {
    second.dispose();
    // The first two pictures only touch the screen's edges, at x = 0 and at y = 720, which does
    // not count as being seen. The one at (-39, 719) further down overlaps by a single pixel and
    // is kept.
    list.addTexture(first, at(-40, 0));
    list.addTexture(first, at(0, 720));
    list.addTexture(first, at(NAN, 0));
    list.addTexture(first, {.alpha = 0});
    list.addTexture(second, {});
    list.addTexture({}, {});
    EXPECT_EQ(list.quads().size(), 0U);

    list.addTexture(first, at(-39, 719));
    EXPECT_EQ(list.quads().size(), 1U);
}

TEST_F(DrawListTest, GathersInterleavedActorsIntoFewBatchesAndKeepsOverlapsInOrder) {
    // The fixed seed gives the same layout on each run. The boxes all lie within the screen, so
    // none is left out and a quad's number is also its index in boxes.
    std::minstd_rand random(3);
    std::vector<Rect> boxes;
    for (int i = 0; i < 360; ++i) {
        boxes.push_back({static_cast<double>(random() % 1240), static_cast<double>(random() % 680), 40, 40});
        DrawState state = at(boxes.back().x, boxes.back().y);
        if (i % 60 == 0) state.blendMode = BlendMode::Erase;
        list.addTexture(i % 6 == 0 ? first : second, state);
    }
    EXPECT_LE(list.batchCount(), 20);  // Leaves a third of the 30 calls of a frame to the scenery.

    std::vector<int> drawn;
    for (const auto& batch : list.batches()) {
        for (int quad = batch.firstQuad; quad >= 0; quad = list.quads()[quad].next) drawn.push_back(quad);
    }
    ASSERT_EQ(drawn.size(), boxes.size());
    for (std::size_t later = 0; later < drawn.size(); ++later) {
        for (std::size_t earlier = 0; earlier < later; ++earlier) {
            if (!boxes[drawn[earlier]].intersects(boxes[drawn[later]])) continue;
            // Boxes that lie apart may change places to save batches, but of two that overlap the
            // one added first must be drawn first.
            ASSERT_LT(drawn[earlier], drawn[later]);
        }
    }
}

TEST_F(DrawListTest, OnlyAnOpaqueQuadOverTheWholeScreenHidesWhatCameBefore) {
    const Filter filter = BlurFilter();
    list.beginLayer(filter);
    list.addTexture(first, {});
    list.endLayer(1, BlendMode::Normal);
    // Three near misses that must hide nothing: slightly see-through, one pixel too narrow, and a
    // picture of full size that is not marked opaque.
    list.addRectangle(SCREEN, {.alpha = 0.95}, 0);
    list.addRectangle({0, 0, 1279, 720}, {}, 0);
    list.addTexture(Texture(Bitmap{1280, 720}), {});
    EXPECT_EQ(list.batchCount(), 5);

    list.addRectangle(SCREEN, {}, 0);
    EXPECT_EQ(list.batchCount(), 1);
    EXPECT_FALSE(list.isShown(1));
    EXPECT_TRUE(list.batches().back().material.opaque);
}

TEST_F(DrawListTest, ASmallOpaqueQuadCountsAsOpaqueOnlyInAFilteredLayer) {
    const auto lastIsOpaque = [&] {
        const int last = static_cast<int>(list.quads().size()) - 1;
        for (const auto& batch : list.batches()) {
            if (batch.lastQuad == last) return batch.material.opaque;
        }
        // Without this failure the false returned next would satisfy the EXPECT_FALSE checks
        // unnoticed.
        ADD_FAILURE() << "No batch holds the last quad";
        return false;
    };
    const Rect small{1240, 0, 40, 720};  // Such as a tile of water that the screen's edge cuts narrow.
    list.addRectangle(small, {}, 0);
    EXPECT_FALSE(lastIsOpaque());

    const Filter filter = BlurFilter();
    list.beginLayer(filter);
    list.addRectangle(small, {}, 0);
    EXPECT_TRUE(lastIsOpaque());
    list.addRectangle(small, {.alpha = 0.95}, 0);
    EXPECT_FALSE(lastIsOpaque());
    list.addTexture(first, {});  // Not opaque: a transparent picture.
    EXPECT_FALSE(lastIsOpaque());
    list.endLayer(1, BlendMode::Normal);
}

}  // namespace
}  // namespace zumlet
