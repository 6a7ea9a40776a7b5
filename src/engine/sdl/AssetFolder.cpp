/*
 * Picks the asset folder from where the program lies, and reads files from it by their prefixed
 * paths.
 */
#include "engine/sdl/AssetFolder.h"

#include "engine/sdl/Files.h"

namespace zumlet {

namespace fs = std::filesystem;

AssetFolder AssetFolder::forProgramIn(const fs::path& programFolder) {
    // A program in /usr/bin gets /usr/share/games/zumlet/assets.
    const fs::path installed = (programFolder / "../share/games/zumlet/assets").lexically_normal();
    // A failed check counts as not installed instead of throwing.
    std::error_code ignored;
    return AssetFolder(fs::is_directory(installed, ignored) ? installed
                                                            : (programFolder / "../assets").lexically_normal());
}

std::optional<Bytes> AssetFolder::read(std::string_view path, std::size_t limit) const {
    constexpr std::string_view PREFIX = "assets/";
    if (!path.starts_with(PREFIX)) return std::nullopt;
    path.remove_prefix(PREFIX.size());
    // Checked without the prefix, so a bare "assets/" is refused as empty.
    if (!staysInside(path)) return std::nullopt;
    return readFile(_root / path, limit);
}

}  // namespace zumlet
