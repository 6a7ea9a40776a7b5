/*
 * Checks the text layers laid over the instruction pictures and the high score banner, both as
 * built and as drawn. The fixture tests create the layers directly from `Instructions` and look at
 * their text, tilt and animation. The picture tests boot a separate game for each screen and
 * language, open each picture through `Main`, and convert what was drawn back into the picture's
 * own pixels. One table of places in those pixels thus serves every screen size.
 */
#include "game/core/Instructions.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <span>

#include "engine/display/Container.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "game/core/BareGame.h"
#include "game/data/Language.h"
#include "game/util/CustomVector.h"

namespace zumlet {
namespace {

struct InstructionsTest : testing::Test, BareGame {
    InstructionsTest() { boot(); }

    // Collects the rotations of the direct `TextField` children, in child order, and passes over
    // other nodes. The reference cast throws `std::bad_cast` if `texts` is not a `Container`,
    // which fails the calling test.
    static std::vector<double> tilts(const Node& texts) {
        const auto& captions = dynamic_cast<const Container&>(texts);
        std::vector<double> found;
        for (std::size_t i = 0; i < captions.childCount(); ++i) {
            if (dynamic_cast<const TextField*>(&captions.childAt(i))) found.push_back(captions.childAt(i).rotation);
        }
        return found;
    }
};

TEST_F(InstructionsTest, TheHighScoreBannerShowsTheScoreWithDotsAndDropsIntoPlace) {
    const struct {
        int score;
        const char* shown;
    } CASES[] = {{999, "999"}, {1234567, "1.234.567"}};
    for (const auto& [score, shown] : CASES) {
        game().gameVars.score = score;
        // The banner is owned here and has to live through the `wait` below, because the drop is
        // animated on this node.
        const std::unique_ptr<Node> banner = Instructions::createNewHighScoreTexts();
        const auto& text = dynamic_cast<const TextField&>(dynamic_cast<Container&>(*banner).childAt(0));
        EXPECT_EQ(text.text(), game()._languageTexts->NEW_HI_SCORE + "\n" + shown);
        EXPECT_EQ(banner->scaleY, 4);
        // The starting tilt is drawn from a range, so only its limits can be checked: -20 degrees
        // may occur, 6 may not.
        EXPECT_GE(banner->rotation, CustomVector::degreesToRadians(-20));
        EXPECT_LT(banner->rotation, CustomVector::degreesToRadians(6));

        wait(4.5);
        // The resting height is 45% of the scaled design height: 720 * 0.45 = 324 where the ratio
        // is 1.
        EXPECT_NEAR(banner->y, 720 * GameVars::REDUCTION_RATIO * 0.45, 1e-6);
        EXPECT_NEAR(banner->rotation, 0, 1e-9);
        EXPECT_NEAR(banner->scaleY, 1, 1e-9);
        EXPECT_EQ(banner->alpha, 1);
    }
}

TEST_F(InstructionsTest, ThePollenCaptionsTiltAfreshEachTimeWithinTheirRange) {
    const std::vector<double> first = tilts(*Instructions::createHowToCollectPollenTexts());
    ASSERT_EQ(first.size(), 5);
    bool changed = false;
    // One showing that differs from the first is enough, so a chance repeat does not fail the
    // test, while all twenty have to stay within the range.
    for (int showing = 0; showing < 20; ++showing) {
        const std::vector<double> again = tilts(*Instructions::createHowToCollectPollenTexts());
        changed = changed || again != first;
        for (const double tilt : again) {
            EXPECT_GE(tilt, CustomVector::degreesToRadians(-2.5));
            EXPECT_LT(tilt, CustomVector::degreesToRadians(1));
        }
    }
    EXPECT_TRUE(changed);
}

/// Where each picture leaves room for its texts, in its own pixels of 1280x720, as the drawings lie; the texts in the
/// order that they are built.
struct PicturePlaces {
    // Called on the booted game as `(game.*show)()`, which lets one loop open every picture.
    void (Main::*show)();
    std::vector<Rect> places;
    std::vector<Point> keys;  ///< The middles of the key pictures, where the picture draws what they stand for.
};

// The band runs from 455 down to the bottom edge, 455 + 265 = 720, across the full width.
constexpr Rect MOVE_LINES{0, 455, 1280, 265};

// The position in `places` decides which text is checked against which rectangle, so a change in
// the order of building has to be repeated here. `MOVE_LINES` stands twice because both lines of
// the first picture share one band.
const PicturePlaces PICTURES[] = {
    // Under the title, the phone; under that, two lines.
    {&Main::showInstructionsMove, {{0, 0, 1280, 120}, MOVE_LINES, MOVE_LINES}, {}},
    // Left and right of the two panels, between them and the power bar, and left of the watch.
    {&Main::showInstructionsVertical,
     {{0, 0, 1280, 120}, {0, 120, 326, 275}, {974, 120, 306, 275}, {0, 395, 1280, 80}, {0, 475, 738, 245}},
     {{926, 342}, {1110, 650}}},
};

// The sizes differ in shape as well as scale: 1280x720 is 16:9, 1024x768 is the taller 4:3, and
// 854x400 is wider than the picture.
constexpr PixelSize SCREENS[] = {{1280, 720}, {1024, 768}, {800, 480}, {1024, 600}, {960, 640}, {854, 400}};

/// In the picture's own pixels.
Rect onPicture(const Node& node, Rect local, const Image& picture) {
    // Both rectangles are taken to stage coordinates first, since the node and the picture hang
    // under different parents. Subtracting the picture's corner and scaling by design size over
    // drawn size then gives picture pixels. With a design width of 1280 and a picture drawn 640
    // wide from x = 100, a node at stage x = 150 lands at (150 - 100) * 2 = 100.
    const Rect shown = picture.stageTransform().apply(picture.localBounds());
    const Rect stage = node.stageTransform().apply(local);
    const double sx = GameVars::ORIGINAL_X / shown.width, sy = GameVars::ORIGINAL_Y / shown.height;
    return {(stage.x - shown.x) * sx, (stage.y - shown.y) * sy, stage.width * sx, stage.height * sy};
}

// Tolerance in picture pixels, used for the edges of a place, for overlap with other places and
// for the middles of the keys.
constexpr double SLACK = 2;

// Each edge may stick out by `SLACK`: in a place that begins at x = 0, a text at -2 passes and one
// at -3 does not.
bool inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - SLACK && inner.y >= outer.y - SLACK && inner.right() <= outer.right() + SLACK &&
           inner.bottom() <= outer.bottom() + SLACK;
}

TEST(InstructionsPictures, TheirTextsStandInThePlacesThatThePicturesLeaveForThemOnEveryScreen) {
    for (const PixelSize screen : SCREENS) {
        for (const char* language : {"en", "es"}) {
            // Screen and language are handed over when the harness is built, so each pair needs a
            // harness of its own.
            BareGame harness({.capabilities = {.screen = screen, .language = language}});
            harness.boot();
            for (const PicturePlaces& picture : PICTURES) {
                SCOPED_TRACE(fmt::format("{}x{}, {}, picture {}", screen.width, screen.height, language,
                                         &picture == PICTURES ? "how to move" : "what to do"));
                (harness.game().*picture.show)();
                harness.wait(1.5);
                const FullScreenPicture& holder = harness.game().GUI->_fsHolder;
                // The picture has to be child 0 and its texts child 1; the casts below rely on
                // that order, so a different count stops the test here.
                ASSERT_EQ(holder.childCount(), 2);
                const auto& shown = dynamic_cast<const Image&>(holder.childAt(0));
                const auto& texts = dynamic_cast<const Container&>(holder.childAt(1));
                const Rect picked = shown.stageTransform().apply(shown.localBounds());
                // 16 / 9 is about 1.778; a picture stretched to fill a 4:3 screen would give 1.333
                // and fail.
                EXPECT_NEAR(picked.width / picked.height, 16.0 / 9, 0.01) << "drawn as it was painted";

                // Two separate counters, because texts and key pictures may alternate among the
                // children while each kind has its own table.
                std::size_t caption = 0, key = 0;
                for (std::size_t i = 0; i < texts.childCount(); ++i) {
                    const Node& node = texts.childAt(i);
                    if (const auto* text = dynamic_cast<const TextField*>(&node)) {
                        // Guards the indexing below: a text more than the table has ends the test
                        // before it reads past the vector.
                        ASSERT_LT(caption, picture.places.size());
                        const Rect bounds = onPicture(*text, text->textBounds(), shown);
                        EXPECT_TRUE(inside(bounds, picture.places[caption]))
                            << "\"" << text->text() << "\" at " << bounds.x << ", " << bounds.y << ", " << bounds.width
                            << " x " << bounds.height;
                        for (std::size_t other = 0; other < picture.places.size(); ++other) {
                            // Compared by value and not by index, since two texts may share one
                            // place. By index, each of the two lines in `MOVE_LINES` would be
                            // reported as standing in the other's place.
                            if (picture.places[other] == picture.places[caption]) continue;
                            const Rect& place = picture.places[other];
                            // `across` and `down` are the extents of the overlap, negative where
                            // there is a gap. Rectangles meet only if both are positive, so the
                            // smaller one decides: 50 across and -10 down are apart and pass, 50
                            // across and 3 down overlap by more than `SLACK` and fail.
                            const double across = std::min(bounds.right(), place.right()) - std::max(bounds.x, place.x);
                            const double down = std::min(bounds.bottom(), place.bottom()) - std::max(bounds.y, place.y);
                            EXPECT_LE(std::min(across, down), SLACK)
                                << "\"" << text->text() << "\" in the place of text " << other;
                        }
                        ++caption;
                    } else {
                        ASSERT_LT(key, picture.keys.size());
                        const Point middle = onPicture(node, node.localBounds(), shown).centre();
                        EXPECT_NEAR(middle.x, picture.keys[key].x, SLACK);
                        EXPECT_NEAR(middle.y, picture.keys[key].y, SLACK);
                        ++key;
                    }
                }
                // The guards in the loop catch surplus nodes; these two counts catch missing ones,
                // which would otherwise go unnoticed.
                EXPECT_EQ(caption, picture.places.size());
                EXPECT_EQ(key, picture.keys.size());
                // The holder is emptied before the next picture opens, so that the count of two
                // children holds again.
                harness.game().GUI->_fsHolder.destroyFSHolder();
                harness.wait(1);
            }
        }
    }
}

TEST(InstructionsPictures, CloseAtATouchAnywhereOnTheScreenAlsoBelowThePlayArea) {
    // At 1024x768 a 16:9 picture is only 576 high, so a tap two pixels above the bottom edge lands
    // well below it. At 1280x720 there is no such strip.
    for (const PixelSize screen : {PixelSize{1280, 720}, PixelSize{1024, 768}}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
        BareGame harness({.capabilities = {.screen = screen, .touchScreen = true}});
        harness.boot();
        harness.game().showInstructionsMove();
        harness.wait(2.5);
        const FullScreenPicture& holder = harness.game().GUI->_fsHolder;
        // Without this, a picture that never opened would pass the final check for an empty name.
        ASSERT_FALSE(holder.shownPicture().empty());
        harness.tap({GameVars::SCREEN_X / 2.0, GameVars::SCREEN_Y - 2.0});
        harness.wait(0.1);
        EXPECT_TRUE(holder.shownPicture().empty());
    }
}

}  // namespace
}  // namespace zumlet
