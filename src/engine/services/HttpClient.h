#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Signal.h"

namespace zumlet {

struct HttpRequest {
    std::string url;
    std::vector<std::string> headers;
    std::string basicUser;  ///< For basic authentication, with an empty password.
    std::string body;       ///< With one it is a POST, without it a GET.
};

struct HttpResponse {
    long status = 0;  ///< 0 if no whole answer came.
    std::string body;
    std::string failure;  ///< Why not, in words that are safe to log.

    bool succeeded() const { return status >= 200 && status < 300; }
};

struct HttpOptions {
    std::string userAgent;
    double timeoutSeconds = 10;
    bool oneAtATime = false;  ///< Each request waits for the answer to the one before, so they arrive in order.
};

/// Sends requests from a thread of its own, so that none delays a frame, and hands the answers back between frames.
/// Destroying it abandons what is under way. Certificates are verified and redirects are not followed.
class HttpClient {
public:
    using Answer = std::function<void(const HttpResponse&)>;

    static constexpr std::size_t LARGEST_ANSWER = 256 * 1024;

    explicit HttpClient(HttpOptions options);
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    ~HttpClient();

    void send(HttpRequest request, Answer answer);

    /// Requests sent and not yet answered.
    std::size_t unanswered() const { return _waiting.size(); }

private:
    class Worker;

    void deliver();

    std::unique_ptr<Worker> _worker;
    std::map<long, Answer> _waiting;
    long _nextId = 0;
    Connection _tick;
};

/// Percent-encodes all but letters, digits and "-._~".
std::string urlEncode(std::string_view text);

}  // namespace zumlet
