#include <algorithm>
#include <cstdio>

#include "bake/jobs/JobRunner.h"

namespace zumlet::bake {
namespace {

using Arguments = std::vector<std::string>;

struct Kind {
    std::string_view name;
    std::vector<Job> (*plan)(const fs::path& content);
};

const std::vector<Kind> KINDS = {
    // The slowest come first, so that no core is left with a long job at the end.
};

int bakeKinds(const fs::path& project, const Arguments& names) {
    for (const auto& name : names) {
        if (std::ranges::find(KINDS, name, &Kind::name) == KINDS.end()) {
            fail("usage: bake [builtin] [pictures] [sound] [stages] | bake preview <source> <out> [options]");
        }
    }
    std::vector<Job> jobs;
    for (const Kind& kind : KINDS) {
        if (!names.empty() && std::ranges::find(names, kind.name) == names.end()) continue;
        std::ranges::move(kind.plan(project / "content"), std::back_inserter(jobs));
    }

    const JobRunner runner(project / "build");
    const BakeReport report = runner.run(jobs);
    if (names.empty()) {
        runner.removeStale("assets", jobs);
        runner.removeStale("builtin", jobs);
    }
    for (const auto& error : report.errors) fmt::print(stderr, "error: {}\n", error);
    if (report.filesUpdated > 0) fmt::print("Baked {} sources, updated {} files\n", report.baked, report.filesUpdated);
    return report.errors.empty() ? 0 : 1;
}

int run(const Arguments& arguments) {
    const fs::path project = ZUMLET_PROJECT_DIR;
    return bakeKinds(project, arguments);
}

}  // namespace
}  // namespace zumlet::bake

int main(int argc, char** argv) {
    try {
        return zumlet::bake::run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
