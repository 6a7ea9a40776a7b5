#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/runtime/Host.h"

namespace zumlet {

/// The folder of shipped files. Paths begin with "assets/" and cannot lead out of it. Any thread may read.
class AssetFolder {
public:
    explicit AssetFolder(std::filesystem::path root) : _root(std::move(root)) {}

    /// The folder that goes with a program: the installed one, or else the one in the build tree.
    static AssetFolder forProgramIn(const std::filesystem::path& programFolder);

    std::optional<Bytes> read(std::string_view path, std::size_t limit = Host::WHOLE_FILE) const;

private:
    std::filesystem::path _root;
};

}  // namespace zumlet
