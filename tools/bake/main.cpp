/*
 * Command line of the baker, which either bakes kinds of jobs into the build folder or makes a
 * preview of one source. For a bake, the chosen kinds plan their jobs into one list, which a
 * single JobRunner works through. Failures of single jobs are printed from its report; any other
 * exception ends in main() as one error line. Both give exit code 1.
 */
#include <algorithm>
#include <cstdio>

#include "bake/jobs/JobRunner.h"
#include "bake/jobs/Text.h"
#include "bake/pictures/ContactSheet.h"
#include "bake/pictures/PictureJobs.h"
#include "bake/sound/SoundJobs.h"
#include "bake/stages/StageJobs.h"

namespace zumlet::bake {
namespace {

using Arguments = std::vector<std::string>;

// Ties a name accepted on the command line to the function that lists its jobs from the content
// folder.
struct Kind {
    std::string_view name;
    std::vector<Job> (*plan)(const fs::path& content);
};

const std::vector<Kind> KINDS = {
    // The slowest come first, so that no core is left with a long job at the end.
    {"sound", soundJobs},
    {"pictures", pictureJobs},
    {"builtin", builtInJobs},
    {"stages", stageJobs},
};

int bakeKinds(const fs::path& project, const Arguments& names) {
    // All names are checked before anything is planned, so a mistyped one bakes nothing.
    for (const auto& name : names) {
        if (std::ranges::find(KINDS, name, &Kind::name) == KINDS.end()) {
            fail("usage: bake [builtin] [pictures] [sound] [stages] | bake preview <source> <out> [options]");
        }
    }
    std::vector<Job> jobs;
    for (const Kind& kind : KINDS) {
        // No names means every kind. The loop follows KINDS, so the order of the names and repeats
        // among them change nothing: "stages sound" still plans sound first.
        if (!names.empty() && std::ranges::find(names, kind.name) == names.end()) continue;
        std::ranges::move(kind.plan(project / "content"), std::back_inserter(jobs));
    }

    const JobRunner runner(project / "build");
    const BakeReport report = runner.run(jobs);
    // Only a full bake knows every wanted file. After "bake sound" the list lacks the pictures,
    // and this would delete them.
    if (names.empty()) {
        runner.removeStale("assets", jobs);
        runner.removeStale("builtin", jobs);
    }
    for (const auto& error : report.errors) fmt::print(stderr, "error: {}\n", error);
    if (report.filesUpdated > 0) fmt::print("Baked {} sources, updated {} files\n", report.baked, report.filesUpdated);
    return report.errors.empty() ? 0 : 1;
}

PreviewOptions previewOptions(const Arguments& words) {
    PreviewOptions options;
    for (auto word = words.begin(); word != words.end(); ++word) {
        // Moves `word` on to the value, and the loop's own step then passes it: in "--zoom 2
        // --first" the next option seen is "--first". Call it at most once for each option.
        const auto value = [&] {
            if (word + 1 == words.end()) fail("{} needs a value", *word);
            return *++word;
        };
        if (*word == "--zoom") {
            options.zoom = toNumber(value());
        } else if (*word == "--background") {
            options.background = value();
        } else if (*word == "--only") {
            options.only = value();
        } else if (*word == "--first") {
            options.firstFrameOnly = true;
        } else {
            fail("there is no option {}", *word);
        }
    }
    if (options.zoom <= 0) fail("the zoom must be above 0");
    return options;
}

void preview(const fs::path& content, const fs::path& source, const fs::path& output, const PreviewOptions& options) {
    // Any other extension is treated as a sprite source.
    if (source.extension() == ".yaml") return previewPaths(content, source, output, options);
    within(source, [&] { previewSprites(source, content / "art/parts", output, options); });
}

int run(const Arguments& arguments) {
    const fs::path project = ZUMLET_PROJECT_DIR;
    // "preview" without both paths also goes to bakeKinds(), where it is not a known kind and so
    // brings up the usage message.
    if (arguments.size() < 3 || arguments[0] != "preview") return bakeKinds(project, arguments);
    preview(project / "content", arguments[1], arguments[2], previewOptions({arguments.begin() + 3, arguments.end()}));
    return 0;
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
