/*
 * Decides which files are loaded, kept or dropped, and leaves the reading to assetsManager. The
 * set assetsInMemory is the shared record: loadAssets enqueues just the paths that are new to it,
 * and disposeAsset takes them out so that they can be loaded again. loadAssetsStage loads nothing
 * itself; its list still has to go through loadAssets. Progress comes back through
 * getLoadProgress, which updates loaded and then signals the listeners of whenLoaded.
 */
#include "game/core/Assets.h"

#include <nlohmann/json.hpp>

#include "engine/display/BitmapFont.h"
#include "engine/gfx/Renderer.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Engine.h"
#include "game/core/BuiltIn.h"
#include "game/data/GameVars.h"
#include "game/util/Arrays.h"

namespace zumlet {
namespace {

const std::string ASSETS_PATH = "assets/";

std::string levelFile(int stage) {
    return fmt::format("data/level{}.json", stage);
}

}  // namespace

Assets::Assets(Engine& engine)
    : assetsManager(engine.host(), 1 / GameVars::REDUCTION_RATIO,
                    engine.renderer() && engine.renderer()->supportsAstc(),
                    engine.renderer() ? engine.renderer()->pixelOrder() : PixelFormat::Rgba) {}

// The listener runs once at most: it is emptied before the call, so a signal during it cannot run
// it again. If an earlier listener has started another load, loaded is false and this one waits
// for the next signal. It is not called at once when loading is already over.
Connection Assets::whenLoaded(std::function<void()> listener) {
    return assetsLoaded.connect([this, call = std::move(listener)]() mutable {
        if (loaded && call) std::exchange(call, nullptr)();
    });
}

void Assets::initSounds(Engine& engine) {
    for (const std::string_view id : getSoundEffects()) {
        engine.sound.add(id, fmt::format("{}audio/{}.mp3", ASSETS_PATH, id));
    }
    engine.sound.preloadAll();
}

void Assets::initFonts() const {
    for (const std::string_view file : {"font_plain", "font_decorated", "font_verdana", "font_mini"}) {
        if (auto font = buildFont(file)) registerFont(std::move(font));
    }
}

std::shared_ptr<const BitmapFont> Assets::buildFont(std::string_view file) const {
    const auto descriptor = builtInFile(fmt::format("{}.xml", file));
    return BitmapFont::parse(assetsManager.builtInTexture(builtInFile(fmt::format("{}.png", file))),
                             {reinterpret_cast<const char*>(descriptor.data()), descriptor.size()});
}

std::shared_ptr<const BitmapFont> Assets::getFont(bool simpleTexture) const {
    return findFont(simpleTexture ? FONT_SIMPLE_NAME : FONT_NAME);
}

void Assets::initLevelsBlock() {
    loadAssets({levelFile(0), levelFile(1)});
}

Assets::Paths Assets::loadAssetsStage(int stageN, bool disposePrevStage, int prevStage, bool loadAds) {
    Paths files = getLevelAssets(loadAds ? std::vector{stageN, LEVEL_ADS} : std::vector{stageN});
    // The ending is not played from a level file: it draws its own pictures, over the scenery of stage 10 or of none.
    if (stageN >= 0 && stageN != LEVEL_GAME_END) files.push_back(levelFile(stageN));
    if (disposePrevStage && stageN > 1) {
        // From stage 2 to 3, "backgroundSet1" and "smoke" are in both lists and stay, while "tb1"
        // goes.
        for (const std::string& file : getLevelAssets({&prevStage, 1})) {
            if (!Arrays::findValueIn(file, files)) disposeAsset(file);
        }
        // The level file's path stays in assetsInMemory, so going back to that stage does not
        // enqueue it again.
        assetsManager.shelveObject(AssetManager::baseName(levelFile(prevStage)));
    }
    return files;
}

bool Assets::loadAssets(const Paths& assetsToLoad) {
    bool anyNew = false;
    for (const std::string& path : assetsToLoad) {
        // Recorded when enqueued, not when loaded, so a second request during the load adds
        // nothing.
        if (!assetsInMemory.insert(path).second) continue;
        assetsManager.enqueue(ASSETS_PATH + path);
        anyNew = true;
    }
    if (anyNew) startLoad();
    loaded = !assetsManager.isLoading();
    // False means that this call started no load, so no signal will come on its account.
    return anyNew;
}

void Assets::prepareImageFromExternal(std::string_view name) {
    // Recorded under the bare name, not a path, and only queued: this starts no load itself.
    if (assetsInMemory.emplace(name).second) assetsManager.enqueue(fmt::format("{}images/{}.jpg", ASSETS_PATH, name));
}

void Assets::startLoad() {
    loaded = false;
    assetsManager.loadQueue([this](double progress) { getLoadProgress(progress); });
}

void Assets::getLoadProgress(double progress) {
    // Set before the signal, because the listeners of whenLoaded test it.
    loaded = !assetsManager.isLoading();
    if (progress == 1) assetsLoaded.emit();
}

Texture Assets::getTexture(std::string_view name) const {
    // The plain name first, without a string made for it: it finds nearly every texture, every frame of the scenery.
    if (Texture texture = assetsManager.getTexture(name)) return texture;
    // A name without a frame number falls back to numbered ones: "x" tries "x0000", then "x
    // instance 10000".
    for (const std::string_view ending : {"0000", " instance 10000"}) {
        if (Texture texture = assetsManager.getTexture(std::string(name).append(ending))) return texture;
    }
    logError("ERROR: Texture {} NOT FOUND... ERROR", name);
    return {};
}

std::vector<Texture> Assets::getTextures(std::string_view prefix) const {
    std::vector<Texture> textures = assetsManager.getTextures(prefix);
    if (textures.empty()) logError("ERROR: Texture {} NOT FOUND... ERROR", prefix);
    return textures;
}

const TextureAtlas* Assets::getAtlasFromTextureName(std::string_view prefixName) const {
    const TextureAtlas* lastSeen = nullptr;
    for (const auto& [name, atlas] : assetsManager.atlases()) {
        if (atlas.hasPrefix(prefixName)) return &atlas;
        lastSeen = &atlas;
    }
    logError("ERROR: Atlas for {} NOT FOUND...", prefixName);
    // Null only when no atlas is loaded at all; otherwise the caller gets an atlas that lacks the
    // prefix.
    return lastSeen;
}

const nlohmann::json* Assets::loadBGData(int stageN) const {
    return assetsManager.getObject(AssetManager::baseName(levelFile(stageN)));
}

PathTable Assets::initPaths() {
    pathInitalized = true;
    const nlohmann::json* const file = assetsManager.getObject(PATHS_JSON);
    // Built before the JSON is shelved, as the table is read from it. Without the file the table
    // is empty.
    PathTable paths = file ? PathTable(*file, GameVars::REDUCTION_RATIO) : PathTable();
    assetsManager.shelveObject(PATHS_JSON);
    return paths;
}

void Assets::disposeAsset(std::string_view assetID) {
    const std::string_view name = AssetManager::baseName(assetID);
    assetsManager.removeTextureAtlas(name);
    assetsManager.removeTexture(name);
    assetsInMemory.erase(std::string(assetID));
    // A path with a slash is one record. A bare name can stand for two, so its paths are worked
    // out and erased as well.
    if (assetID.find('/') != std::string_view::npos) return;
    for (const std::string& path : filterAssetPaths(assetID)) assetsInMemory.erase(path);
}

void Assets::removeTexture(std::string_view textureID) {
    assetsManager.removeTexture(textureID);
    assetsInMemory.erase(std::string(textureID));
}

void Assets::disposeUnusedLevelAssets(std::span<const int> levels) {
    for (const int level : levels) {
        // The shared sets, numbered 0 and below, stay. Unlike loadAssetsStage, this spares nothing
        // that another stage uses too.
        if (level <= LEVEL_MAIN_MENU) continue;
        for (const std::string& path : getLevelAssets({&level, 1})) disposeAsset(path);
        assetsManager.shelveObject(AssetManager::baseName(levelFile(level)));
    }
}

}  // namespace zumlet
