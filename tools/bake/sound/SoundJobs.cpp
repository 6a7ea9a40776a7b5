/*
 * Lists the jobs that make the game's MP3 files. soundJobs() goes through the table of kinds,
 * finds the sources of each and builds a job whose function makes the sound, writes it as raw
 * samples and has LAME encode them. Songs and effects differ only in their table row, above all in
 * the `make` function.
 */
#include "bake/sound/SoundJobs.h"

#include <algorithm>

#include "bake/jobs/Files.h"
#include "bake/jobs/Process.h"
#include "bake/sound/Effect.h"
#include "bake/sound/Mastering.h"
#include "bake/sound/Song.h"

namespace zumlet::bake {
namespace {

struct SoundKind {
    const char* sources;
    const char* extension;
    const char* destination;
    const char* version;
    /// LAME's variable bit rate scale, on which 0 is best.
    const char* quality;
    Sound (*make)(const fs::path& source, const fs::path& scratch);
};

// "music/boss.abc" leads to "music/bossloop.abc".
fs::path loopAfter(const fs::path& intro) {
    return intro.parent_path() / (intro.stem().string() + "loop.abc");
}

Sound song(const fs::path& source, const fs::path& scratch) {
    const Score score = Score::parse(readFile(source));
    Sound sound = perform(score, arrange(score, scratch));
    // An intro has to fit the loop that follows it, so the loop is rendered here as well. Its
    // errors are labelled with its own file name, since the job is named after the intro.
    if (score.ending == Score::Ending::LeadsOn) {
        const fs::path loop = loopAfter(source);
        leadInto(sound, within(loop.filename(), [&] { return song(loop, scratch); }));
    }
    return sound;
}

// The scratch folder goes unused, but the signature has to match SoundKind::make.
Sound effect(const fs::path& source, const fs::path&) {
    return makeEffect(readFile(source));
}

constexpr SoundKind SOUND_KINDS[] = {
    {"music", ".abc", "assets/audio/music", "song 3", "4", song},
    {"sounds", ".sound", "assets/audio", "effect 1", "2", effect},
};

std::string sixteenBitSamples(const Sound& sound) {
    std::string bytes;
    bytes.reserve(4 * sound.size());
    for (const auto [left, right] : sound) {
        for (const float sample : {left, right}) {
            // Clamped first, so that a peak beyond full scale does not wrap round to the other
            // sign. A sample of 1 becomes 32767, stored low byte first as ff 7f, and -1 becomes
            // -32767, stored as 01 80.
            const long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767);
            bytes.push_back(static_cast<char>(value & 0xff));
            bytes.push_back(static_cast<char>(value >> 8));
        }
    }
    return bytes;
}

/// LAME's header records the padding that it adds, so the game's decoder gives back exactly these frames.
void writeMp3(const Sound& sound, const char* quality, const fs::path& file, const fs::path& scratch) {
    const fs::path samples = scratch / "samples.raw";
    writeFile(samples, sixteenBitSamples(sound));
    // Raw samples have no header, so -s has to state their rate. --resample keeps LAME from
    // choosing a lower one for the output.
    runProgram(
        {"lame", "--quiet", "--noreplaygain", "-r", "-s", "44.1", "--resample", "44.1", "-V", quality, samples, file});
}

}  // namespace

std::vector<Job> soundJobs(const fs::path& content) {
    std::vector<Job> jobs;
    for (const SoundKind& kind : SOUND_KINDS) {
        for (const fs::path& source : filesIn(content / kind.sources, kind.extension)) {
            const fs::path output = kind.destination / source.filename().replace_extension(".mp3");
            std::vector inputs = {source};
            // The intro's sound is made from its loop too, so the loop belongs to its inputs.
            if (fs::exists(loopAfter(source))) inputs.push_back(loopAfter(source));
            // Captures copies, because the loop's variables are gone by the time a returned job
            // runs. `folder` serves both as scratch space and as the root of the output path.
            jobs.push_back({source, kind.version, inputs, {output}, [=](const fs::path& folder) {
                                writeMp3(kind.make(source, folder), kind.quality, folder / output, folder);
                            }});
        }
    }
    return jobs;
}

}  // namespace zumlet::bake
