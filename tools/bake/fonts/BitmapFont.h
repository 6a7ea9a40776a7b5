#pragma once

#include "bake/jobs/Job.h"

namespace zumlet::bake {

/// Makes builtin/font_<name>.png and .xml from a recipe: white letters, with an outline if it asks for one.
Job fontJob(const fs::path& recipe);

}  // namespace zumlet::bake
