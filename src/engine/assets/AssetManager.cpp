#include "engine/assets/AssetManager.h"

#include <nlohmann/json.hpp>

#include "engine/assets/PictureFile.h"
#include "engine/runtime/Host.h"
#include "engine/runtime/Log.h"

namespace zumlet {
namespace {

constexpr std::string_view COMPRESSED_EXTENSION = ".atf";

std::optional<Bitmap> readPicture(const Host& host, const std::string& path, bool wantPixels) {
    const auto bytes = host.readAsset(path, wantPixels ? Host::WHOLE_FILE : PICTURE_HEADER_BYTES);
    if (!bytes) return std::nullopt;
    return wantPixels ? decodePicture(*bytes) : measurePicture(*bytes);
}

std::optional<AtlasDescriptor> readDescriptor(const Host& host, const std::string& path) {
    const auto bytes = host.readAsset(path);
    if (!bytes) return std::nullopt;
    return AtlasDescriptor::parse({reinterpret_cast<const char*>(bytes->data()), bytes->size()});
}

}  // namespace

struct AssetManager::Object {
    Bytes text;
    std::optional<nlohmann::json> parsed;

    static std::unique_ptr<Object> read(const Host& host, const std::string& path) {
        auto bytes = host.readAsset(path);
        if (!bytes) return nullptr;
        auto object = std::make_unique<Object>(Object{.text = std::move(*bytes)});
        return object->value().is_discarded() ? nullptr : std::move(object);
    }

    const nlohmann::json& value() {
        if (!parsed) parsed.emplace(nlohmann::json::parse(text, nullptr, false));
        return *parsed;
    }
};

/// One file on its way. A worker fills in one of the three results; the game's thread takes it from there.
struct AssetManager::File {
    std::string path;
    std::optional<Bitmap> bitmap;
    std::optional<AtlasDescriptor> descriptor;
    std::unique_ptr<Object> object;

    void read(const Host& host, bool wantPixels) {
        if (path.ends_with(".xml")) {
            descriptor = readDescriptor(host, path);
        } else if (path.ends_with(".json")) {
            object = Object::read(host, path);
        } else {
            bitmap = readPicture(host, path, wantPixels);
        }
    }
};

struct AssetManager::Load {
    Progress onProgress;
    std::vector<std::shared_ptr<File>> files;
    std::size_t arrivedCount = 0;
    std::map<std::string, Texture, std::less<>> pictures;
};

AssetManager::AssetManager(Host& host, double scaleFactor, bool compressedTextures)
    : _host(host), _scaleFactor(scaleFactor), _compressedTextures(compressedTextures) {}

AssetManager::~AssetManager() = default;

void AssetManager::enqueue(std::string path) {
    if (!_compressedTextures && path.ends_with(COMPRESSED_EXTENSION)) {
        path.replace(path.size() - COMPRESSED_EXTENSION.size(), COMPRESSED_EXTENSION.size(), ".png");
    }
    _queue.push_back(std::move(path));
}

void AssetManager::loadQueue(Progress onProgress) {
    if (_queue.empty()) {
        onProgress(1);
        return;
    }
    const auto load = _loads.emplace_back(std::make_shared<Load>());
    load->onProgress = std::move(onProgress);
    for (std::string& path : std::exchange(_queue, {})) {
        const auto file = load->files.emplace_back(std::make_shared<File>(File{.path = std::move(path)}));
        _host.runInBackground([file, &host = _host, wantPixels = _host.hasGraphics()] { file->read(host, wantPixels); },
                              [this, file, running = std::weak_ptr(load)] {
                                  if (const auto alive = running.lock()) arrived(*alive, *file);
                              });
    }
}

void AssetManager::arrived(Load& load, File& file) {
    if (file.bitmap) {
        const auto reload = [&host = _host, path = file.path] {
            return readPicture(host, path, true).value_or(Bitmap{});
        };
        load.pictures[std::string(baseName(file.path))] = Texture(std::move(*file.bitmap), _scaleFactor, reload);
    } else if (!file.descriptor && !file.object) {
        logError("{} is missing or damaged; skipped", file.path);
    }
    if (++load.arrivedCount == load.files.size()) finish(load);
    load.onProgress(static_cast<double>(load.arrivedCount) / static_cast<double>(load.files.size()));
}

void AssetManager::finish(Load& load) {
    for (const auto& [name, texture] : load.pictures) _textures.insert_or_assign(name, texture);
    for (const auto& file : load.files) {
        if (file->descriptor) addAtlas(*file);
        if (file->object) _objects.insert_or_assign(std::string(baseName(file->path)), std::move(file->object));
    }
    std::erase_if(_loads, [&load](const auto& running) { return running.get() == &load; });
}

void AssetManager::addAtlas(const File& file) {
    const auto picture = _textures.find(baseName(file.descriptor->imagePath));
    if (picture == _textures.end()) {
        logError("{} describes {}, which is not loaded; skipped", file.path, file.descriptor->imagePath);
        return;
    }
    _atlases.insert_or_assign(picture->first, TextureAtlas(picture->second, *file.descriptor));
    _textures.erase(picture);
}

Texture AssetManager::getTexture(std::string_view name) const {
    if (const auto picture = _textures.find(name); picture != _textures.end()) return picture->second;
    for (const auto& [atlasName, atlas] : _atlases) {
        if (Texture region = atlas.texture(name)) return region;
    }
    return {};
}

std::vector<Texture> AssetManager::getTextures(std::string_view prefix) const {
    for (const auto& [atlasName, atlas] : _atlases) {
        if (atlas.hasPrefix(prefix)) return atlas.textures(prefix);
    }
    std::vector<Texture> pictures;
    for (const auto& [name, texture] : _textures) {
        if (name.starts_with(prefix)) pictures.push_back(texture);
    }
    return pictures;
}

const TextureAtlas* AssetManager::getTextureAtlas(std::string_view name) const {
    const auto found = _atlases.find(name);
    return found == _atlases.end() ? nullptr : &found->second;
}

const nlohmann::json* AssetManager::getObject(std::string_view name) const {
    const auto found = _objects.find(name);
    return found == _objects.end() ? nullptr : &found->second->value();
}

void AssetManager::removeTexture(std::string_view name) {
    const auto found = _textures.find(name);
    if (found == _textures.end()) return;
    found->second.dispose();
    _textures.erase(found);
}

void AssetManager::removeTextureAtlas(std::string_view name) {
    const auto found = _atlases.find(name);
    if (found == _atlases.end()) return;
    found->second.dispose();
    _atlases.erase(found);
}

void AssetManager::shelveObject(std::string_view name) {
    if (const auto found = _objects.find(name); found != _objects.end()) found->second->parsed.reset();
}

Texture builtInTexture(std::span<const std::uint8_t> file, double scaleFactor) {
    std::optional<Bitmap> bitmap = measurePicture(file);
    if (!bitmap) return {};
    return Texture(std::move(*bitmap), scaleFactor, [file] { return decodePicture(file).value_or(Bitmap{}); });
}

std::string_view AssetManager::baseName(std::string_view path) {
    const std::string_view fileName = path.substr(path.rfind('/') + 1);
    return fileName.substr(0, fileName.find('.'));
}

}  // namespace zumlet
