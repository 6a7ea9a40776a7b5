/*
 * Checks the two outward services, analytics and store links, at the point where they leave the
 * game. Events pass through `GoogleAnalytics` into a recording tracker, and links are read from
 * the list that the test host keeps of opened addresses.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/testhost/TestHost.h"
#include "game/core/GoogleAnalytics.h"
#include "game/core/StoreLinks.h"
#include "game/data/BuildSettings.h"

namespace zumlet {
namespace {

// One recorded call. An empty `value` means that the tracker was given none, which differs from
// being given 0.
struct Told {
    std::string label;
    std::optional<int> value;
    friend bool operator==(const Told&, const Told&) = default;
};

/// Writes down what reaches the analytics service.
class Tape : public AnalyticsTracker {
public:
    // The tape is handed over to `GoogleAnalytics`, so it writes into a vector owned by the test,
    // which has to outlive the analytics object.
    explicit Tape(std::vector<Told>& told) : _told(told) {}
    void trackView(std::string_view name) override { _told.push_back({std::string(name), std::nullopt}); }
    void trackEvent(std::string_view, std::string_view, std::string_view label, std::optional<int> value) override {
        _told.push_back({std::string(label), value});
    }

private:
    std::vector<Told>& _told;
};

TEST(Analytics, AValueGoesOutOnlyWithALabel) {
    // `NO_VALUE` marks an absent value among plain ints. The pair "" and 5 loses its 5, while
    // "L:3" and 5 goes out whole.
    constexpr int NONE = GoogleAnalytics::NO_VALUE;
    const std::tuple<const char*, int, Told> cases[] = {
        {"", 5, {"", std::nullopt}},
        {"L:3", 5, {"L:3", 5}},
        {"L:3", NONE, {"L:3", std::nullopt}},
        {"", NONE, {"", std::nullopt}},
    };
    for (const auto& [label, value, expected] : cases) {
        std::vector<Told> told;
        GoogleAnalytics analytics("id", std::make_unique<Tape>(told));
        analytics.newEvent("GamePlay", "game-over", label, value);
        EXPECT_EQ(told, std::vector{expected}) << label << " " << value;
    }
}

TEST(Analytics, WithoutATrackerTheIdIsEmptyAndCallsAreHarmless) {
    GoogleAnalytics analytics("id", nullptr);
    analytics.pageView("Welcome");
    analytics.newEvent("GamePlay", "game-over", "L:1 #:0", 5);
    EXPECT_EQ(analytics.ANALYTICS_ID(), "");
}

TEST(StoreLinks, AStoreWithoutARatingPageLeadsToTheStudioAndIdsGoInUnchanged) {
    TestHost host;
    Runtime runtime{host};
    Rate::openRatePage("org.example.game", Market::STEAM);
    Rate::openRatePage("org.example.game", Market::GOOGLE_PLAY);
    // The links are kept in the order of the calls: the first, for Steam, is the studio's address,
    // and the second contains the id.
    ASSERT_EQ(host.openedLinks.size(), 2U);
    EXPECT_EQ(host.openedLinks[0], BuildSettings::STUDIO_URL);
    EXPECT_NE(host.openedLinks[1].find("org.example.game"), std::string::npos);

    // The space and the ampersand must come through as they are, not percent-encoded.
    EXPECT_NE(App::returnURL("a b&c").find("a b&c"), std::string::npos);
    EXPECT_EQ(App::returnURL(""), BuildSettings::STUDIO_URL);
}

}  // namespace
}  // namespace zumlet
