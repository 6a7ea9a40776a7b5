#pragma once

#include <vector>

#include "engine/display/Container.h"
#include "engine/display/TextFormat.h"
#include "engine/display/Tweens.h"

namespace zumlet {

struct GameStatsData;

/// The interlude's table of the insects killed in a stage: a picture and a count for each kind, in columns. Its entries
/// start hidden.
class KillsTable : public Container {
public:
    KillsTable(const GameStatsData& stats, int top, const TextFormat& format);

    bool hasHiddenEntries() const { return _revealed < _destructionGroup.size(); }

    /// Returns the point where the entry's picture meets its count.
    Point revealNext();
    void fadeOut();

private:
    Container& addEntry(int kind, int kills, const TextFormat& format);
    void arrange(int top);

    std::vector<Container*> _destructionGroup;
    std::size_t _revealed = 0;
    Tweens _tweens;
};

}  // namespace zumlet
