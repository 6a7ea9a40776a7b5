#include "Fuzzing.h"
#include "engine/services/NakamaAnswers.h"

namespace zumlet {

void fuzz(std::string_view input) {
    // The token goes into a header of the next request.
    const auto session = parseNakamaSession(input);
    if (session && session->token.find_first_of("\r\n") != std::string::npos) std::abort();

    const auto listing = parseNakamaListing(input, parseNakamaOwner(input).value_or("me"));
    if (listing && listing->size() > Leaderboards::LISTED_ROWS) std::abort();
}

}  // namespace zumlet
