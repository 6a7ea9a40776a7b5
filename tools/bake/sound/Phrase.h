#pragma once

#include "bake/jobs/Job.h"
#include "bake/sound/Score.h"

namespace zumlet::bake {

/// The notes of one voice in one section, timed in bars from the section's start.
using Phrase = std::vector<Note>;

/// Has abc2midi read a written voice, with temporary files in `scratch`. Throws on any warning, and when the voice is
/// not as long as the section's chords.
Phrase readNotation(const Score& score, const Score::Section& section, const Score::Voice& voice,
                    const fs::path& scratch);

/// Plays a figure on the section's chords, or on a drum.
Phrase playFigure(const Score::Section& section, const Score::Voice& voice, const Instrument& instrument);

}  // namespace zumlet::bake
