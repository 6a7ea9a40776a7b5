/*
 * Builds an entry for each kind of insect that was killed and may be shown, lays the entries out
 * in columns and uncovers them one at a time. The constructor fills `_destructionGroup` in order
 * of kind, and that order then rules the layout, the reveal and the fade.
 */
#include "game/screens/KillsTable.h"

#include <fmt/core.h>

#include "engine/display/MovieClip.h"
#include "engine/display/TextField.h"
#include "game/core/Assets.h"
#include "game/core/Main.h"
#include "game/util/CustomVector.h"
#include "game/util/Random.h"

namespace zumlet {
namespace {

constexpr double INSECT_SCALE = 0.75;  // Or less, for those that would not fit their plate.
constexpr double INSECT_ROOM = 104;    // The plate's pale end, to the left of the entry's origin.
constexpr double COLUMN_END = 570;
constexpr double ENTRY_SECONDS = 0.4;
constexpr double ENTRY_RISE = 20;
constexpr double ENTRY_SINK = 50;
constexpr double SECONDS_BETWEEN_SINKS = 0.05;
constexpr double COUNT_LEFT = 10, COUNT_WIDTH = 140;
constexpr double COUNT_BOX_SHARE = 0.95, COUNT_TEXT_SHARE = 0.88;  // Of the tally's font size.
constexpr double SLOWEST_WINGS = 8, FASTEST_WINGS = 20;

}  // namespace

KillsTable::KillsTable(const GameStatsData& stats, int top, const TextFormat& format) {
    touchable = false;
    for (int kind = 0; kind < GameStatsData::ENEMY_TYPES; ++kind) {
        const int kills = stats.currentStageKills[kind];
        if (kills > 0 && GameStatsData::allowedEnemyToShow(kind))
            _destructionGroup.push_back(&addEntry(kind, kills, format));
    }
    arrange(top);
}

Container& KillsTable::addEntry(int kind, int kills, const TextFormat& format) {
    auto& entry = add<Container>();
    entry.visible = false;

    const Assets& assets = *Main::instance().assets;
    auto& plate = entry.add<Image>(assets.getTexture("tally_plate"));
    plate.x = -GameVars::scaled(INSECT_ROOM);

    // The box takes its height from the full font size and the text is shrunk afterwards: size 50
    // gives a box 47 high with text of 44.
    auto& count = entry.add<TextField>(GameVars::scaledPixels(COUNT_WIDTH), truncate(format.size * COUNT_BOX_SHARE),
                                       fmt::format("x {}", kills), format);
    count.format.size *= COUNT_TEXT_SHARE;
    count.format.hAlign = HAlign::Left;
    count.setPosition(GameVars::scaledPixels(COUNT_LEFT), (plate.height() - count.height()) / 2);

    auto& insect = entry.add<MovieClip>(assets.getTextures(fmt::format("enemy{}_standby_", kind)),
                                        Random::range(SLOWEST_WINGS, FASTEST_WINGS));
    insect.centrePivot();
    insect.rotation = CustomVector::degreesToRadians(90);
    // The height is read before any scale is set. With a plate 100 high, an insect of 200 would be
    // 150 at the usual scale, so it gets 100 / 200 = 0.5.
    insect.setScale(insect.height() * INSECT_SCALE > plate.height() ? plate.height() / insect.height() : INSECT_SCALE);
    insect.setPosition(plate.x / 2, plate.height() / 2);
    return entry;
}

void KillsTable::arrange(int top) {
    const int left = GameVars::SCREEN_X / 6;
    const int columnStep = GameVars::SCREEN_X / 3;
    const int halfStep = columnStep / 2;
    int columns = 0;
    double nextY = top;
    for (Container* entry : _destructionGroup) {
        // An entry at or below the column's end sends `nextY` back to `top`, and that value is
        // what opens a new column here.
        if (nextY == top) ++columns;
        entry->setPosition(left + (columns - 1) * columnStep, nextY);
        nextY = nextY >= GameVars::scaledPixels(COLUMN_END) ? top : nextY + entry->height();
    }
    // One or two columns are centred.
    if (columns == 1) x = columnStep;
    // On a screen 960 wide the columns lie at 160, 480 and 800. A single one moves by 320 to 480,
    // and two move by 160 to 320 and 640.
    if (columns == 2) x = halfStep;
}

Point KillsTable::revealNext() {
    // There is no bounds check, so `hasHiddenEntries` must be true before the call.
    Container& entry = *_destructionGroup[_revealed++];
    entry.visible = true;
    entry.alpha = 0;
    _tweens.seconds(ENTRY_SECONDS).to(entry.alpha, 1).to(entry.y, entry.y - GameVars::scaled(ENTRY_RISE));
    return {x + entry.x, entry.y + entry.height() / 2};
}

void KillsTable::fadeOut() {
    double delay = 0;
    for (Container* entry : _destructionGroup) {
        // Each entry starts 0.05 seconds after the one before: the fifth starts at 0.2 and is gone
        // at 0.6.
        _tweens.seconds(ENTRY_SECONDS, delay)
            .to(entry->alpha, 0)
            .to(entry->y, entry->y + GameVars::scaledPixels(ENTRY_SINK));
        delay += SECONDS_BETWEEN_SINKS;
    }
}

}  // namespace zumlet
