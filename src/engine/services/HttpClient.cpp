/*
 * Requests pass from the caller's thread to a worker thread, which runs them through one curl
 * multi handle, and come back as finished transfers that a tick hands to their callbacks. The
 * callbacks stay behind in _waiting, matched by id, so the worker runs none of the caller's code.
 * What both threads touch is guarded by the worker's mutex; _waiting has no lock, so send()
 * belongs on the thread that ticks.
 */
#include "engine/services/HttpClient.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <cctype>
#include <mutex>
#include <thread>

#include "engine/runtime/Convert.h"
#include "engine/runtime/Runtime.h"

namespace zumlet {
namespace {

constexpr int IDLE_MILLISECONDS = 1000;

// curl keeps pointers into a transfer while it runs, so it lives on the heap and is passed on by
// pointer. The handle is declared last to be freed first, before the headers and body it refers
// to.
struct Transfer {
    long id = 0;
    HttpRequest request;
    HttpResponse response;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{nullptr, curl_easy_cleanup};
};

// Taking fewer bytes than were offered makes curl end the transfer with CURLE_WRITE_ERROR, which
// conclude() puts into words. A body of exactly 262144 bytes still passes.
std::size_t receive(char* data, std::size_t, std::size_t size, void* destination) {
    std::string& body = *static_cast<std::string*>(destination);
    if (body.size() + size > HttpClient::LARGEST_ANSWER) return 0;
    body.append(data, size);
    return size;
}

void prepare(Transfer& transfer, const HttpOptions& options) {
    const HttpRequest& request = transfer.request;
    for (const std::string& header : request.headers) {
        // Appending returns the head of the list, so ownership is released for the call and taken
        // back; otherwise the reset would free the list still being built.
        transfer.headers.reset(curl_slist_append(transfer.headers.release(), header.c_str()));
    }
    transfer.handle.reset(curl_easy_init());
    const auto set = [&transfer](CURLoption option, auto value) {
        curl_easy_setopt(transfer.handle.get(), option, value);
    };
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_HTTPHEADER, transfer.headers.get());
    set(CURLOPT_USERAGENT, options.userAgent.c_str());
    set(CURLOPT_TIMEOUT_MS, long{truncate(options.timeoutSeconds * 1000)});
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L);  // Or leaving would wait for a name look-up.
    set(CURLOPT_WRITEFUNCTION, receive);
    set(CURLOPT_WRITEDATA, &transfer.response.body);
    // curl does not copy this body, so it must stay unchanged in the transfer until the end.
    if (!request.body.empty()) set(CURLOPT_POSTFIELDS, request.body.c_str());
    if (!request.basicUser.empty()) set(CURLOPT_USERNAME, request.basicUser.c_str());
}

// The status stays 0 unless curl finished the exchange, so a time-out never counts as success,
// though the body may hold the part that came. A finished 404 keeps its status and gets the
// failure "status 404".
void conclude(Transfer& transfer, CURLcode result) {
    HttpResponse& response = transfer.response;
    if (result == CURLE_OK) {
        curl_easy_getinfo(transfer.handle.get(), CURLINFO_RESPONSE_CODE, &response.status);
        if (!response.succeeded()) response.failure = fmt::format("status {}", response.status);
    } else {
        response.failure = result == CURLE_WRITE_ERROR ? "the answer is too large" : curl_easy_strerror(result);
    }
    transfer.handle.reset();
}

}  // namespace

class HttpClient::Worker {
public:
    using Transfers = std::vector<std::unique_ptr<Transfer>>;

    explicit Worker(HttpOptions options)
        : _options(std::move(options)), _thread([this](const std::stop_token& stop) { run(stop); }) {}

    void add(long id, HttpRequest request) {
        auto transfer = std::make_unique<Transfer>();
        transfer->id = id;
        transfer->request = std::move(request);
        const std::scoped_lock lock(_mutex);
        _queued.push_back(std::move(transfer));
        // Waking under the lock keeps run() from freeing the multi handle in between. Before it is
        // published no wake is needed, as the loop takes the queue before it first waits.
        if (_multi) curl_multi_wakeup(_multi);
    }

    Transfers takeFinished() { return take(_finished); }

private:
    Transfers take(Transfers& list) {
        const std::scoped_lock lock(_mutex);
        return std::exchange(list, {});
    }

    void run(const std::stop_token& stop) {
        const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
        publish(multi.get());
        const std::stop_callback wake(stop, [&multi] { curl_multi_wakeup(multi.get()); });
        while (!stop.stop_requested()) {
            startQueued();
            int stillRunning = 0;
            curl_multi_perform(_multi, &stillRunning);
            // The next in line starts at once.
            if (collectFinished() > 0) continue;
            // A wake that came just before the wait still ends it at once, so a request added
            // after startQueued() is not held up.
            curl_multi_poll(_multi, nullptr, 0, IDLE_MILLISECONDS, nullptr);
        }
        // The transfers' handles must leave the multi handle before they are freed, and add() must
        // lose sight of it before run() returns and frees it.
        for (const auto& [handle, transfer] : _running) curl_multi_remove_handle(_multi, handle);
        _running.clear();
        publish(nullptr);
    }

    void publish(CURLM* multi) {
        const std::scoped_lock lock(_mutex);
        _multi = multi;
    }

    void startQueued() {
        if (!_options.oneAtATime) {
            for (auto& transfer : take(_queued)) start(std::move(transfer));
        } else if (_running.empty()) {
            if (auto next = takeFirst()) start(std::move(next));
        }
    }

    std::unique_ptr<Transfer> takeFirst() {
        const std::scoped_lock lock(_mutex);
        if (_queued.empty()) return nullptr;
        auto first = std::move(_queued.front());
        _queued.erase(_queued.begin());
        return first;
    }

    void start(std::unique_ptr<Transfer> transfer) {
        prepare(*transfer, _options);
        CURL* const handle = transfer->handle.get();
        curl_multi_add_handle(_multi, handle);
        _running[handle] = std::move(transfer);
    }

    int collectFinished() {
        int remaining = 0;
        int collected = 0;
        while (const CURLMsg* const message = curl_multi_info_read(_multi, &remaining)) {
            ++collected;
            // Removing the handle makes the message invalid, so the result is copied first.
            const CURLcode result = message->data.result;
            auto transfer = std::move(_running.extract(message->easy_handle).mapped());
            curl_multi_remove_handle(_multi, transfer->handle.get());
            conclude(*transfer, result);
            const std::scoped_lock lock(_mutex);
            _finished.push_back(std::move(transfer));
        }
        return collected;
    }

    const HttpOptions _options;
    std::map<CURL*, std::unique_ptr<Transfer>> _running;

    std::mutex _mutex;  // For the next three.
    CURLM* _multi = nullptr;
    Transfers _queued;
    Transfers _finished;

    // Declared last, so that the thread starts once the fields it uses exist, and is joined before
    // they go.
    std::jthread _thread;
};

HttpClient::HttpClient(HttpOptions options)
    : _worker(std::make_unique<Worker>(std::move(options))),
      _tick(Runtime::current().tick.connect([this] { deliver(); })) {}

HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request, Answer answer) {
    _waiting[_nextId] = std::move(answer);
    _worker->add(_nextId++, std::move(request));
}

void HttpClient::deliver() {
    if (_waiting.empty()) return;
    // The entry leaves _waiting before its callback runs, so the callback can send again and
    // unanswered() no longer counts this one.
    for (const auto& transfer : _worker->takeFinished()) _waiting.extract(transfer->id).mapped()(transfer->response);
}

std::string urlEncode(std::string_view text) {
    std::string encoded;
    for (const char letter : text) {
        // isalnum() is undefined for a negative char. An "é" in UTF-8 is two bytes and becomes
        // "%C3%A9".
        const auto byte = static_cast<unsigned char>(letter);
        const bool plain =
            (byte < 128 && std::isalnum(byte)) || std::string_view("-._~").find(letter) != std::string_view::npos;
        encoded += plain ? std::string(1, letter) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

}  // namespace zumlet
