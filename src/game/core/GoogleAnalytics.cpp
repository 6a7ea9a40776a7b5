/*
 * Passes views and events on to an optional tracker. A stage event goes through newEvent, whose
 * null check covers it too.
 */
#include "game/core/GoogleAnalytics.h"

#include <fmt/core.h>

#include "game/data/GameVars.h"

namespace zumlet {

// `_id` is declared before `_tracker` and so is set first, while `tracker` still holds its
// pointer. Without a tracker the id stays empty.
GoogleAnalytics::GoogleAnalytics(std::string_view id, std::unique_ptr<AnalyticsTracker> tracker)
    : _id(tracker ? id : ""), _tracker(std::move(tracker)) {}

void GoogleAnalytics::newEvent(std::string_view category, std::string_view action, std::string_view label, int value) {
    if (!_tracker) return;
    const bool hasValue = !label.empty() && value != NO_VALUE;
    _tracker->trackEvent(category, action, label, hasValue ? std::optional(value) : std::nullopt);
}

void GoogleAnalytics::pageView(std::string_view page) {
    if (_tracker) _tracker->trackView(page);
}

void GoogleAnalytics::stageEvent(std::string_view action) {
    newEvent(EVENT_GAMEPLAY_INGAME, action,
             fmt::format("L:{} #:{}", GameVars::running().currentLevel, GameVars::DIFFICULTY_LEVEL));
}

}  // namespace zumlet
