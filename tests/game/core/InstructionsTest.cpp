#include "game/core/Instructions.h"

#include <gtest/gtest.h>

#include "engine/display/Container.h"
#include "engine/display/TextField.h"
#include "game/core/BareGame.h"
#include "game/data/Language.h"
#include "game/util/CustomVector.h"

namespace zumlet {
namespace {

struct InstructionsTest : testing::Test, BareGame {
    InstructionsTest() { boot(); }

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
        const std::unique_ptr<Node> banner = Instructions::createNewHighScoreTexts();
        const auto& text = dynamic_cast<const TextField&>(dynamic_cast<Container&>(*banner).childAt(0));
        EXPECT_EQ(text.text(), game()._languageTexts->NEW_HI_SCORE + "\n" + shown);
        EXPECT_EQ(banner->scaleY, 4);
        EXPECT_GE(banner->rotation, CustomVector::degreesToRadians(-20));
        EXPECT_LT(banner->rotation, CustomVector::degreesToRadians(6));

        wait(4.5);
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

}  // namespace
}  // namespace zumlet
