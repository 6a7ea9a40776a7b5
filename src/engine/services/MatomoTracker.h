#pragma once

#include <string>

#include "engine/services/AnalyticsTracker.h"
#include "engine/services/HttpClient.h"

namespace zumlet {

/// Sends page views and events to a Matomo server. A hit that fails is logged and dropped.
class MatomoTracker : public AnalyticsTracker {
public:
    MatomoTracker(std::string_view address, std::string_view siteId, HttpOptions http);

    void trackView(std::string_view name) override;
    void trackEvent(std::string_view category, std::string_view action, std::string_view label,
                    std::optional<int> value) override;

private:
    void send(const std::string& fields);

    std::string _endpoint;
    std::string _commonFields;
    HttpClient _http;
};

}  // namespace zumlet
