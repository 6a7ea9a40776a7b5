#pragma once

#include <random>
#include <string>

#include "engine/services/AnalyticsTracker.h"
#include "engine/services/HttpClient.h"

namespace zumlet {

/// Sends page views and events to a Matomo server, one at a time and in the order they were made, since it records
/// them in the order they arrive. A hit that fails is logged and dropped, and so are those made while too many wait.
class MatomoTracker : public AnalyticsTracker {
public:
    /// Hits that may wait, the one under way included.
    static constexpr std::size_t QUEUE_LIMIT = 100;

    MatomoTracker(std::string_view address, std::string_view siteId, HttpOptions http);

    void trackView(std::string_view name) override;
    void trackEvent(std::string_view category, std::string_view action, std::string_view label,
                    std::optional<int> value) override;

private:
    void send(const std::string& fields);

    std::string _endpoint;
    std::string _commonFields;
    std::string _page;  ///< The address of the last page viewed, where the events happen.
    std::minstd_rand _cacheBuster;
    bool _overflowing = false;
    HttpClient _http;
};

}  // namespace zumlet
