/*
 * Brings outputs up to date through a cache of finished job folders. run() first settles which job
 * owns each output, then handles the jobs in parallel: it finds a job's entry by hash, fills it if
 * it is absent, and installs the files that differ. Entries and installed files are both made
 * under a temporary name beside their target and then renamed, so a half-written one never has the
 * final name. Each job has its own slot for a failure reason, so the threads need no lock.
 */
#include "bake/jobs/JobRunner.h"

#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <set>

#include "bake/jobs/Files.h"
#include "bake/jobs/Parallel.h"

namespace zumlet::bake {
namespace {

/// 64-bit FNV-1a over a series of texts.
class Hash {
public:
    void add(std::string_view text) {
        for (const unsigned char byte : text) mix(byte);
        // Mixing in the length marks where each text ends, so that "ab", "c" and "a", "bc" give
        // different series.
        mix(text.size());
    }
    std::string hex() const { return fmt::format("{:016x}", _value); }

private:
    void mix(std::uint64_t value) { _value = (_value ^ value) * 0x100000001b3; }

    std::uint64_t _value = 0xcbf29ce484222325;
};

// The thread id keeps apart bakers that work on the same path at once, in this process or another.
// The name stays in the same folder, since a rename cannot cross file systems.
fs::path temporaryNameFor(const fs::path& path) {
    return fmt::format("{}.{}.tmp", path.string(), gettid());
}

void removeAllBut(const fs::path& folder, const std::set<fs::path>& kept) {
    if (!fs::is_directory(folder)) return;
    // The paths are gathered first because deleting files during the walk could disturb the
    // iterator. Folders are left, even when they end up empty.
    std::vector<fs::path> unwanted;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_directory() && !kept.contains(entry.path())) unwanted.push_back(entry.path());
    }
    for (const auto& file : unwanted) fs::remove(file);
}

void runInto(const Job& job, const fs::path& folder) {
    std::set<fs::path> outputs;
    fs::create_directories(folder);
    for (const auto& output : job.outputs) {
        fs::create_directories((folder / output).parent_path());
        outputs.insert(folder / output);
    }
    job.run(folder);
    for (const auto& output : job.outputs) {
        if (!fs::exists(folder / output)) fail("{} was not written", output.string());
    }
    removeAllBut(folder, outputs);
}

void fillEntry(const Job& job, const fs::path& entry) {
    const fs::path draft = temporaryNameFor(entry);
    try {
        runInto(job, draft);
    } catch (...) {
        // A failed job must leave no draft behind, and no entry either, or the next bake would
        // take it for a finished result.
        fs::remove_all(draft);
        throw;
    }
    // The rename fails when another baker has just made the same entry, which is as good as ours.
    std::error_code ignored;
    fs::rename(draft, entry, ignored);
    // After a successful rename the draft's name is gone and this does nothing; otherwise it
    // clears away the spare copy.
    fs::remove_all(draft);
}

}  // namespace

BakeReport JobRunner::run(const std::vector<Job>& jobs) const {
    std::vector<std::string> reasons(jobs.size());
    std::map<fs::path, const Job*> makers;
    for (std::size_t index = 0; index < jobs.size(); ++index) {
        for (const auto& output : jobs[index].outputs) {
            // emplace keeps the first maker of an output. A later job that claims it gets a reason
            // here and is skipped below, while the first still runs.
            const auto [maker, isFirst] = makers.emplace(output, &jobs[index]);
            if (isFirst) continue;
            reasons[index] = fmt::format("{} is also made from {}", output.string(), maker->second->source.string());
        }
    }

    std::atomic<int> baked = 0;
    std::atomic<int> updated = 0;
    parallelFor(jobs.size(), [&](std::size_t index) {
        if (!reasons[index].empty()) return;
        try {
            const fs::path entry = entryFor(jobs[index]);
            if (!fs::exists(entry)) {
                fillEntry(jobs[index], entry);
                ++baked;
            }
            updated += install(jobs[index], entry);
        } catch (const std::exception& error) {
            reasons[index] = error.what();
        }
    });

    BakeReport report{baked, updated};
    for (std::size_t index = 0; index < jobs.size(); ++index) {
        if (!reasons[index].empty()) report.errors.push_back(jobs[index].source.string() + ": " + reasons[index]);
    }
    return report;
}

void JobRunner::removeStale(const fs::path& folder, const std::vector<Job>& jobs) const {
    // Jobs that failed count here too, so their old outputs survive.
    std::set<fs::path> wanted;
    for (const auto& job : jobs) {
        for (const auto& output : job.outputs) wanted.insert(_build / output);
    }
    removeAllBut(_build / folder, wanted);
}

fs::path JobRunner::entryFor(const Job& job) const {
    Hash hash;
    hash.add(job.version);
    for (const auto& output : job.outputs) hash.add(output.string());
    for (const auto& input : job.inputs) {
        // Only the file name is hashed, not its folder, so moving the project keeps its entries
        // valid. The order of the inputs does matter.
        hash.add(input.filename().string());
        hash.add(readFile(input));
    }
    return _build / "bake-cache" / (job.source.stem().string() + "-" + hash.hex());
}

int JobRunner::install(const Job& job, const fs::path& entry) const {
    int updated = 0;
    for (const auto& output : job.outputs) {
        const std::string bytes = readFile(entry / output);
        const fs::path target = _build / output;
        // An equal file is not touched, so it keeps its modification time and is not counted as
        // updated.
        if (fs::exists(target) && readFile(target) == bytes) continue;
        const fs::path draft = temporaryNameFor(target);
        writeFile(draft, bytes);
        fs::rename(draft, target);
        ++updated;
    }
    return updated;
}

}  // namespace zumlet::bake
