#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/TextureAtlas.h"
#include "engine/gfx/Texture.h"

namespace zumlet {

class Host;

/// A texture from a picture file that is linked into the program, shown at its size divided by `scaleFactor` and
/// decoded when it is first drawn. The file must outlive the texture.
Texture builtInTexture(std::span<const std::uint8_t> file, double scaleFactor);

/// Loads files on the host's workers and keeps what they hold under their base names: a picture as a texture, a
/// picture with its ".xml" descriptor as an atlas, a ".json" file as a parsed object. A file that is unreadable or
/// malformed is logged and skipped. Loads may overlap; what a load brings appears all at once, when it ends.
class AssetManager {
public:
    using Atlases = std::map<std::string, TextureAtlas, std::less<>>;
    using Progress = std::function<void(double fraction)>;

    /// A texture shows at its size in pixels divided by `scaleFactor`. Unless the GPU takes `compressedTextures`, the
    /// PNG beside an ".atf" file is read in its place. Pictures are decoded into the GPU's `pixelOrder`.
    AssetManager(Host& host, double scaleFactor, bool compressedTextures, PixelFormat pixelOrder = PixelFormat::Rgba);
    AssetManager(const AssetManager&) = delete;
    AssetManager& operator=(const AssetManager&) = delete;
    ~AssetManager();

    /// A path such as "assets/images/smoke.png".
    void enqueue(std::string path);

    /// Starts on all that is queued. Progress is reported between frames, and 1 exactly once: at once if nothing is
    /// queued.
    void loadQueue(Progress onProgress);

    /// Whether a load has yet to end. One that is reporting 1 has ended.
    bool isLoading() const { return !_loads.empty(); }

    /// The picture of that name, else an atlas's region of that name, else an empty texture.
    Texture getTexture(std::string_view name) const;

    /// The textures whose names begin with `prefix`, in name order, all from the first atlas that has any.
    std::vector<Texture> getTextures(std::string_view prefix) const;

    /// Null if there is none. The pointer holds until the atlas is removed.
    const TextureAtlas* getTextureAtlas(std::string_view name) const;
    const Atlases& atlases() const { return _atlases; }
    const nlohmann::json* getObject(std::string_view name) const;

    /// These free the picture for all who hold it. Removing what does not exist does nothing.
    void removeTexture(std::string_view name);
    void removeTextureAtlas(std::string_view name);

    /// Frees an object's parsed form, ten times the size of its text. It stays loaded: `getObject` parses it again.
    void shelveObject(std::string_view name);

    /// A texture from a picture file that is linked into the program, decoded when it is first drawn.
    Texture builtInTexture(std::span<const std::uint8_t> file) const {
        return zumlet::builtInTexture(file, _scaleFactor);
    }

    /// The file name without its folder, cut before its first dot.
    static std::string_view baseName(std::string_view path);

private:
    struct File;
    struct Load;
    struct Object;

    struct WaitingPicture {
        std::weak_ptr<Load> load;
        std::shared_ptr<File> file;
    };

    void send(const std::shared_ptr<Load>& load, const std::shared_ptr<File>& file, std::function<void()> work);
    void sendWaitingPictures();
    /// Which regions of its atlas a picture's worker is to work out the pieces of, with the picture's own.
    static void findRegions(const Load& load, File& picture);
    void arrived(const std::shared_ptr<Load>& running, const std::shared_ptr<File>& arriving);
    void addBand(const std::shared_ptr<Load>& running, const std::shared_ptr<File>& arriving);
    void fileEnded(Load& load);
    void finish(Load& load);
    void addAtlas(const File& file);
    Texture::Reload reloader(const std::string& path) const;

    Host& _host;
    double _scaleFactor;
    bool _compressedTextures;
    PixelFormat _pixelOrder;
    std::vector<std::string> _queue;
    std::vector<std::shared_ptr<Load>> _loads;
    std::deque<WaitingPicture> _waitingPictures;
    std::size_t _bytesOnTheWay = 0;  ///< Of the pictures that workers are reading or that wait for their upload.
    std::map<std::string, Texture, std::less<>> _textures;
    Atlases _atlases;
    std::map<std::string, std::unique_ptr<Object>, std::less<>> _objects;
};

}  // namespace zumlet
