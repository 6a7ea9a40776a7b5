#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/services/Leaderboards.h"

namespace zumlet {

struct NakamaSession {
    std::string token;
    std::string refreshToken;
    std::string userId;  ///< Read from the token; empty if it does not say.
};

/// Each gives nothing for an answer that is malformed.
std::optional<NakamaSession> parseNakamaSession(std::string_view answer);
/// The owner of the record that a submission is answered with.
std::optional<std::string> parseNakamaOwner(std::string_view recordAnswer);
Leaderboards::Listing parseNakamaListing(std::string_view answer, std::string_view playerId);

}  // namespace zumlet
