/*
 * Turns the server's JSON into sessions, owners and score rows without throwing on malformed text.
 * Text that does not parse becomes a discarded value, in which the look-ups find nothing, so bad
 * input surfaces as an empty optional at the end. The helpers tell a field that is absent, which
 * often has a sensible default, from one that is there but wrong.
 */
#include "engine/services/NakamaAnswers.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

namespace zumlet {
namespace {

using nlohmann::json;

json parse(std::string_view answer) {
    return json::parse(answer, nullptr, false);
}

std::optional<std::string> textAt(const json& object, const char* key) {
    // Looking up a key in anything but an object gives end(), so callers need not check the type
    // first.
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

/// Numbers come as texts, and one that is 0 does not come at all.
std::optional<long long> numberAt(const json& object, const char* key, long long whenAbsent) {
    if (!object.contains(key)) return whenAbsent;
    // A value that is no text becomes "", which from_chars() rejects, so a bare 5 is malformed
    // where "5" is read.
    const std::string text = textAt(object, key).value_or("");
    long long number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be the number: "12a" stops early and is refused, as is one too large for
    // a long long.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

/// A token goes into a header, where a line break would begin another.
bool isToken(const std::optional<std::string>& text) {
    return text && !text->empty() &&
           std::ranges::all_of(*text, [](char letter) { return letter > ' ' && letter <= '~'; });
}

/// Base64 with "-" and "_", unpadded; nothing if it is not that.
std::optional<std::string> decodeBase64Url(std::string_view text) {
    constexpr std::string_view DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    constexpr int BITS_PER_DIGIT = 6;
    constexpr int BITS_PER_BYTE = 8;
    constexpr unsigned int BITS_IN_HAND = 0xFFFF;  // Never more than a byte and a digit are waiting.
    std::string bytes;
    unsigned int gathered = 0;
    int bits = 0;
    for (const char digit : text) {
        const std::size_t value = DIGITS.find(digit);
        if (value == std::string_view::npos) return std::nullopt;
        // For "TW" the digits are 19 and 22: 19 * 64 + 22 = 1238 holds 12 bits, and shifting out
        // the lowest 4 leaves 77, the byte "M". Those 4 bits wait for the next digit.
        gathered = ((gathered << BITS_PER_DIGIT) | static_cast<unsigned int>(value)) & BITS_IN_HAND;
        bits += BITS_PER_DIGIT;
        if (bits >= BITS_PER_BYTE) {
            bits -= BITS_PER_BYTE;
            bytes += static_cast<char>((gathered >> bits) & 0xFFU);
        }
    }
    return bytes;
}

/// The server's token is a JSON web token, whose middle part names the user it was made for.
std::string userOfToken(std::string_view token) {
    const std::size_t start = token.find('.');
    const std::size_t end = token.find('.', start + 1);
    // With no first dot, start + 1 wraps to 0 and the second search finds nothing either, so both
    // can be tested here. From "a.b.c" the middle "b" is taken.
    if (start == std::string_view::npos || end == std::string_view::npos) return "";
    const auto claims = decodeBase64Url(token.substr(start + 1, end - start - 1));
    return claims ? textAt(parse(*claims), "uid").value_or("") : "";
}

}  // namespace

std::optional<NakamaSession> parseNakamaSession(std::string_view answer) {
    const json session = parse(answer);
    const auto token = textAt(session, "token");
    if (!isToken(token)) return std::nullopt;
    // The token is required, while a missing refresh token or user is left empty.
    return NakamaSession{*token, textAt(session, "refresh_token").value_or(""), userOfToken(*token)};
}

std::optional<std::string> parseNakamaOwner(std::string_view recordAnswer) {
    const json record = parse(recordAnswer);
    // An absent score counts as 0 and is accepted, but a malformed one means this is no record.
    if (!record.is_object() || !numberAt(record, "score", 0)) return std::nullopt;
    return textAt(record, "owner_id");
}

Leaderboards::Listing parseNakamaListing(std::string_view answer, std::string_view playerId) {
    const json listing = parse(answer);
    if (!listing.is_object()) return std::nullopt;
    std::vector<ScoreRow> rows;
    const auto records = listing.find("records");
    // A board without scores may come without the field, so this is an empty listing and not a
    // failure.
    if (records == listing.end()) return rows;
    if (!records->is_array()) return std::nullopt;

    for (const json& record : *records) {
        if (rows.size() == Leaderboards::LISTED_ROWS) break;
        // A record without a rank takes its place in the list, so the third gets 3.
        const auto rank = numberAt(record, "rank", std::ssize(rows) + 1);
        const auto score = numberAt(record, "score", 0);
        // One malformed record spoils the whole listing, rather than leaving a gap in it.
        if (!record.is_object() || !rank || !score) return std::nullopt;
        // While the player is unknown, no row may match, not even one whose owner is empty.
        const bool isPlayer = !playerId.empty() && textAt(record, "owner_id") == playerId;
        rows.push_back({*rank, textAt(record, "username").value_or(""), *score, isPlayer});
    }
    return rows;
}

}  // namespace zumlet
