#pragma once

#include "bake/jobs/Job.h"

namespace zumlet::bake {

/// One job for each song in music/ and each effect in sounds/.
std::vector<Job> soundJobs(const fs::path& content);

}  // namespace zumlet::bake
