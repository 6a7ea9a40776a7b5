#pragma once

#include <string_view>

#include "bake/jobs/Job.h"

namespace zumlet::bake {

/// Both throw when the file cannot be read or written. Writing makes the missing folders.
std::string readFile(const fs::path& file);
void writeFile(const fs::path& file, std::string_view bytes);

/// In name order, and empty when `folder` does not exist. `extension` includes its dot.
std::vector<fs::path> filesIn(const fs::path& folder, std::string_view extension);
std::vector<fs::path> foldersIn(const fs::path& folder);

}  // namespace zumlet::bake
