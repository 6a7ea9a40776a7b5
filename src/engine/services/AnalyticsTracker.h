#pragma once

#include <optional>
#include <string_view>

namespace zumlet {

/// Takes the page views and events of one tracking id. Nothing is ever reported back.
class AnalyticsTracker {
public:
    virtual ~AnalyticsTracker() = default;

    virtual void trackView(std::string_view name) = 0;

    /// An empty label is none.
    virtual void trackEvent(std::string_view category, std::string_view action, std::string_view label,
                            std::optional<int> value) = 0;
};

}  // namespace zumlet
