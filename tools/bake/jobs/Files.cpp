/*
 * Reads and writes whole files and lists one level of a folder, turning failures to read or write
 * into exceptions through fail().
 */
#include "bake/jobs/Files.h"

#include <algorithm>
#include <fstream>

namespace zumlet::bake {
namespace {

template <typename Filter>
std::vector<fs::path> entriesIn(const fs::path& folder, Filter wanted) {
    std::vector<fs::path> paths;
    if (!fs::is_directory(folder)) return paths;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (wanted(entry)) paths.push_back(entry.path());
    }
    // A directory iterator promises no order, so sorting is what makes the listing the same on
    // every machine.
    std::ranges::sort(paths);
    return paths;
}

}  // namespace

std::string readFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    // On Linux a folder can be opened as a stream, so the second test keeps file_size from being
    // asked about one.
    if (!stream || !fs::is_regular_file(file)) fail("cannot read {}", file.string());
    std::string bytes(fs::file_size(file), '\0');
    if (!stream.read(bytes.data(), std::ssize(bytes))) fail("cannot read {}", file.string());
    return bytes;
}

void writeFile(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // The flush brings out a late error, such as a full disk, while it can still be thrown; the
    // stream's destructor would swallow it.
    if (!stream.write(bytes.data(), std::ssize(bytes)).flush()) fail("cannot write {}", file.string());
}

std::vector<fs::path> filesIn(const fs::path& folder, std::string_view extension) {
    return entriesIn(folder, [&](const fs::directory_entry& entry) {
        return entry.is_regular_file() && entry.path().extension() == extension;
    });
}

std::vector<fs::path> foldersIn(const fs::path& folder) {
    return entriesIn(folder, [](const fs::directory_entry& entry) { return entry.is_directory(); });
}

}  // namespace zumlet::bake
