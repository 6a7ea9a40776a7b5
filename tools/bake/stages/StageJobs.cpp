/*
 * Declares the jobs that compile stage files into JSON, and draws previews of paths. A stage is
 * built from the shared path and solid files plus its own file, so each job lists those as its
 * inputs. One further job builds all the stages again to gather the paths that they use into a
 * single file. Jobs share no results, only the picture sizes, which are read once when the jobs
 * are declared.
 */
#include "bake/stages/StageJobs.h"

#include <algorithm>
#include <memory>

#include "bake/jobs/Files.h"
#include "bake/jobs/Text.h"
#include "bake/pictures/ImageFiles.h"
#include "bake/pictures/Sprite.h"
#include "bake/stages/PathPlot.h"
#include "bake/stages/Stage.h"

namespace zumlet::bake {
namespace {

constexpr auto VERSION = "stages 3";
constexpr std::string_view STAGE_PREFIX = "level";
constexpr auto BYTE_ORDER_MARK = "\xEF\xBB\xBF";

std::vector<fs::path> sharedFiles(const fs::path& content) {
    auto files = filesIn(content / "stages/paths", ".yaml");
    std::ranges::copy(filesIn(content / "stages/solids", ".yaml"), std::back_inserter(files));
    return files;
}

// Works on its own copy, so the caller's list stays as it was. The added file comes last, and a
// name clash with a shared file is thus found while reading it.
std::vector<fs::path> withFile(std::vector<fs::path> files, const fs::path& file) {
    files.push_back(file);
    return files;
}

Source readSource(const std::vector<fs::path>& files) {
    Source source;
    for (const auto& file : files) source.add(readFile(file), file.filename());
    return source;
}

int stageNumberOf(const fs::path& file) {
    const std::string name = file.stem();
    // "level12.yaml" gives 12.
    if (!name.starts_with(STAGE_PREFIX)) fail("a stage's file is named level<number>.yaml");
    return toInteger(name.substr(STAGE_PREFIX.size()));
}

PictureSizes readPictureSizes(const fs::path& content) {
    PictureSizes sizes;
    for (const auto& folder : withFile(foldersIn(content / "art/atlases"), content / "art/pictures")) {
        for (const auto& file : filesIn(folder, ".svg")) {
            for (const auto& sprite : readSpriteOptions(file)) {
                // A sprite that turns left is shown on its side: 40 wide and 90 high is kept as 90
                // by 40.
                const Point size =
                    sprite.turnsLeft ? Point(sprite.height, sprite.width) : Point(sprite.width, sprite.height);
                // `emplace` keeps the first size if a name comes up again. The name of frame 0
                // leads to the same size as the sprite's own name.
                sizes.emplace(sprite.name, size);
                sizes.emplace(sprite.frameName(0), size);
            }
        }
    }
    return sizes;
}

/// One element to a line, so that the file can be searched and compared.
void writeJsonArray(const fs::path& file, const std::vector<nlohmann::json>& elements) {
    std::vector<std::string> lines;
    for (const auto& element : elements) lines.push_back(element.dump());
    writeFile(file, fmt::format("{}[\n{}\n]\n", BYTE_ORDER_MARK, fmt::join(lines, ",\n")));
}

void printWarnings(const Stage& stage) {
    for (const auto& warning : stage.warnings) fmt::print(stderr, "warning: {}\n", warning);
}

std::vector<nlohmann::json> collectPaths(const std::vector<fs::path>& shared, const std::vector<fs::path>& stageFiles,
                                         const PictureSizes& sizes) {
    // Shared files are read outside the `try` below, so a mistake in them fails this job instead
    // of being passed over.
    const Source common = readSource(shared);
    // A shared path is checked even while no stage flies it.
    for (const auto& [name, lines] : common.paths) PathBook(common, "").use({name});
    std::vector<nlohmann::json> entries;
    for (const auto& file : stageFiles) {
        try {
            // Each stage starts from a fresh copy, so its own names do not reach the next stage
            // and two stages may use the same one.
            Source source = common;
            source.add(readFile(file), file.filename());
            const Stage stage(stageNumberOf(file), source, sizes);
            // Reached only once the whole stage has compiled, so a broken stage adds no entries at
            // all.
            for (const auto& [id, entry] : stage.paths.entries()) entries.push_back(entry);
        } catch (const std::runtime_error&) {
            // The stage's own job reports it, and the other stages stay playable.
        }
    }
    return entries;
}

}  // namespace

std::vector<Job> stageJobs(const fs::path& content) {
    const auto shared = sharedFiles(content);
    const auto stageFiles = filesIn(content / "stages", ".yaml");
    const auto sizes = std::make_shared<const PictureSizes>(readPictureSizes(content));
    // Stages depend on the pictures' sizes, but not on what they show.
    std::string version = VERSION;
    // The map is sorted by name, so the text does not depend on the order in which the pictures
    // were found.
    for (const auto& [name, size] : *sizes) version += fmt::format(" {} {} {}", name, size.real(), size.imag());

    std::vector<Job> jobs;
    auto everyFile = shared;
    for (const auto& file : stageFiles) {
        everyFile.push_back(file);
        const fs::path output = "assets/data" / file.filename().replace_extension(".json");
        // Captures are copies, because the job runs after this function's locals are gone. The
        // copies of `sizes` share one map.
        jobs.push_back({file, version, withFile(shared, file), {output}, [=](const fs::path& folder) {
                            const Source source = readSource(withFile(shared, file));
                            const Stage stage(stageNumberOf(file), source, *sizes);
                            printWarnings(stage);
                            writeJsonArray(folder / output, stage.items);
                        }});
    }
    const fs::path output = "assets/data/paths.json";
    // Depends on all the stage files, since a change in any of them can change which paths are
    // used.
    jobs.push_back({content / "stages/paths", version, everyFile, {output}, [=](const fs::path& folder) {
                        writeJsonArray(folder / output, collectPaths(shared, stageFiles, *sizes));
                    }});
    return jobs;
}

void previewPaths(const fs::path& content, const fs::path& file, const fs::path& output,
                  const PreviewOptions& options) {
    auto files = sharedFiles(content);
    // The file may itself be a shared one. Read twice, its names would clash with themselves.
    std::erase_if(files, [&](const fs::path& other) { return fs::equivalent(other, file); });
    const Source source = readSource(withFile(files, file));
    PathBook book(source, "");
    std::map<std::string, FlightPath> plotted;
    // Reads the file once more on its own, to learn which names it defines. They are looked up in
    // the full book, and an empty `only` selects them all.
    for (const auto& [name, lines] : readSource({file}).paths) {
        if (name.starts_with(options.only)) plotted.emplace(name, book.find({name}));
    }
    writePng(output, plotPaths(plotted, options.zoom));

    if (!file.stem().string().starts_with(STAGE_PREFIX)) return;
    // Built after the picture is written, so a mistake in the timeline or the scenery still leaves
    // a plot to look at.
    const Stage stage(stageNumberOf(file), source, readPictureSizes(content));
    printWarnings(stage);
    const auto count = [&](const char* kind) {
        return std::ranges::count_if(stage.items, [&](const nlohmann::json& item) { return item["item"] == kind; });
    };
    fmt::print("{:.1f} s and {:.0f} px on NORMAL: {} enemies, {} events, {} pieces of scenery, {} boxes\n",
               stage.duration, stage.odometer.distanceAt(stage.duration), count("enemy"), count("event"),
               count("background"), count("collision"));
}

}  // namespace zumlet::bake
