#include "engine/sdl/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>

namespace zumlet {
namespace {

namespace fs = std::filesystem;

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeAndSync(int file, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ::write(file, contents.data(), contents.size());
        if (written < 0 && errno != EINTR) return lastError();
        if (written > 0) contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::fsync(file) == 0 ? std::error_code() : lastError();
}

// Makes a rename last through a power cut. Where the file system cannot, the old file is still whole.
void syncFolder(const fs::path& folder) {
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    ::fsync(handle);
    ::close(handle);
}

}  // namespace

bool staysInside(std::string_view path) {
    if (path.empty() || path.find('\0') != std::string_view::npos) return false;
    const fs::path parts(path);
    return parts.is_relative() && std::ranges::find(parts, "..") == parts.end();
}

std::optional<Bytes> readFile(const fs::path& path, std::size_t limit) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) return std::nullopt;
    Bytes bytes(std::min<std::uintmax_t>(size, limit));
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

std::error_code replaceFile(const fs::path& path, std::string_view contents) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (error) return error;

    // A name of its own, so that two copies of the game cannot write into one file.
    std::string temporary = path.string() + ".new-XXXXXX";
    const int file = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (file < 0) return lastError();
    error = writeAndSync(file, contents);
    if (::close(file) != 0 && !error) error = lastError();
    if (!error) fs::rename(temporary, path, error);

    if (error) {
        ::unlink(temporary.c_str());
    } else {
        syncFolder(path.parent_path());
    }
    return error;
}

}  // namespace zumlet
