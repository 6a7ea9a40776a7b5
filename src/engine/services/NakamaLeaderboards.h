#pragma once

#include <functional>
#include <vector>

#include "engine/services/HttpClient.h"
#include "engine/services/Leaderboards.h"
#include "engine/services/NakamaAnswers.h"

namespace zumlet {

/// The boards on a Nakama server. The player is this device, known by a random id in the encrypted store, and the user
/// that the server made for it is named in the session's token. The requests that meet an expired token wait for one
/// sign-in together, and each is then repeated once. A score counts as taken only once the answer is the player's
/// record on the board.
class NakamaLeaderboards : public Leaderboards {
public:
    NakamaLeaderboards(std::string_view address, std::string_view serverKey, HttpOptions http);

    void signIn(std::function<void(bool)> done) override;
    void signOut() override;
    bool isSignedIn() const override { return _session.has_value(); }
    void submit(const Board& board, int score, std::function<void(Delivery)> done) override;
    void list(const Board& board, std::function<void(Listing)> done) override;

private:
    /// `done` gets why it failed, or an empty text. A sign-out meanwhile is a failure.
    void authenticate(std::function<void(const std::string& failure)> done);
    void call(const std::string& path, const std::string& body, const HttpClient::Answer& answer, bool mayRenew = true);
    /// Signs in again, or joins the sign-in under way.
    void renew(std::function<void(const std::string& failure)> done);

    std::string _address;
    std::string _serverKey;
    std::optional<NakamaSession> _session;
    std::string _playerId;  ///< From the session, or else from the first score submitted.
    int _signOuts = 0;
    std::vector<std::function<void(const std::string&)>> _renewing;  ///< What waits for the sign-in under way.
    HttpClient _http;
};

}  // namespace zumlet
