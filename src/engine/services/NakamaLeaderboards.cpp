/*
 * Signing in trades the installation's device id for a session, and call() sends the other
 * requests with its token. When the server answers 401, the session is renewed by authenticating
 * again and the request is sent once more; calls that fail together share one renewal. _signOuts
 * is counted up by each sign-out, so that an authentication begun before it cannot bring a session
 * back. _playerId marks the player's own rows in listings.
 */
#include "engine/services/NakamaLeaderboards.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/InstallationId.h"

namespace zumlet {
namespace {

using nlohmann::json;

constexpr std::size_t DEVICE_ID_DIGITS = 32;
constexpr long UNAUTHORISED = 401;
constexpr long FIRST_CLIENT_ERROR = 400;
constexpr long FIRST_SERVER_ERROR = 500;
constexpr const char* JSON_BODY = "Content-Type: application/json";
constexpr const char* MALFORMED = "the answer is malformed";

std::string pathOf(const Board& board) {
    return "/v2/leaderboard/" + urlEncode(board.id);
}

void logFailure(std::string_view what, std::string_view why) {
    logError("leaderboards: {} failed: {}", what, why);
}

/// For an answer that was of no use, whatever its status.
std::string whyUseless(const HttpResponse& response) {
    return response.succeeded() ? MALFORMED : response.failure;
}

/// What became of a score whose answer is not the boards' record. The server refuses for good what it calls a fault of
/// the request; an expired token, which gets here only when it could not be renewed, is not the score's fault. An
/// answer of success that is no record may come from whatever stands in the way, such as a network's sign-in page.
Leaderboards::Delivery deliveryWithoutRecord(const HttpResponse& response) {
    // So 400 and 404 are refusals, while 401, 503, a success that is no record, and 0 for no
    // answer leave the score undelivered.
    const bool refused = response.status >= FIRST_CLIENT_ERROR && response.status < FIRST_SERVER_ERROR &&
                         response.status != UNAUTHORISED;
    return refused ? Leaderboards::Delivery::Refused : Leaderboards::Delivery::Undelivered;
}

}  // namespace

NakamaLeaderboards::NakamaLeaderboards(std::string_view address, std::string_view serverKey, HttpOptions http)
    : _address(address), _serverKey(serverKey), _http(std::move(http)) {}

// Reports an empty text on success and the reason otherwise. The stored device id is the same each
// time, so a renewal leads to the same account.
void NakamaLeaderboards::authenticate(std::function<void(const std::string&)> done) {
    const std::string deviceId =
        installationId(Runtime::current().host().encryptedStore(), "services/deviceId", DEVICE_ID_DIGITS);
    HttpRequest request{_address + "/v2/account/authenticate/device?create=true", {JSON_BODY}, _serverKey};
    request.body = json{{"id", deviceId}}.dump();
    _http.send(std::move(request),
               [this, signOuts = _signOuts, report = std::move(done)](const HttpResponse& response) {
                   if (signOuts != _signOuts) return report("signed out meanwhile");
                   const auto session = response.succeeded() ? parseNakamaSession(response.body) : std::nullopt;
                   if (!session) return report(whyUseless(response));
                   _session = session;
                   // A token that names no user leaves the player known from before in place.
                   if (!session->userId.empty()) _playerId = session->userId;
                   report("");
               });
}

// Needs a session, whose token is copied so that the answer can be compared with the one then in
// use. If two calls sent with an old token both get 401, the first renews it; the second either
// joins that renewal or, coming later, finds a new token and is just sent again. The repeat passes
// false for mayRenew, so a second 401 goes to the caller instead of going round for ever.
void NakamaLeaderboards::call(const std::string& path, const std::string& body, const HttpClient::Answer& answer,
                              bool mayRenew) {
    const std::string token = _session->token;
    HttpRequest request{_address + path, {JSON_BODY, "Authorization: Bearer " + token}, {}, body};
    _http.send(std::move(request), [=, this](const HttpResponse& response) {
        if (response.status != UNAUTHORISED || !mayRenew || !_session) return answer(response);
        // Renewed since it was sent.
        if (_session->token != token) return call(path, body, answer, false);
        renew([=, this](const std::string& failure) {
            // The status stays 0 here, so a score that meets this counts as undelivered, not
            // refused.
            if (!failure.empty()) return answer({.failure = "the session could not be renewed: " + failure});
            call(path, body, answer, false);
        });
    });
}

void NakamaLeaderboards::renew(std::function<void(const std::string&)> done) {
    _renewing.push_back(std::move(done));
    // The first caller starts the authentication, and the others wait for its result.
    if (_renewing.size() > 1) return;
    authenticate([this](const std::string& failure) {
        // The list is emptied before the callbacks run, so one that asks for another renewal
        // starts a new one.
        for (const auto& waiting : std::exchange(_renewing, {})) waiting(failure);
    });
}

void NakamaLeaderboards::signIn(std::function<void(bool)> done) {
    authenticate([this, signOuts = _signOuts, report = std::move(done)](const std::string& failure) {
        // After a sign-out the callback is not called at all.
        if (signOuts != _signOuts) return;
        if (!failure.empty()) {
            logFailure("signing in", failure);
            _session.reset();
        }
        report(failure.empty());
    });
}

void NakamaLeaderboards::signOut() {
    // Counted even without a session, since a sign-in may still be under way.
    ++_signOuts;
    if (!_session) return;
    const json tokens{{"token", _session->token}, {"refresh_token", _session->refreshToken}};
    // This must come before the reset, as call() takes the token from the session. It may not
    // renew, which would open a new session just to close it.
    call(
        "/v2/session/logout", tokens.dump(),
        [](const HttpResponse& response) {
            // A session that has expired is over already.
            if (!response.succeeded() && response.status != UNAUTHORISED) logFailure("signing out", response.failure);
        },
        false);
    _session.reset();
}

void NakamaLeaderboards::submit(const Board& board, int score, std::function<void(Delivery)> done) {
    // Nothing is sent and `done` is not called.
    if (!_session) return logError("leaderboards: a score cannot be sent while signed out");
    call(pathOf(board), json{{"score", std::to_string(score)}}.dump(),
         [this, report = std::move(done)](const HttpResponse& response) {
             // Only the boards' record of the player says that they took the score.
             const auto owner = response.succeeded() ? parseNakamaOwner(response.body) : std::nullopt;
             const Delivery delivery = owner ? Delivery::Taken : deliveryWithoutRecord(response);
             if (delivery == Delivery::Refused) logFailure("submitting a score", response.failure + "; it is dropped");
             if (delivery == Delivery::Undelivered) {
                 logFailure("submitting a score", whyUseless(response) + "; it will be sent again");
             }
             // If the token did not name the user, the record's owner does, and later listings can
             // mark the player's row.
             if (owner && _playerId.empty()) _playerId = *owner;
             if (report) report(delivery);
         });
}

void NakamaLeaderboards::list(const Board& board, std::function<void(Listing)> done) {
    if (!_session) return;
    // The empty body makes this a GET.
    call(fmt::format("{}?limit={}", pathOf(board), LISTED_ROWS), {},
         [this, report = std::move(done)](const HttpResponse& response) {
             const Listing rows = response.succeeded() ? parseNakamaListing(response.body, _playerId) : std::nullopt;
             if (!rows) logFailure("listing a board", whyUseless(response));
             report(rows);
         });
}

}  // namespace zumlet
