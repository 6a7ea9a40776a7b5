/*
 * Keeps each record in a file under the folder, and refuses names that would lead out of it. A
 * read that finds no file is silent, while a file that exists but cannot be read is logged; both
 * return nothing.
 */
#include "engine/sdl/FileStore.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/runtime/Log.h"
#include "engine/sdl/Files.h"

namespace zumlet {
namespace {

namespace fs = std::filesystem;

// Unset gives an empty path, which is not absolute, so callers treat both alike.
fs::path pathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

fs::path homeFolder() {
    if (fs::path home = pathFromEnvironment("HOME"); home.is_absolute()) return home;
    // The user database stands in when HOME is unset or relative.
    const passwd* user = ::getpwuid(::getuid());
    return user ? user->pw_dir : ".";
}

}  // namespace

fs::path FileStore::userFolder() {
    const fs::path data = pathFromEnvironment("XDG_DATA_HOME");
    return (data.is_absolute() ? data : homeFolder() / ".local/share") / "zumlet";
}

std::optional<std::string> FileStore::read(std::string_view name) const {
    if (!staysInside(name)) return std::nullopt;
    const fs::path path = _folder / name;
    if (const auto bytes = readFile(path)) return std::string(bytes->begin(), bytes->end());
    if (std::error_code ignored; fs::exists(path, ignored)) logError("Cannot read the record {}", path.string());
    return std::nullopt;
}

bool FileStore::write(std::string_view name, std::string_view text) {
    const fs::path path = _folder / name;
    // A refused name becomes an ordinary error, so it is logged like a failed write.
    const std::error_code error =
        staysInside(name) ? replaceFile(path, text) : std::make_error_code(std::errc::invalid_argument);
    if (error) logError("Cannot write the record {}: {}", path.string(), error.message());
    return !error;
}

}  // namespace zumlet
