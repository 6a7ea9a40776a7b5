/*
 * Turns the content folder into lists of jobs. pictureJobs and builtInJobs walk the folders and
 * hand each entry to the function for its kind, which declares the inputs and outputs and leaves
 * the real work to a run function. Output paths are relative, and run places them under the folder
 * that it is given. The run functions capture by value, because they outlive the call that made
 * them.
 */
#include "bake/pictures/PictureJobs.h"

#include <algorithm>
#include <array>

#include "bake/fonts/BitmapFont.h"
#include "bake/jobs/Files.h"
#include "bake/jobs/Xml.h"
#include "bake/pictures/Atlas.h"
#include "bake/pictures/ImageFiles.h"
#include "bake/pictures/Particles.h"

namespace zumlet::bake {
namespace {

constexpr auto VERSION = "pictures 2";

/// The game loads these as PNG on every device, because compression would spoil their soft edges and gradients.
constexpr std::array UNCOMPRESSED_ATLASES = {
    "backgroundSet1", "backgroundSet2", "backgroundSet4", "forestShadows", "gui_and_game_elements", "loading",
    "messageImages",  "pellix_attack",  "smoke",          "sunriseSet",    "touchPadHelp"};

// Goes by the start of the folder's name, so "boss" also covers "boss2". The answer only chooses
// which PNG writer the atlas gets.
bool holdsOnlyCreatures(std::string_view atlas) {
    constexpr std::string_view PREFIXES[] = {"boss", "enemySheet", "miniBosses", "tb"};
    return std::ranges::any_of(PREFIXES, [atlas](std::string_view prefix) { return atlas.starts_with(prefix); });
}

void addAtlasJob(std::vector<Job>& jobs, const fs::path& source, const fs::path& parts, const fs::path& destination,
                 bool isCompressed) {
    const auto files = filesIn(source, ".svg");
    // A folder without any .svg file gives no job at all, not an empty atlas.
    if (files.empty()) return;
    const std::string base = destination / source.filename();
    Job job{source, VERSION, withIncludedFiles(files, parts), {base + ".png", base + ".xml"}};
    // The .atf file is declared under the same condition that writes it in run, so the two have to
    // change together.
    if (isCompressed) job.outputs.emplace_back(base + ".atf");
    job.run = [=](const fs::path& folder) {
        const Atlas atlas = buildAtlas(readSprites(files, parts));
        const auto write = holdsOnlyCreatures(source.filename().string()) ? writePalettePng : writeCompactPng;
        write(folder / (base + ".png"), atlas.bitmap);
        writeXml(folder / (base + ".xml"), atlas.descriptor(source.filename().string() + ".png"));
        if (isCompressed) writeCompressedTexture(folder / (base + ".atf"), atlas.bitmap);
    };
    jobs.push_back(std::move(job));
}

// Read while the list is being built, because the answer decides the output's extension. The
// result of loading is ignored: a file that cannot be read has no root element, so the attribute's
// value is empty and the picture counts as a JPEG.
bool asksForPng(const fs::path& source) {
    pugi::xml_document document;
    document.load_file(source.c_str());
    return document.document_element().attribute("data-format").value() == std::string_view("png");
}

Job pictureJob(const fs::path& source, const fs::path& parts, const fs::path& destination, bool isPng) {
    const fs::path output = destination / source.filename().replace_extension(isPng ? ".png" : ".jpg");
    return {source, VERSION, withIncludedFiles({source}, parts), {output}, [=](const fs::path& folder) {
                const auto sprites = readSprites({source}, parts);
                // A source file may hold several sprites or frames, but this job has a single
                // output. That is known only after reading, so the check waits until the job runs.
                if (sprites.size() != 1 || sprites[0].frameCount != 1) fail("a picture is one still sprite");
                (isPng ? writeCompactPng : writeJpeg)(folder / output, sprites[0].render(0));
            }};
}

Job particlesJob(const fs::path& source) {
    const fs::path output = "builtin" / source.filename();
    return {source, "particles 2", {source}, {output}, [=](const fs::path& folder) {
                // The check comes before the copy, so a configuration that fails leaves no output
                // behind.
                checkParticles(readXml(source).document_element());
                fs::copy_file(source, folder / output);
            }};
}

}  // namespace

std::vector<Job> pictureJobs(const fs::path& content) {
    const fs::path parts = content / "art/parts";
    std::vector<Job> jobs;
    for (const auto& folder : foldersIn(content / "art/atlases")) {
        // A count of 0 means that the folder is not on the list, and so its atlas is compressed
        // too.
        addAtlasJob(jobs, folder, parts, "assets/images",
                    std::ranges::count(UNCOMPRESSED_ATLASES, folder.filename()) == 0);
    }
    for (const auto& file : filesIn(content / "art/pictures", ".svg")) {
        jobs.push_back(pictureJob(file, parts, "assets/images", asksForPng(file)));
    }
    return jobs;
}

std::vector<Job> builtInJobs(const fs::path& content) {
    const fs::path parts = content / "art/parts";
    std::vector<Job> jobs;
    // Built-in atlases are never compressed, and the built-in pictures below are PNG whatever
    // their data-format says.
    for (const auto& folder : foldersIn(content / "art/builtin")) addAtlasJob(jobs, folder, parts, "builtin", false);
    for (const auto& file : filesIn(content / "art/builtin", ".svg"))
        jobs.push_back(pictureJob(file, parts, "builtin", true));
    for (const auto& file : filesIn(content / "art/fonts", ".xml")) jobs.push_back(fontJob(file));
    for (const auto& file : filesIn(content / "particles", ".xml")) jobs.push_back(particlesJob(file));
    return jobs;
}

}  // namespace zumlet::bake
