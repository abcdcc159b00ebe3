#pragma once
// Web requests on libcurl's multi interface, advanced once a frame by a world hook, so a transfer
// never blocks a frame. Requests to "local://<service>/..." are answered in-process by a
// registered local service (the network-time stand-in lives there) on the next poll.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct WebRequest {
    std::string method = "GET";  // "GET" or "POST"
    std::string url;
    std::string body;  // sent as given for POST
    std::vector<std::pair<std::string, std::string>> headers;
    long timeoutMs = 5000;  // 0: no time-out; counted on the frame clock (real time) and by curl
};

// The state of one request; done turns true once, in a frame's poll.
struct WebResult {
    bool done = false;
    bool networkError = false;  // refused, timed out, aborted, unreadable URL
    long status = 0;            // HTTP status, 0 without an answer
    std::string text;           // response body
    std::string error;          // why it failed; empty on success
    std::string effectiveUrl;   // the URL as sent
    // A completed request without a network error and with a 2xx status.
    bool ok() const { return done && !networkError && status >= 200 && status < 300; }
};

struct LocalAnswer {
    long status = 200;
    std::string body;
};

class WebClient {
public:
    using LocalService =
        std::function<LocalAnswer(const std::string& method, const std::string& pathAndQuery)>;

    // An answer longer than this is a failure: no answer of the game's comes near it.
    static constexpr size_t kMaxAnswerBytes = size_t(1) << 20;

    // Starts a request and returns at once; the world's frame loop advances it. A redirect is
    // followed only to the same scheme, host and port.
    static std::shared_ptr<WebResult> Send(WebRequest spec);

    // Percent-encodes a query or form component.
    static std::string Escape(std::string_view text);
    // "k1=v1&k2=v2" with both sides percent-encoded, in the given order.
    static std::string FormEncode(const std::vector<std::pair<std::string, std::string>>& fields);

    // Advances every transfer without waiting. Called once a frame by the hook Send installs.
    static void Poll();
    // Waits up to `ms` for socket activity, then polls. For tools and tests that need the network
    // to move between frames; the game itself never calls it.
    static void WaitForActivity(int ms);
    static size_t activeCount();

    // "local://name/..." requests go to this service; a later registration replaces an earlier one.
    static void RegisterLocalService(const std::string& name, LocalService service);
    // Drops every request (their results read as failed) and the curl state.
    static void Shutdown();
};
