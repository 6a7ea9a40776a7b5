#pragma once

#include "bake/jobs/Job.h"

namespace zumlet::bake {

/// The atlases and pictures that the game loads from files.
std::vector<Job> pictureJobs(const fs::path& content);

/// The pictures, atlases, fonts and particle configurations that are linked into the program.
std::vector<Job> builtInJobs(const fs::path& content);

}  // namespace zumlet::bake
