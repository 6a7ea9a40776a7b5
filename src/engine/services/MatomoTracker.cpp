/*
 * Each view or event becomes one form body, made of the common fields built once in the
 * constructor, the fields of its own and a random number, and is posted to a single endpoint.
 * trackView() also moves _page, which later events give as their address, so a view should be
 * tracked before the events that happen on it.
 */
#include "engine/services/MatomoTracker.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/InstallationId.h"

namespace zumlet {
namespace {

constexpr std::size_t VISITOR_ID_DIGITS = 16;

/// A page view must have an address, though no such page exists.
constexpr std::string_view PAGE_ROOT = "https://game.invalid/";

// The order of hits depends on this, so it overrides whatever the caller chose.
HttpOptions inOrder(HttpOptions http) {
    http.oneAtATime = true;
    return http;
}

}  // namespace

MatomoTracker::MatomoTracker(std::string_view address, std::string_view siteId, HttpOptions http)
    : _endpoint(fmt::format("{}/matomo.php", address)),
      _commonFields(fmt::format(
          "idsite={}&rec=1&apiv=1&send_image=0&_id={}", urlEncode(siteId),
          installationId(Runtime::current().host().encryptedStore(), "services/visitorId", VISITOR_ID_DIGITS))),
      _page(PAGE_ROOT),
      _cacheBuster(std::random_device()()),
      _http(inOrder(std::move(http))) {}

void MatomoTracker::trackView(std::string_view name) {
    const std::string page = urlEncode(name);
    // The name is encoded once as part of the address and again as part of the form: "level 1" is
    // "level%201" in _page and "level%25201" in the body.
    _page = std::string(PAGE_ROOT) + page;
    send(fmt::format("&action_name={}&url={}", page, urlEncode(_page)));
}

void MatomoTracker::trackEvent(std::string_view category, std::string_view action, std::string_view label,
                               std::optional<int> value) {
    std::string fields =
        fmt::format("&ca=1&e_c={}&e_a={}&url={}", urlEncode(category), urlEncode(action), urlEncode(_page));
    if (!label.empty()) fields += "&e_n=" + urlEncode(label);
    // A value of 0 is still sent; just an absent one is left out.
    if (value) fields += fmt::format("&e_v={}", *value);
    send(fields);
}

void MatomoTracker::send(const std::string& fields) {
    if (_http.unanswered() >= QUEUE_LIMIT) {
        // The flag lets one line be logged for each run of dropped hits, and the next hit accepted
        // clears it.
        if (!std::exchange(_overflowing, true)) logError("analytics: too many hits wait, so new ones are dropped");
        return;
    }
    _overflowing = false;
    // A proxy could otherwise answer a hit from its cache.
    const std::string body = fmt::format("{}{}&rand={}", _commonFields, fields, _cacheBuster());
    _http.send({.url = _endpoint, .body = body}, [](const HttpResponse& response) {
        if (!response.succeeded()) logError("analytics: a hit was not taken: {}", response.failure);
    });
}

}  // namespace zumlet
