#include "engine/assets/AssetManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/assets/PictureFile.h"
#include "engine/runtime/Host.h"
#include "engine/runtime/Log.h"

namespace zumlet {
namespace {

constexpr std::string_view COMPRESSED_EXTENSION = ".atf";

/// A PNG goes to the GPU in bands of about the host's `pictureBandBytes`, and no more than this many bands of all the
/// pictures being loaded are in memory at once beside their textures.
constexpr std::size_t BANDS_ON_THE_WAY = 2;

std::optional<Bitmap> readPicture(const Host& host, const std::string& path, bool wantPixels, PixelFormat order) {
    const auto bytes = host.readAsset(path, wantPixels ? Host::WHOLE_FILE : PICTURE_HEADER_BYTES);
    if (!bytes) return std::nullopt;
    return wantPixels ? decodePicture(*bytes, order) : measurePicture(*bytes);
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

/// One file on its way. A worker fills in one of the three results; the game's thread takes it from there. A PNG comes
/// in bands: each worker's job reads one into `bitmap`, and the game's thread adds it to `texture`. The worker also
/// learns from a large picture's bands where it can be seen, and after the last one works out its pieces, so that the
/// game's thread only sends the rows to the GPU. Between jobs only the game's thread touches the file.
struct AssetManager::File {
    std::string path;
    PixelFormat order = PixelFormat::Rgba;  ///< Of the pixels that it is decoded into.
    std::optional<Bitmap> bitmap;
    std::unique_ptr<PngBands> bands;
    std::vector<std::uint8_t>
        spare;  ///< The pixels of the band last sent to the GPU, for the next band to be read into.
    std::unique_ptr<Coverage> coverage;  ///< Of the rows read so far, for a picture large enough to pay for it.
    std::vector<Rect> regionAreas;  ///< Of the picture's atlas, whose pieces are worked out with the picture's own.
    bool regionsMayFollow = false;  ///< A descriptor still on its way may name the picture: its coverage is kept.
    KnownPieces pieces;             ///< Worked out once the last row is in.
    std::optional<BandedTexture> texture;
    std::optional<AtlasDescriptor> descriptor;
    std::unique_ptr<Object> object;
    std::size_t bandBytes = 0;
    std::size_t bytesOnTheWay = 0;  ///< What it counts for against `BANDS_ON_THE_WAY` while a worker has it.
    bool arrived = false;           ///< Its worker's results may be read: it is a descriptor or a data file that came.

    bool isPicture() const { return !path.ends_with(".xml") && !path.ends_with(".json"); }
    bool isDescriptor() const { return path.ends_with(".xml"); }

    void read(const Host& host, bool wantPixels) {
        if (path.ends_with(".xml")) {
            descriptor = readDescriptor(host, path);
        } else if (path.ends_with(".json")) {
            object = Object::read(host, path);
        } else if (!wantPixels) {
            bitmap = readPicture(host, path, false, order);
        } else if (auto bytes = host.readAsset(path)) {
            bands = PngBands::open(*bytes, order);
            if (bands) {
                if (Coverage::isWorthIt(bands->size())) coverage = std::make_unique<Coverage>(bands->size());
                readBand();
            } else {
                bitmap = decodePicture(*bytes, order);
            }
        }
    }

    /// Leaves `bitmap` empty, and lets go of the file, if it turns out to be damaged.
    void readBand() {
        const std::size_t rowBytes = Bitmap{.width = bands->size().width, .height = 1}.byteCount();
        bitmap = bands->next(static_cast<int>(std::max<std::size_t>(1, bandBytes / rowBytes)), std::move(spare));
        if (!bitmap) {
            bands.reset();
            coverage.reset();
            return;
        }
        if (!coverage) return;
        coverage->addRows(*bitmap);
        if (bands->hasMore()) return;
        pieces = coverage->workOut(regionAreas);
        if (!regionsMayFollow) coverage.reset();
    }
};

struct AssetManager::Load {
    Progress onProgress;
    std::vector<std::shared_ptr<File>> files;
    std::size_t arrivedCount = 0;
    std::map<std::string, Texture, std::less<>> pictures;
};

AssetManager::AssetManager(Host& host, double scaleFactor, bool compressedTextures, PixelFormat pixelOrder)
    : _host(host), _scaleFactor(scaleFactor), _compressedTextures(compressedTextures), _pixelOrder(pixelOrder) {}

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
        const auto file =
            load->files.emplace_back(std::make_shared<File>(File{.path = std::move(path), .order = _pixelOrder}));
        if (file->isPicture() && _host.hasGraphics()) {
            _waitingPictures.push_back({load, file});
        } else {
            send(load, file, [file, &host = _host, wantPixels = _host.hasGraphics()] { file->read(host, wantPixels); });
        }
    }
    sendWaitingPictures();
}

void AssetManager::send(const std::shared_ptr<Load>& load, const std::shared_ptr<File>& file,
                        std::function<void()> work) {
    _host.runInBackground(std::move(work), [this, file, running = std::weak_ptr(load)] {
        if (const auto alive = running.lock()) arrived(alive, file);
    });
}

void AssetManager::sendWaitingPictures() {
    const std::size_t bandBytes = _host.pictureBandBytes();
    while (!_waitingPictures.empty() &&
           (_bytesOnTheWay == 0 || _bytesOnTheWay + bandBytes <= BANDS_ON_THE_WAY * bandBytes)) {
        const WaitingPicture next = std::move(_waitingPictures.front());
        _waitingPictures.pop_front();
        const auto alive = next.load.lock();
        const auto& file = next.file;
        if (!alive) continue;
        _bytesOnTheWay += file->bytesOnTheWay = file->bandBytes = bandBytes;
        findRegions(*alive, *file);
        if (file->bands) {
            send(alive, file, [file] { file->readBand(); });
        } else {
            send(alive, file, [file, &host = _host] { file->read(host, true); });
        }
    }
}

void AssetManager::findRegions(const Load& load, File& picture) {
    picture.regionAreas.clear();
    picture.regionsMayFollow = false;
    const std::string_view name = baseName(picture.path);
    for (const auto& file : load.files) {
        if (!file->isDescriptor()) continue;
        if (!file->arrived) {
            picture.regionsMayFollow = true;
        } else if (file->descriptor && baseName(file->descriptor->imagePath) == name) {
            for (const auto& [entryName, region] : file->descriptor->entries) {
                if (!region.opaque) picture.regionAreas.push_back(region.area);
            }
        }
    }
}

void AssetManager::arrived(const std::shared_ptr<Load>& running, const std::shared_ptr<File>& arriving) {
    Load& load = *running;
    File& file = *arriving;
    _bytesOnTheWay -= std::exchange(file.bytesOnTheWay, 0);
    file.arrived = !file.isPicture();
    if (file.bitmap && file.bands) {
        addBand(running, arriving);
    } else if (file.bitmap) {
        load.pictures[std::string(baseName(file.path))] =
            Texture(std::move(*file.bitmap), _scaleFactor, reloader(file.path));
        fileEnded(load);
    } else {
        file.texture.reset();
        file.coverage.reset();
        if (!file.descriptor && !file.object) logError("{} is missing or damaged; skipped", file.path);
        fileEnded(load);
    }
    sendWaitingPictures();
}

void AssetManager::addBand(const std::shared_ptr<Load>& running, const std::shared_ptr<File>& arriving) {
    Load& load = *running;
    File& file = *arriving;
    if (!file.texture) file.texture.emplace(file.bands->size(), reloader(file.path));
    Bitmap band = *std::exchange(file.bitmap, std::nullopt);
    file.texture->add(band);
    if (file.texture->isComplete()) {
        load.pictures[std::string(baseName(file.path))] =
            file.texture->finish(_scaleFactor, std::move(file.pieces), std::move(file.coverage));
        file.texture.reset();
        file.bands.reset();
        fileEnded(load);
        return;
    }
    // Before any picture that has not begun: each one under way holds its whole file. Its band's memory goes back out
    // with it, since mapping and clearing a new one takes a tenth of the reading.
    file.spare = std::move(band.pixels);
    _waitingPictures.push_front({running, arriving});
}

Texture::Reload AssetManager::reloader(const std::string& path) const {
    return
        [&host = _host, path, order = _pixelOrder] { return readPicture(host, path, true, order).value_or(Bitmap{}); };
}

void AssetManager::fileEnded(Load& load) {
    if (++load.arrivedCount == load.files.size()) finish(load);
    load.onProgress(static_cast<double>(load.arrivedCount) / static_cast<double>(load.files.size()));
}

void AssetManager::finish(Load& load) {
    for (const auto& [name, texture] : load.pictures) _textures.insert_or_assign(name, texture);
    for (const auto& file : load.files) {
        if (file->descriptor) addAtlas(*file);
        if (file->object) _objects.insert_or_assign(std::string(baseName(file->path)), std::move(file->object));
    }
    for (const auto& [name, texture] : load.pictures) texture.forgetCoverage();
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
