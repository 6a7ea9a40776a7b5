#pragma once

#include "bake/jobs/Job.h"

namespace zumlet::bake {

struct BakeReport {
    int baked = 0;
    int filesUpdated = 0;
    /// One "source: reason" for each job that failed.
    std::vector<std::string> errors;
};

/// Brings a build folder up to date with a list of jobs. Results are kept in its bake-cache/ under a hash of what they
/// were made from. An entry appears there whole or not at all, so several bakers can share one cache.
class JobRunner {
public:
    explicit JobRunner(fs::path buildFolder) : _build(std::move(buildFolder)) {}

    /// A job that fails keeps its old outputs and does not stop the others.
    BakeReport run(const std::vector<Job>& jobs) const;

    /// Deletes the files under `folder` (relative to the build folder) that none of `jobs` makes.
    void removeStale(const fs::path& folder, const std::vector<Job>& jobs) const;

private:
    fs::path entryFor(const Job& job) const;
    int install(const Job& job, const fs::path& entry) const;

    fs::path _build;
};

}  // namespace zumlet::bake
