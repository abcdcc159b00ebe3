#include "platform/web/web_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <map>

#include "platform/log.h"
#include "platform/time.h"
#include "platform/web/local_time_service.h"
#include "platform/world.h"

namespace {

struct Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;  // kept alive for CURLOPT_POSTFIELDS
    std::shared_ptr<WebResult> result;
    int64_t deadline = 0;  // real-time tick of the frame clock after which it has timed out; 0: none
    bool tooLarge = false;
    int hops = 0;  // redirects followed so far
};

constexpr int kMaxRedirects = 10;

struct LocalPending {
    std::string service;
    std::string method;
    std::string pathAndQuery;
    std::shared_ptr<WebResult> result;
};

struct ClientState {
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers;
    std::vector<LocalPending> local;
    std::map<std::string, WebClient::LocalService> services;
    World* hookedWorld = nullptr;
    int hookId = 0;
    bool globalInit = false;
};

ClientState& S() {
    static ClientState s;
    return s;
}

// A short write makes curl abort the transfer, so an endless answer stops at the limit.
size_t Collect(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const size_t n = size * count;
    if (t.result->text.size() + n > WebClient::kMaxAnswerBytes) {
        t.tooLarge = true;
        return 0;
    }
    t.result->text.append(data, n);
    return n;
}

// Scheme, host and port of an address as curl reads it; empty when it cannot be read.
std::string Origin(const char* url) {
    CURLU* u = curl_url();
    std::string origin;
    if (curl_url_set(u, CURLUPART_URL, url, 0) == CURLUE_OK) {
        char* scheme = nullptr;
        char* host = nullptr;
        char* port = nullptr;
        if (curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
            curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
            curl_url_get(u, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK) {
            origin = std::string(scheme) + "://" + host + ":" + port;
            for (char& c : origin) c = char(std::tolower(static_cast<unsigned char>(c)));
        }
        curl_free(scheme);
        curl_free(host);
        curl_free(port);
    }
    curl_url_cleanup(u);
    return origin;
}

void Fail(const std::shared_ptr<WebResult>& r, std::string why) {
    r->done = true;
    r->networkError = true;
    r->error = std::move(why);
}

void EnsureServices() {
    auto& s = S();
    if (!s.services.count("time")) LocalTimeService::Register();
}

// Polls in the input phase of the world the request was sent in; a new world gets a new hook.
void EnsureHook() {
    auto& s = S();
    World* w = World::Current();
    if (!w || s.hookedWorld == w) return;
    s.hookedWorld = w;
    s.hookId = w->AddHook(FramePhase::Input, [] { WebClient::Poll(); });
    w->AtTeardown([w] {
        if (S().hookedWorld == w) {
            S().hookedWorld = nullptr;
            WebClient::Shutdown();
        }
    });
}

// A moved address is followed only on the same scheme, host and port, so an answer can never send
// the game's request somewhere it was not configured to go. True when the transfer starts again.
bool FollowRedirect(Transfer& t, long status) {
    if (status < 300 || status >= 400) return false;
    char* target = nullptr;
    curl_easy_getinfo(t.easy, CURLINFO_REDIRECT_URL, &target);
    if (!target) return false;
    auto& r = *t.result;
    char* current = nullptr;
    curl_easy_getinfo(t.easy, CURLINFO_EFFECTIVE_URL, &current);
    const std::string from = Origin(current ? current : "");
    if (from.empty() || Origin(target) != from) {
        Log::Warn("web request: a redirect to another host or scheme is refused");
        r.error = "redirect to another host refused";
        return false;
    }
    if (++t.hops > kMaxRedirects) {
        r.error = "too many redirects";
        return false;
    }
    std::string next = target;  // copied before the handle lets go of it
    CURLM* multi = S().multi;
    curl_multi_remove_handle(multi, t.easy);
    r.text.clear();
    curl_easy_setopt(t.easy, CURLOPT_URL, next.c_str());
    // As a browser does, a POST answered with 301, 302 or 303 is asked again as a GET.
    if (status != 307 && status != 308) curl_easy_setopt(t.easy, CURLOPT_HTTPGET, 1L);
    curl_multi_add_handle(multi, t.easy);
    return true;
}

void Finish(Transfer& t, CURLcode code) {
    auto& r = *t.result;
    r.done = true;
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    r.status = status;
    if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        r.networkError = true;
        r.text.clear();
        r.error = "answer larger than " + std::to_string(WebClient::kMaxAnswerBytes) + " bytes";
        Log::Warn("web request: " + r.error + ", dropped");
    } else if (!r.error.empty()) {
        // A refused redirect: no answer to hand on.
        r.networkError = true;
        r.text.clear();
    } else if (code != CURLE_OK) {
        r.networkError = true;
        r.error = curl_easy_strerror(code);
    } else if (status < 200 || status >= 300) {
        // A 500 arrives as CURLE_OK: only the status tells it failed.
        r.error = "HTTP/1.1 " + std::to_string(status);
    }
}

}  // namespace

std::shared_ptr<WebResult> WebClient::Send(WebRequest spec) {
    auto& s = S();
    auto result = std::make_shared<WebResult>();
    result->effectiveUrl = spec.url;
    EnsureHook();
    EnsureServices();

    constexpr std::string_view kLocal = "local://";
    if (spec.url.rfind(kLocal, 0) == 0) {
        std::string rest = spec.url.substr(kLocal.size());
        size_t slash = rest.find_first_of("/?");
        std::string name = rest.substr(0, slash);
        std::string path = slash == std::string::npos ? "/" : rest.substr(slash);
        if (!s.services.count(name)) {
            Fail(result, "no local service '" + name + "'");
            return result;
        }
        s.local.push_back({name, spec.method, path, result});
        return result;
    }
    if (spec.url.rfind("http://", 0) != 0 && spec.url.rfind("https://", 0) != 0) {
        Fail(result, "unsupported URL");
        return result;
    }

    if (!s.globalInit) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        s.globalInit = true;
    }
    if (!s.multi) s.multi = curl_multi_init();

    auto t = std::make_unique<Transfer>();
    t->result = result;
    t->easy = curl_easy_init();
    if (!t->easy) {
        Fail(result, "cannot start a transfer");
        return result;
    }
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, spec.url.c_str());
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed by Poll, which checks where they lead; curl itself follows none.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(kMaxAnswerBytes));
    if (spec.timeoutMs > 0) {
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, spec.timeoutMs);
        // The frame clock's real time decides as well, so a headless run with its virtual clock
        // times out after the same number of frames every time.
        t->deadline = Time::RealTicks() + int64_t(spec.timeoutMs) * (kTicksPerSecond / 1000);
    }
    // The loopback needs no proxy; everything else follows the usual proxy variables.
    curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    std::string method = spec.method;
    std::transform(method.begin(), method.end(), method.begin(), ::toupper);
    if (method == "POST") {
        t->body = std::move(spec.body);
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE, long(t->body.size()));
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->body.c_str());
    } else {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    }
    for (auto& [k, v] : spec.headers) t->headers = curl_slist_append(t->headers, (k + ": " + v).c_str());
    if (t->headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    curl_multi_add_handle(s.multi, e);
    s.transfers.push_back(std::move(t));
    return result;
}

std::string WebClient::Escape(std::string_view text) {
    char* out = curl_easy_escape(nullptr, text.data(), int(text.size()));
    if (!out) return {};
    std::string r(out);
    curl_free(out);
    return r;
}

std::string WebClient::FormEncode(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string out;
    for (auto& [k, v] : fields) {
        if (!out.empty()) out += '&';
        out += Escape(k) + "=" + Escape(v);
    }
    return out;
}

void WebClient::Poll() {
    auto& s = S();
    // Local answers first: they were queued during the previous frame.
    auto local = std::move(s.local);
    s.local.clear();
    for (auto& p : local) {
        auto it = s.services.find(p.service);
        if (it == s.services.end()) {
            Fail(p.result, "no local service '" + p.service + "'");
            continue;
        }
        try {
            LocalAnswer a = it->second(p.method, p.pathAndQuery);
            p.result->done = true;
            p.result->status = a.status;
            p.result->text = std::move(a.body);
            if (a.status < 200 || a.status >= 300) p.result->error = "HTTP/1.1 " + std::to_string(a.status);
        } catch (const std::exception& e) {
            Fail(p.result, e.what());
        }
    }
    if (!s.multi || s.transfers.empty()) return;
    int running = 0;
    curl_multi_perform(s.multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(s.multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        auto it = std::find_if(s.transfers.begin(), s.transfers.end(),
                               [&](auto& t) { return t->easy == msg->easy_handle; });
        if (it == s.transfers.end()) continue;
        const CURLcode code = msg->data.result;
        if (code == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo((*it)->easy, CURLINFO_RESPONSE_CODE, &status);
            if (FollowRedirect(**it, status)) continue;
        }
        Finish(**it, code);
        curl_multi_remove_handle(s.multi, (*it)->easy);
        curl_easy_cleanup((*it)->easy);
        curl_slist_free_all((*it)->headers);
        s.transfers.erase(it);
    }
    const int64_t now = Time::RealTicks();
    std::erase_if(s.transfers, [&](std::unique_ptr<Transfer>& t) {
        if (!t->deadline || now <= t->deadline) return false;
        Fail(t->result, curl_easy_strerror(CURLE_OPERATION_TIMEDOUT));
        curl_multi_remove_handle(s.multi, t->easy);
        curl_easy_cleanup(t->easy);
        curl_slist_free_all(t->headers);
        return true;
    });
}

void WebClient::WaitForActivity(int ms) {
    auto& s = S();
    if (s.multi && !s.transfers.empty()) curl_multi_poll(s.multi, nullptr, 0, ms, nullptr);
    Poll();
}

size_t WebClient::activeCount() {
    return S().transfers.size() + S().local.size();
}

void WebClient::RegisterLocalService(const std::string& name, LocalService service) {
    S().services[name] = std::move(service);
}

void WebClient::Shutdown() {
    auto& s = S();
    for (auto& t : s.transfers) {
        if (!t->result->done) Fail(t->result, "aborted");
        curl_multi_remove_handle(s.multi, t->easy);
        curl_easy_cleanup(t->easy);
        curl_slist_free_all(t->headers);
    }
    s.transfers.clear();
    for (auto& p : s.local)
        if (!p.result->done) Fail(p.result, "aborted");
    s.local.clear();
    if (s.multi) {
        curl_multi_cleanup(s.multi);
        s.multi = nullptr;
    }
    if (s.hookedWorld) {
        s.hookedWorld->RemoveHook(s.hookId);
        s.hookedWorld = nullptr;
    }
}
