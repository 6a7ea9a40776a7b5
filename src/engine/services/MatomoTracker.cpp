#include "engine/services/MatomoTracker.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/InstallationId.h"

namespace zumlet {
namespace {

constexpr std::size_t VISITOR_ID_DIGITS = 16;

/// A page view must have an address, though no such page exists.
constexpr std::string_view PAGE_ROOT = "https://game.invalid/";

}  // namespace

MatomoTracker::MatomoTracker(std::string_view address, std::string_view siteId, HttpOptions http)
    : _endpoint(fmt::format("{}/matomo.php", address)),
      _commonFields(fmt::format(
          "idsite={}&rec=1&apiv=1&send_image=0&_id={}", urlEncode(siteId),
          installationId(Runtime::current().host().encryptedStore(), "services/visitorId", VISITOR_ID_DIGITS))),
      _http(std::move(http)) {}

void MatomoTracker::trackView(std::string_view name) {
    const std::string page = urlEncode(name);
    send(fmt::format("&action_name={}&url={}", page, urlEncode(std::string(PAGE_ROOT) + page)));
}

void MatomoTracker::trackEvent(std::string_view category, std::string_view action, std::string_view label,
                               std::optional<int> value) {
    std::string fields = fmt::format("&ca=1&e_c={}&e_a={}", urlEncode(category), urlEncode(action));
    if (!label.empty()) fields += "&e_n=" + urlEncode(label);
    if (value) fields += fmt::format("&e_v={}", *value);
    send(fields);
}

void MatomoTracker::send(const std::string& fields) {
    _http.send({.url = _endpoint, .body = _commonFields + fields}, [](const HttpResponse& response) {
        if (!response.succeeded()) logError("analytics: a hit was not taken: {}", response.failure);
    });
}

}  // namespace zumlet
