#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

namespace zumlet {

/// Stands in for a Nakama and a Matomo server on this machine, and misbehaves on request. It listens on 127.0.0.1
/// only, and holds no answer longer than its delay, or than a silence that it is told to keep.
class LoopbackServer {
public:
    enum class Fault {
        None,
        ServerError,  ///< Status 500.
        Refusal,      ///< Status 400: the request is at fault.
        Drop,         ///< The connection is closed without an answer, and the request never reaches the server.
        Delay,        ///< It waits `delaySeconds`, then serves.
        Jitter,       ///< It waits up to `delaySeconds`, a different time for each request, then serves.
        Malformed,
        Oversized,
        Portal,   ///< Status 200 with a page of its own, as a network that wants its users to sign in first answers.
        Silence,  ///< It waits until told otherwise.
        Random,   ///< One of the others but silence, drawn for each request, or none half of the time; and now and
                  ///< then the token expires.
    };

    static constexpr const char* SERVER_KEY = "sesame";
    static constexpr const char* PLAYER = "me";

    /// What it has been told, and how it answers.
    struct Books {
        Fault fault = Fault::None;
        std::string faulty;  ///< How the requests at fault begin, such as "POST /v2/leaderboard"; empty for all.
        double delaySeconds = 2;
        int validToken = 0;  ///< Raise it, and the token in use has expired.
        std::vector<std::string> deviceIds;
        std::map<std::string, long> best;
        std::vector<std::pair<std::string, long>> scores;  ///< Every score taken, by board, in order.
        int signOuts = 0;
        std::vector<httplib::Params> hits;
    };

    /// The seed is for the random faults.
    explicit LoopbackServer(unsigned int seed = 1) : _dice(seed) {
        const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
            serve(request, response);
        };
        _server.Get(".*", handler).Post(".*", handler).set_keep_alive_max_count(1);
        _port = _server.bind_to_any_port("127.0.0.1");
        listen();
    }

    ~LoopbackServer() {
        change([](Books& books) { books.fault = Fault::None; });
        {
            const std::scoped_lock lock(_mutex);
            _stopping = true;
            _changed.notify_all();
        }
        _server.stop();
    }

    std::string address() const { return "http://127.0.0.1:" + std::to_string(_port); }

    /// Connections are refused until it opens again, on the same port.
    void close() {
        _server.stop();
        _thread = {};
    }

    bool open() {
        if (!_server.bind_to_port("127.0.0.1", _port)) return false;
        listen();
        return true;
    }

    Books books() const {
        const std::scoped_lock lock(_mutex);
        return _books;
    }

    void change(const std::function<void(Books&)>& edit) {
        const std::scoped_lock lock(_mutex);
        edit(_books);
        _changed.notify_all();
    }

    /// Whether every request that came has been answered, within that long.
    bool awaitIdle(std::chrono::milliseconds patience) {
        std::unique_lock lock(_mutex);
        return _changed.wait_for(lock, patience, [this] { return _serving == 0; });
    }

private:
    using Json = nlohmann::json;

    static constexpr unsigned int TOKENS_PER_EXPIRY = 10;
    static constexpr Fault DRAWN[] = {Fault::ServerError, Fault::Refusal,   Fault::Drop,      Fault::Delay,
                                      Fault::Jitter,      Fault::Malformed, Fault::Oversized, Fault::Portal};

    void listen() {
        _thread = std::jthread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }

    static std::string base64Url(std::string_view bytes) {
        constexpr std::string_view DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
        std::string text;
        unsigned int gathered = 0;
        int bits = 0;
        for (const char byte : bytes) {
            gathered = (gathered << 8U | static_cast<unsigned char>(byte)) & 0xFFFFU;
            for (bits += 8; bits >= 6; bits -= 6) text += DIGITS[(gathered >> (bits - 6)) & 0x3FU];
        }
        if (bits > 0) text += DIGITS[(gathered << (6 - bits)) & 0x3FU];
        return text;
    }

    /// Shaped as the real server's: its middle part names the user.
    std::string token() const {
        const Json claims{{"uid", PLAYER}, {"usn", "Buzz"}, {"exp", 4102444800}};
        return base64Url(R"({"alg":"HS256","typ":"JWT"})") + "." + base64Url(claims.dump()) + ".secret-" +
               std::to_string(_books.validToken);
    }

    Fault faultFor(const httplib::Request& request) {
        if (!(request.method + " " + request.path).starts_with(_books.faulty)) return Fault::None;
        if (_books.fault != Fault::Random) return _books.fault;
        if (_dice() % TOKENS_PER_EXPIRY == 0) ++_books.validToken;
        if (_dice() % 2 == 0) return Fault::None;
        return DRAWN[_dice() % std::size(DRAWN)];
    }

    void serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(_mutex);
        ++_serving;
        const Fault fault = faultFor(request);
        if (fault == Fault::Silence) {
            _changed.wait(lock, [this] { return _books.fault != Fault::Silence || _stopping; });
        } else if (fault == Fault::Delay || fault == Fault::Jitter) {
            const double share = fault == Fault::Delay ? 1 : std::uniform_real_distribution(0.0, 1.0)(_dice);
            const auto delay = std::chrono::duration<double>(share * _books.delaySeconds);
            _changed.wait_for(lock, delay, [this] { return _stopping; });
        }
        answer(fault, request, response);
        --_serving;
        _changed.notify_all();
    }

    void answer(Fault fault, const httplib::Request& request, httplib::Response& response) {
        response.status = 200;
        if (fault == Fault::ServerError) {
            response.status = 500;
            response.body = R"({"code":13,"message":"internal error"})";
        } else if (fault == Fault::Refusal) {
            response.status = 400;
            response.body = R"({"code":3,"message":"invalid argument"})";
        } else if (fault == Fault::Drop) {
            response.set_chunked_content_provider("application/json",
                                                  [](std::size_t, httplib::DataSink&) { return false; });
        } else if (fault == Fault::Malformed) {
            response.body = R"({"token": 5, "records": [{"score": )";
        } else if (fault == Fault::Oversized) {
            response.body = Json{{"token", "t"}, {"owner_id", "me"}, {"filler", std::string(1 << 20, 'z')}}.dump();
        } else if (fault == Fault::Portal) {
            response.set_content("<html><body>Welcome! Accept the terms to go on.</body></html>", "text/html");
        } else if (request.path == "/matomo.php") {
            if (request.get_header_value("User-Agent") == "Zumlet/1.3.13") _books.hits.push_back(request.params);
            response.status = 204;
        } else {
            serveBoards(request, response);
        }
    }

    void serveBoards(const httplib::Request& request, httplib::Response& response) {
        const std::string token = this->token();
        const bool signsIn = request.path == "/v2/account/authenticate/device" && request.has_param("create");
        const std::string expected =
            signsIn ? httplib::make_basic_authentication_header(SERVER_KEY, "").second : "Bearer " + token;
        const std::string board = request.path.substr(request.path.rfind('/') + 1);
        Json answer = Json::object();
        if (request.get_header_value("Authorization") != expected) {
            response.status = 401;
            answer = {{"code", 16}, {"message", "unauthenticated"}};
        } else if (signsIn) {
            _books.deviceIds.push_back(Json::parse(request.body).at("id"));
            answer = {{"token", token}, {"refresh_token", "secret-refresh"}};
        } else if (request.path == "/v2/session/logout") {
            _books.signOuts += Json::parse(request.body).at("refresh_token") == "secret-refresh";
        } else if (request.method == "POST") {
            const long score = std::stol(Json::parse(request.body).at("score").get<std::string>());
            _books.best[board] = std::max(_books.best[board], score);
            _books.scores.emplace_back(board, score);
            answer = record(board);
        } else if (_books.best.contains(board) && request.get_param_value("limit") == "10") {
            answer["records"] = {{{"username", "Rival"}, {"owner_id", "rival"}, {"score", "999999"}}, record(board)};
        }
        response.body = answer.dump();
    }

    Json record(const std::string& board) {
        Json row{{"username", "Buzz"}, {"owner_id", PLAYER}, {"rank", "2"}};
        if (_books.best[board] != 0) row["score"] = std::to_string(_books.best[board]);
        return row;
    }

    mutable std::mutex _mutex;
    std::condition_variable _changed;
    Books _books;
    std::mt19937 _dice;
    int _serving = 0;
    bool _stopping = false;
    httplib::Server _server;
    int _port = 0;
    std::jthread _thread;
};

}  // namespace zumlet
