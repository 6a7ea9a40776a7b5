/*
 * Runs an HTTP server on a loopback port and answers sign-ins, scores, listings and tracking hits
 * from a small set of books. Requests arrive on the server's threads while the test runs on its
 * own, so both sides reach the books under one mutex: the test reads copies and edits them in a
 * callback. The current fault is looked at first and decides whether a request gets as far as the
 * books at all.
 */
#pragma once

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

namespace zumlet {

/// Stands in for a Nakama and a Matomo server on this machine, and misbehaves on request.
class LoopbackServer {
public:
    // Status answers 500, Malformed sends JSON that breaks off, Oversized sends valid JSON of over
    // a mebibyte, and Silence holds requests until the fault changes.
    enum class Fault { None, Status, Malformed, Oversized, Silence };

    static constexpr const char* SERVER_KEY = "sesame";

    /// What it has been told, and how it answers.
    struct Books {
        Fault fault = Fault::None;
        int validToken = 0;  ///< Raise it, and the token in use has expired.
        std::vector<std::string> deviceIds;
        std::map<std::string, long> best;
        int signOuts = 0;
        std::vector<httplib::Params> hits;
    };

    LoopbackServer() {
        const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
            serve(request, response);
        };
        // One request per connection, so no idle connection is kept open between requests.
        _server.Get(".*", handler).Post(".*", handler).set_keep_alive_max_count(1);
        // Binding comes before the thread starts, so the port is known when the constructor
        // returns.
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::jthread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }

    ~LoopbackServer() {
        // Lets go of requests held by Silence; a handler still waiting would keep the server
        // thread from ending, and its join would hang.
        change([](Books& books) { books.fault = Fault::None; });
        _server.stop();
    }

    std::string address() const { return "http://127.0.0.1:" + std::to_string(_port); }

    Books books() const {
        const std::scoped_lock lock(_mutex);
        return _books;
    }

    // The edit runs under the lock, so it must not call books() or change() itself: the mutex is
    // not recursive.
    void change(const std::function<void(Books&)>& edit) {
        const std::scoped_lock lock(_mutex);
        edit(_books);
        _changed.notify_all();
    }

private:
    using Json = nlohmann::json;

    void serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(_mutex);
        // The wait gives up the mutex, so change() can get in to end the silence.
        _changed.wait(lock, [this] { return _books.fault != Fault::Silence; });
        response.status = 200;
        if (_books.fault == Fault::Status) {
            response.status = 500;
        } else if (_books.fault == Fault::Malformed) {
            response.body = R"({"token": 5, "records": [{"score": )";
        } else if (_books.fault == Fault::Oversized) {
            response.body = Json{{"token", "t"}, {"owner_id", "me"}, {"filler", std::string(1 << 20, 'z')}}.dump();
        } else if (request.path == "/matomo.php") {
            // A hit with another user agent also gets 204 but is not entered, so a test waiting
            // for it times out.
            if (request.get_header_value("User-Agent") == "Zumlet/1.3.13") _books.hits.push_back(request.params);
            response.status = 204;
        } else {
            serveBoards(request, response);
        }
    }

    void serveBoards(const httplib::Request& request, httplib::Response& response) {
        // Raising validToken from 0 to 1 changes the expected token, so requests with the old one
        // get 401 until the client signs in again.
        const std::string token = "secret-token-" + std::to_string(_books.validToken);
        const bool signsIn = request.path == "/v2/account/authenticate/device" && request.has_param("create");
        const std::string expected =
            signsIn ? httplib::make_basic_authentication_header(SERVER_KEY, "").second : "Bearer " + token;
        const std::string board = request.path.substr(request.path.rfind('/') + 1);
        Json answer = Json::object();
        // Comes before the branches that write, so a rejected request leaves no trace in the
        // books.
        if (request.get_header_value("Authorization") != expected) {
            response.status = 401;
        } else if (signsIn) {
            _books.deviceIds.push_back(Json::parse(request.body).at("id"));
            answer = {{"token", token}, {"refresh_token", "secret-refresh"}};
        } else if (request.path == "/v2/session/logout") {
            // Adds 1 only if the refresh token is the one handed out at sign-in.
            _books.signOuts += Json::parse(request.body).at("refresh_token") == "secret-refresh";
        } else if (request.method == "POST") {
            const long score = std::stol(Json::parse(request.body).at("score").get<std::string>());
            _books.best[board] = std::max(_books.best[board], score);
            answer = record(board);
        } else if (_books.best.contains(board) && request.get_param_value("limit") == "10") {
            answer["records"] = {{{"username", "Rival"}, {"owner_id", "rival"}, {"score", "999999"}}, record(board)};
        }
        response.body = answer.dump();
    }

    Json record(const std::string& board) {
        Json row{{"username", "Buzz"}, {"owner_id", "me"}, {"rank", "2"}};
        // A best of 0 is left out of the record, so clients have to fill it in.
        if (_books.best[board] != 0) row["score"] = std::to_string(_books.best[board]);
        return row;
    }

    mutable std::mutex _mutex;
    std::condition_variable _changed;
    Books _books;
    httplib::Server _server;
    int _port = 0;
    // Declared last and so destroyed first: it joins while the server, the books and the mutex
    // still exist.
    std::jthread _thread;
};

}  // namespace zumlet
