/*
 * Boots MainMobile on a host with a phone's capabilities and checks what it stores, which atlas
 * files it picks, how it behaves without focus and which keys it consumes.
 */
#include "game/variants/MainMobile.h"

#include <gmock/gmock.h>

#include "game/core/Assets.h"
#include "game/core/BareGame.h"
#include "game/core/MusicPlayer.h"

namespace zumlet {
namespace {

struct MobileShell : testing::Test, BareGame {
    MobileShell() : BareGame({.capabilities = TestHost::phone()}) { boot<MainMobile>(); }
};

TEST_F(MobileShell, KeepsItsSettingsEncryptedAndAppliesTheDetailAtTheNextStart) {
    EXPECT_TRUE(host.savedRecords.items.empty());
    EXPECT_THAT(host.encryptedRecords.items, testing::ElementsAre(testing::Key(GameVars::SAVED_SETTINGS_ID)));
    EXPECT_NEAR(GameVars::touchPadSensitivity, 3.4420, 1e-4);
    EXPECT_EQ(game().runtime.frameRate(), 30);

    GameVars::allowHD = false;
    game().saveConfig();
    // The rate is read from a second boot because saved detail counts only from the next start: 30
    // at first, 24 once allowHD is stored as false.
    EXPECT_EQ(boot<MainMobile>().runtime.frameRate(), 24);
}

TEST_F(MobileShell, CompressesOnlyAtlasesWithoutPremultipliedAlpha) {
    EXPECT_EQ(Assets::filterAssetPaths("backgroundSet3"),
              (Assets::Paths{"images/backgroundSet3.atf", "images/backgroundSet3.xml"}));
    EXPECT_EQ(Assets::filterAssetPaths("backgroundSet1").front(), "images/backgroundSet1.png");
    EXPECT_NE(game().assets->assetsManager.getTextureAtlas("enemySheet"), nullptr);
}

TEST_F(MobileShell, SleepsInTheBackgroundAndStillEndsAGameOver) {
    // The pass at volume 0 shows that a game over still ends when its sound can't be heard.
    for (const double volume : {0.25, 0.0}) {
        game().musicPlayer->setVolumen(volume);
        ASSERT_TRUE(enterStage(3));
        game().gameOver();
        wait(1);
        host.loseFocus();
        wait(20);
        EXPECT_FALSE(host.keptAwake || game().sound.isPlaying("gameOver"));
        // The long wait without focus must not finish the game over; the title screen may come
        // only after focus returns.
        EXPECT_TRUE(game().isInStage());
        host.gainFocus();
        EXPECT_TRUE(runToTitleScreen());
        EXPECT_TRUE(host.keptAwake);
    }
}

TEST_F(MobileShell, TheBackKeyNeverLeaves) {
    press(key::DEVICE_BACK);
    // An ordinary key serves as the control: consuming every key would fail the check below.
    press('Z');
    EXPECT_THAT(host.consumedKeys,
                testing::AllOf(testing::Contains(key::DEVICE_BACK), testing::Not(testing::Contains('Z'))));
}

}  // namespace
}  // namespace zumlet
