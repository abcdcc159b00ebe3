/*
 * Answers a web client with canned replies: echoes, redirects, bodies of a chosen size, an error,
 * a reply that hangs and a JSON text the test sets. The constructor registers the routes, binds a
 * free port, starts the listening thread and returns once the server runs, so Url() can be used at
 * once. Each handler records its request before it answers, and the test reads the list through
 * seen(). Handlers run on the server's threads, so mutex_ guards the list, the JSON text and the
 * stop flag.
 */
#pragma once
// An HTTP server on 127.0.0.1 inside the test process, for the web client's tests. Requests are
// recorded; the "/hang" handler holds its answer until the server is stopped.
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class WebTestServer {
public:
    struct Seen {
        std::string method, target, body, contentType;
        httplib::Params params;
    };

    WebTestServer() {
        // The handlers keep copies of this closure, which outlive the constructor. It frees the
        // lock on return, so a handler may lock mutex_ again afterwards.
        auto record = [this](const httplib::Request& req) {
            std::lock_guard lock(mutex_);
            seen_.push_back(
                {req.method, req.target, req.body, req.get_header_value("Content-Type"), req.params});
        };
        server_.Get("/echo", [record](const httplib::Request& req, httplib::Response& res) {
            record(req);
            res.set_content("got " + req.target, "text/plain");
        });
        server_.Post("/echo", [record](const httplib::Request& req, httplib::Response& res) {
            record(req);
            res.set_content("posted " + req.body, "text/plain");
        });
        server_.Post("/record", [record](const httplib::Request& req, httplib::Response& res) {
            record(req);
            res.set_content(R"({"text":"hi","extra":1})", "application/json");
        });
        server_.Get("/moved", [record](const httplib::Request& req, httplib::Response& res) {
            record(req);
            res.set_redirect("/echo");
        });
        // Moved to the same server under another name, and under another scheme.
        server_.Get("/offsite", [this, record](const httplib::Request& req, httplib::Response& res) {
            record(req);
            // port_ is read through this when the request comes in; at registration it is still 0.
            res.set_redirect("http://localhost:" + std::to_string(port_) + "/echo");
        });
        server_.Get("/tohttps", [this, record](const httplib::Request& req, httplib::Response& res) {
            record(req);
            // The server speaks plain HTTP only, so a client that follows this does not reach
            // /echo.
            res.set_redirect("https://127.0.0.1:" + std::to_string(port_) + "/echo");
        });
        // An answer of n bytes, with its length announced, or streamed in chunks without one.
        server_.Get("/size", [record](const httplib::Request& req, httplib::Response& res) {
            record(req);
            // The request must carry a decimal n, as std::stoul throws on an empty or non-numeric
            // text.
            res.set_content(std::string(std::stoul(req.get_param_value("n")), 'a'), "text/plain");
        });
        server_.Get("/stream", [record](const httplib::Request& req, httplib::Response& res) {
            record(req);
            const size_t n = std::stoul(req.get_param_value("n"));
            // Called again and again with the count of bytes sent so far. For n = 150000 it writes
            // 65536, 65536 and 18928 bytes, then reports the end. n is captured by value because
            // the handler has returned by then.
            res.set_chunked_content_provider("text/plain", [n](size_t offset, httplib::DataSink& sink) {
                if (offset >= n) {
                    sink.done();
                    return true;
                }
                std::string chunk(std::min<size_t>(64 * 1024, n - offset), 'b');
                return sink.write(chunk.data(), chunk.size());
            });
        });
        server_.Get("/fail", [record](const httplib::Request& req, httplib::Response& res) {
            record(req);
            res.status = 500;
            res.set_content("server trouble", "text/plain");
        });
        server_.Get("/hang", [this, record](const httplib::Request& req, httplib::Response& res) {
            record(req);
            std::unique_lock lock(mutex_);
            // Waiting gives up the mutex, so other requests can still be recorded meanwhile. The
            // predicate covers a stop that came before the wait.
            released_.wait(lock, [this] { return stopping_; });
            res.set_content("too late", "text/plain");
        });
        server_.Get("/rest/api3.do", [this, record](const httplib::Request& req, httplib::Response& res) {
            record(req);
            std::lock_guard lock(mutex_);
            res.set_content(timeAnswer_, "application/json");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        // Listening blocks until stop(), so it needs a thread of its own.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~WebTestServer() {
        {
            // Setting the flag under the lock keeps a hanging handler from missing the wake-up
            // between its test and its wait.
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        released_.notify_all();
        // Comes after the release: the listening thread waits for running handlers, so a held one
        // would block the join.
        server_.stop();
        thread_.join();
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    std::string Host() const { return "127.0.0.1:" + std::to_string(port_); }
    void SetTimeAnswer(std::string text) {
        std::lock_guard lock(mutex_);
        timeAnswer_ = std::move(text);
    }
    // Returns a copy, so the test can go through it while further requests arrive.
    std::vector<Seen> seen() {
        std::lock_guard lock(mutex_);
        return seen_;
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable released_;
    bool stopping_ = false;
    std::vector<Seen> seen_;
    std::string timeAnswer_;
};
