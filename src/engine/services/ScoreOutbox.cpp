/*
 * Scores pass through two maps: `_waiting` holds the best unsettled score of each board and
 * mirrors the stored record, and `_sending` marks the boards whose score is under way. `submit`
 * and a successful sign-in start sending, and `answered` settles a score, sends a better one that
 * came meanwhile, and releases listings. The numbers drawn from `_sent` order scores against
 * listings, so that a listing can tell which scores it has to wait for.
 */
#include "engine/services/ScoreOutbox.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/runtime/Log.h"

namespace zumlet {
namespace {

using nlohmann::json;

/// An object of board ids and scores.
constexpr std::string_view RECORD = "services/scoresToSend";

}  // namespace

ScoreOutbox::ScoreOutbox(std::unique_ptr<Leaderboards> inner, RecordStore& store, std::vector<Board> boards)
    : _inner(std::move(inner)), _store(store), _boards(std::move(boards)) {
    load();
}

const Board* ScoreOutbox::boardOf(std::string_view id) const {
    const auto board = std::ranges::find(_boards, id, &Board::id);
    return board == _boards.end() ? nullptr : &*board;
}

void ScoreOutbox::load() {
    const std::optional<std::string> text = _store.read(RECORD);
    if (!text) return;
    // With exceptions turned off, a broken text gives a discarded value, which is no object and so
    // takes the path below.
    const json kept = json::parse(*text, nullptr, false);
    if (!kept.is_object()) return logError("leaderboards: the scores that wait to be sent are unreadable");
    for (const auto& [id, score] : kept.items()) {
        // The range is checked before the conversion to int: 3000000000 is an integer, but would
        // not fit. A dropped entry stays in the record until the next `store` rewrites it whole.
        const bool isScore = score.is_number_integer() && score >= 0 && score <= std::numeric_limits<int>::max();
        if (!isScore || !boardOf(id)) {
            logError("leaderboards: a score that waits for the board \"{}\" is dropped: {}", id,
                     isScore ? "there is no such board" : "it is no score");
            continue;
        }
        _waiting[id] = score.get<int>();
    }
}

void ScoreOutbox::store() {
    json kept = json::object();
    for (const auto& [id, score] : _waiting) kept[id] = score;
    _store.write(RECORD, kept.dump());
}

void ScoreOutbox::signIn(std::function<void(bool)> done) {
    // Cleared before the answer comes, so that scores submitted during the sign-in, or after it
    // has failed, are kept.
    _signedOut = false;
    _inner->signIn([this, report = std::move(done)](bool succeeded) {
        // Sending comes before the report, so that a listing requested from within `report`
        // already waits for these scores.
        if (succeeded) sendWaiting();
        report(succeeded);
    });
}

void ScoreOutbox::signOut() {
    _signedOut = true;
    _inner->signOut();
}

// The board must be one of those given to the constructor, since `sendWaiting` looks it up by id
// and dereferences the result. An equal or lower score changes nothing in the record, but still
// prompts another attempt to send what waits.
void ScoreOutbox::submit(const Board& board, int score) {
    if (_signedOut) return;
    const auto kept = _waiting.find(board.id);
    if (kept == _waiting.end() || score > kept->second) {
        _waiting[board.id] = score;
        store();
    }
    sendWaiting();
}

void ScoreOutbox::sendWaiting() {
    if (!_inner->isSignedIn()) return;
    for (const auto& [id, score] : _waiting) {
        // The answer to the score under way sends this one, if it is better.
        if (_sending.contains(id)) continue;
        _sending.emplace(id, _sent++);
        _inner->submit(*boardOf(id), score,
                       [this, board = id, score](Delivery delivery) { answered(board, score, delivery); });
    }
}

void ScoreOutbox::answered(const std::string& board, int score, Delivery delivery) {
    // What waited for this score waits for the better one that follows it.
    const long number = _sending.at(board);
    _sending.erase(board);
    // An undelivered score stays in `_waiting` and is not retried here, which would loop while the
    // network is down. Its listings are let go all the same.
    if (delivery != Delivery::Undelivered) {
        const auto kept = _waiting.find(board);
        if (kept != _waiting.end() && kept->second <= score) {
            _waiting.erase(kept);
            store();
        }
        // A better score came meanwhile.
        if (_waiting.contains(board)) sendWaiting();
        // The follower takes over the older number. Say 100 went out as number 0, a listing was
        // then requested with `after` 1, and 150 came next. 150 is sent as number 1, and 1 < 1
        // would let the listing go too early; renumbered to 0, it still holds the listing back.
        if (const auto next = _sending.find(board); next != _sending.end()) next->second = number;
    }
    listReady();
}

void ScoreOutbox::list(const Board& board, std::function<void(Listing)> done) {
    _listings.push_back({board, _sent, std::move(done)});
    listReady();
}

bool ScoreOutbox::isSendingBefore(const std::string& board, long number) const {
    const auto sending = _sending.find(board);
    return sending != _sending.end() && sending->second < number;
}

// Passes on each listing that no longer has to wait, in order of request. One that is held back
// does not delay those of other boards.
void ScoreOutbox::listReady() {
    for (auto listing = _listings.begin(); listing != _listings.end();) {
        if (isSendingBefore(listing->board.id, listing->after)) {
            ++listing;
            continue;
        }
        _inner->list(listing->board, std::move(listing->done));
        listing = _listings.erase(listing);
    }
}

}  // namespace zumlet
