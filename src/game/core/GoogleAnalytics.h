#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/services/AnalyticsTracker.h"

namespace zumlet {

/// Reports how the game is played. Without a tracker, which a build without an id does not get, it sends nothing.
class GoogleAnalytics {
public:
    static constexpr std::string_view EVENT_GAMEPLAY_INGAME = "GamePlay", EVENT_GAMEPLAY_OTHERS = "GamePlay (Others)",
                                      EVENT_MARKETING = "Marketing", EVENT_OTHERS = "Others", EVENT_CONFIG = "Config",
                                      EVENT_GOOGLEGAMES = "GoogleGames";
    static constexpr int NO_VALUE = -999;

    GoogleAnalytics(std::string_view id, std::unique_ptr<AnalyticsTracker> tracker);

    const std::string& ANALYTICS_ID() const { return _id; }

    /// A value without a label is dropped.
    void newEvent(std::string_view category, std::string_view action, std::string_view label = {},
                  int value = NO_VALUE);
    void pageView(std::string_view page);

    /// A "GamePlay" event labelled with the running game's stage and difficulty.
    void stageEvent(std::string_view action);

private:
    std::string _id;
    std::unique_ptr<AnalyticsTracker> _tracker;
};

/// A desktop build would report in the very same way.
using GoogleAnalyticsDesktop = GoogleAnalytics;

}  // namespace zumlet
