#pragma once

#include "bake/pictures/ContactSheet.h"

namespace zumlet::bake {

/// One job for each level file, and one for the paths file.
std::vector<Job> stageJobs(const fs::path& content);

/// Plots the paths that a YAML file defines. For a stage it also prints its figures and its warnings.
void previewPaths(const fs::path& content, const fs::path& file, const fs::path& output, const PreviewOptions& options);

}  // namespace zumlet::bake
