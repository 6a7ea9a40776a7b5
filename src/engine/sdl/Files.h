#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

#include "engine/runtime/Host.h"

namespace zumlet {

/// Whether a path, joined to any folder, names something within that folder.
bool staysInside(std::string_view path);

/// The first `limit` bytes of a regular file.
std::optional<Bytes> readFile(const std::filesystem::path& path, std::size_t limit = Host::WHOLE_FILE);

/// Replaces a file, making its folders, so that a crash or a full disk leaves either the old contents or the new. The
/// file is readable by its owner alone.
std::error_code replaceFile(const std::filesystem::path& path, std::string_view contents);

}  // namespace zumlet
