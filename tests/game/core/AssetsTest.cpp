/*
 * Checks which assets a change of stage frees or keeps, and how textures and atlases are looked up
 * by the start of a name. loadAssetsStage() yields the list for a stage and, given the stage being
 * left, frees what the two don't share; loadAssets() then loads the list, and the tests wait until
 * Assets reports it as loaded.
 */
#include <gmock/gmock.h>

#include "game/core/Assets.h"
#include "game/core/BareGame.h"

namespace zumlet {
namespace {

using testing::Contains;

struct AssetLoading : testing::Test, BareGame {
    AssetLoading() { boot(); }

    Assets& assets() const { return *game().assets; }

    void loadStage(int stage) {
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        assets().loadAssets(assets().loadAssetsStage(stage));
        ASSERT_TRUE(runUntil([this] { return assets().loaded; }));
    }

    bool held(std::string_view name) const {
        // A name can stand for an atlas or for a single texture, and either one counts.
        return assets().assetsManager.getTextureAtlas(name) || assets().assetsManager.getTexture(name);
    }
};

TEST_F(AssetLoading, MovingOnFreesOnlyWhatTheNextStageDoesNotShare) {
    struct Move {
        int from, to;
        std::vector<std::string_view> freed, kept;
    };
    const Move moves[] = {
        {1, 2, {"bosses_escape"}, {"backgroundSet1", "smoke"}},
        {13, 14, {"backgroundSet5", "caveBG1", "caveBG2"}, {"backgroundSet2", "boss51", "smoke"}},
        {5, 1, {}, {"backgroundSet2"}},  // only a move beyond stage 1 frees anything
    };
    for (const auto& [from, to, freed, kept] : moves) {
        SCOPED_TRACE(from);
        // A fresh start for each move, so that nothing loaded in the round before can pass for
        // kept.
        boot();
        loadStage(from);
        // The list is not passed on to loadAssets(), so what is found afterwards was kept and not
        // loaded anew.
        assets().loadAssetsStage(to, true, from);
        for (const std::string_view name : freed) {
            EXPECT_FALSE(held(name)) << name;
            // loadAsset() returns true when it has something to load. Freeing must therefore also
            // forget the name, or the asset could never come back.
            EXPECT_TRUE(assets().loadAsset(name)) << name << " is still taken for loaded";
        }
        for (const std::string_view name : kept) {
            EXPECT_TRUE(held(name)) << name;
            EXPECT_FALSE(assets().loadAsset(name)) << name << " would be loaded twice";
        }
    }
}

TEST_F(AssetLoading, AnAnimationIsFoundByItsPrefixAndWhatIsMissingIsLogged) {
    host.putAsset("assets/images/pellix_attack.png", *host.readAsset("assets/images/loading.png"));
    host.putAsset("assets/images/pellix_attack.xml", R"(<TextureAtlas imagePath="pellix_attack.png">
        <SubTexture name="wing0000" x="0" y="0" width="2" height="2"/>
        <SubTexture name="sting instance 10000" x="2" y="0" width="2" height="2"/></TextureAtlas>)");
    ASSERT_TRUE(assets().loadAsset(Assets::ATLAS_PELLIX_ATTACK));
    ASSERT_TRUE(runUntil([this] { return assets().loaded; }));

    errors.clear();
    const AssetManager& manager = assets().assetsManager;
    EXPECT_EQ(assets().getTexture("wing"), manager.getTexture("wing0000"));
    EXPECT_EQ(assets().getTexture("sting"), manager.getTexture("sting instance 10000"));
    EXPECT_TRUE(errors.empty());
    EXPECT_FALSE(assets().getTexture("moth"));
    EXPECT_THAT(errors, Contains("ERROR: Texture moth NOT FOUND... ERROR"));

    EXPECT_EQ(assets().getAtlasFromTextureName("win"), manager.getTextureAtlas(Assets::ATLAS_PELLIX_ATTACK));
    // A name that fits nothing still gets an atlas, the last one in the map, along with the logged
    // error.
    EXPECT_EQ(assets().getAtlasFromTextureName("moth"), &manager.atlases().rbegin()->second);
    EXPECT_THAT(errors, Contains("ERROR: Atlas for moth NOT FOUND..."));
}

}  // namespace
}  // namespace zumlet
