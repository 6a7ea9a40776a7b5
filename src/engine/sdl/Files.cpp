/*
 * Checks relative paths, reads files up to a limit, and replaces files by way of a draft. The
 * draft is written beside the target, synced and only then renamed over it. An error on the way
 * leaves the target alone and removes the draft.
 */
#include "engine/sdl/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>

namespace zumlet {
namespace {

namespace fs = std::filesystem;

// Call this straight after the failed call, before another can change errno.
std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeAndSync(int file, std::string_view contents) {
    // One call may take only part: if 4 of 10 bytes are written, the next round offers the other
    // 6. An interrupted call is repeated.
    while (!contents.empty()) {
        const ssize_t written = ::write(file, contents.data(), contents.size());
        if (written < 0 && errno != EINTR) return lastError();
        if (written > 0) contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::fsync(file) == 0 ? std::error_code() : lastError();
}

std::error_code writeNewFile(const fs::path& path, std::string_view contents) {
    constexpr mode_t OWNER_ONLY = 0600;
    ::unlink(path.c_str());
    // O_EXCL insists on a new file, because an existing one would keep its own permissions.
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, OWNER_ONLY);
    if (file < 0) return lastError();
    std::error_code error = writeAndSync(file, contents);
    // Closing can bring a write error to light, but an earlier error takes precedence.
    if (::close(file) != 0 && !error) error = lastError();
    return error;
}

}  // namespace

bool staysInside(std::string_view path) {
    // System calls end a path at the first NUL, so the file opened would not be the one checked.
    if (path.empty() || path.find('\0') != std::string_view::npos) return false;
    const fs::path parts(path);
    // Compares whole parts: "a..b" passes, while "a/../b" is refused although it would stay
    // inside.
    return parts.is_relative() && std::ranges::find(parts, "..") == parts.end();
}

std::optional<Bytes> readFile(const fs::path& path, std::size_t limit) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) return std::nullopt;
    Bytes bytes(std::min<std::uintmax_t>(size, limit));
    std::ifstream file(path, std::ios::binary);
    // If the file has shrunk since it was measured, the read falls short and gives nothing. An
    // empty file gives empty bytes.
    if (!file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

std::error_code replaceFile(const fs::path& path, std::string_view contents) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (error) return error;

    // Held open for both the lock and the final sync.
    const int folder = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return lastError();

    // The draft always has the same name, so what a killed game left is swept up by the next save. The lock keeps two
    // copies of the game out of each other's draft.
    ::flock(folder, LOCK_EX);
    const fs::path draft = path.string() + ".new";
    error = writeNewFile(draft, contents);
    if (!error) fs::rename(draft, path, error);
    if (error) {
        ::unlink(draft.c_str());
    } else {
        ::fsync(folder);  // Makes the rename last through a power cut.
    }
    ::close(folder);
    return error;
}

}  // namespace zumlet
