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
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

/// Numbers come as texts, and one that is 0 does not come at all.
std::optional<long long> numberAt(const json& object, const char* key, long long whenAbsent) {
    if (!object.contains(key)) return whenAbsent;
    const std::string text = textAt(object, key).value_or("");
    long long number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

/// A token goes into a header, where a line break would begin another.
bool isToken(const std::optional<std::string>& text) {
    return text && !text->empty() &&
           std::ranges::all_of(*text, [](char letter) { return letter > ' ' && letter <= '~'; });
}

}  // namespace

std::optional<NakamaSession> parseNakamaSession(std::string_view answer) {
    const json session = parse(answer);
    const auto token = textAt(session, "token");
    if (!isToken(token)) return std::nullopt;
    return NakamaSession{*token, textAt(session, "refresh_token").value_or("")};
}

std::optional<std::string> parseNakamaOwner(std::string_view recordAnswer) {
    return textAt(parse(recordAnswer), "owner_id");
}

Leaderboards::Listing parseNakamaListing(std::string_view answer, std::string_view playerId) {
    const json listing = parse(answer);
    if (!listing.is_object()) return std::nullopt;
    std::vector<ScoreRow> rows;
    const auto records = listing.find("records");
    if (records == listing.end()) return rows;
    if (!records->is_array()) return std::nullopt;

    for (const json& record : *records) {
        if (rows.size() == Leaderboards::LISTED_ROWS) break;
        const auto rank = numberAt(record, "rank", std::ssize(rows) + 1);
        const auto score = numberAt(record, "score", 0);
        if (!record.is_object() || !rank || !score) return std::nullopt;
        const bool isPlayer = !playerId.empty() && textAt(record, "owner_id") == playerId;
        rows.push_back({*rank, textAt(record, "username").value_or(""), *score, isPlayer});
    }
    return rows;
}

}  // namespace zumlet
