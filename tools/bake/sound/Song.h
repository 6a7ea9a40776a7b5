#pragma once

#include "bake/jobs/Job.h"
#include "bake/sound/Score.h"
#include "bake/sound/Sound.h"

namespace zumlet::bake {

/// Every note of a song, by player.
struct Arrangement {
    std::map<std::string, std::vector<Note>> notes;
    double seconds = 0;
};

/// Throws, naming section and player, on faulty notation and on a note that its instrument cannot play.
Arrangement arrange(const Score& score, const fs::path& scratch);

/// Plays, mixes and masters a song. Each player is measured and then set to the level that the score asks for, so a
/// mix does not depend on how loud an instrument happens to be in the sound bank.
Sound perform(const Score& score, const Arrangement& arrangement);

}  // namespace zumlet::bake
