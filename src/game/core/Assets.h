#pragma once

#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetManager.h"
#include "engine/runtime/Signal.h"
#include "game/core/AssetTable.h"
#include "game/data/PathTable.h"

namespace zumlet {

class BitmapFont;
class Engine;

/// Loads and keeps the pictures, atlases, level files and paths, stage by stage, by the names of `AssetTable`. Nothing
/// is asked for twice while it is remembered. Paths are relative to the assets folder.
class Assets : public AssetTable {
public:
    /// The decorated and the plain font, as text fields know them.
    static constexpr const char* FONT_NAME = "decorated";
    static constexpr const char* FONT_SIMPLE_NAME = "plain";

    explicit Assets(Engine& engine);

    AssetManager assetsManager;

    /// False from the start of any load until every running load has ended.
    bool loaded = false;

    /// At the end of each load.
    Signal<> assetsLoaded;

    /// Calls once, at the next end of a load that leaves no other running.
    Connection whenLoaded(std::function<void()> listener);

    static void initSounds(Engine& engine);
    void initFonts() const;
    std::shared_ptr<const BitmapFont> getFont(bool simpleTexture = false) const;

    /// Loads the first two level files.
    void initLevelsBlock();

    /// All the files of a stage, with its level file (the ending has none), for `loadAssets`. With `disposePrevStage`,
    /// first frees those of `prevStage` that it does not share.
    Paths loadAssetsStage(int stageN, bool disposePrevStage = false, int prevStage = 1, bool loadAds = false);

    /// False if there was nothing new to load; no event follows then.
    bool loadAssets(const Paths& assetsToLoad);
    bool loadAsset(std::string_view assetToLoad) { return loadAssets(filterAssetPaths(assetToLoad)); }

    /// A full-screen picture, by its bare name. The event follows in every case.
    void prepareImageFromExternal(std::string_view name);
    void loadPreparedImagesFromExternal() { startLoad(); }

    /// Also finds the first frame of an animation by its prefix. What is missing is logged and gives an empty texture.
    Texture getTexture(std::string_view name) const;
    std::vector<Texture> getTextures(std::string_view prefix) const;

    /// The first atlas with a texture of that prefix. If none has one, that is logged and gives the last atlas, if any.
    const TextureAtlas* getAtlasFromTextureName(std::string_view prefixName) const;

    /// Null unless that level file is loaded.
    const nlohmann::json* loadBGData(int stageN) const;

    PathTable initPaths();
    bool pathInitalized = false;

    /// By path or by bare name.
    void disposeAsset(std::string_view assetID);
    void removeTexture(std::string_view textureID);
    void disposeUnusedLevelAssets(std::span<const int> levels);

private:
    std::shared_ptr<const BitmapFont> buildFont(std::string_view file) const;
    void startLoad();
    void getLoadProgress(double progress);

    std::set<std::string, std::less<>> assetsInMemory;
};

}  // namespace zumlet
