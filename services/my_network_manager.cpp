/*
 * Builds a WebRequest for each GET, form POST or JSON POST and passes them all to one coroutine,
 * SendAndReport. That coroutine checks reachability, starts the transfer, polls it between frames,
 * then logs the outcome and calls at most one of the two actions. The Send...Message builders are
 * ordinary functions that return its Routine, and the public senders start that routine on this
 * component.
 */
#include "services/my_network_manager.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>

#include "frame/app_facade.h"
#include "frame/helper.h"
#include "platform/application.h"
#include "platform/time.h"
#include "platform/web/web_client.h"
#include "services/url.h"

namespace {
bool Reachable() {
    return Application::internetReachability() != NetworkReachability::NotReachable;
}

// Three decimals whatever the size of the value, so a quarter of a second is logged as "0.250".
std::string Seconds(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", s);
    return buf;
}

// "url:{0}-->{1}:{2},{3}:{4},runTime:{5}"
std::string Line(const std::string& url, const std::string& what, const std::string& sent,
                 const std::string& how, const std::string& answer, double runTime) {
    return "url:" + url + "-->" + what + ":" + sent + "," + how + ":" + answer +
           ",runTime:" + Seconds(runTime);
}

}  // namespace

// Only texts above 512 bytes are cut, so reading text[512] is in range. If that byte continues a
// character, the cut steps back to the character's first byte: a three-byte character starting at
// index 511 is dropped whole, 511 bytes are kept and "..." follows.
std::string MyNetWorkManager::LoggedAnswer(const std::string& text) {
    if (text.size() <= kLoggedAnswerBytes) return text;
    // Cut on a character boundary so the log stays valid UTF-8.
    size_t cut = kLoggedAnswerBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut) + "...";
}

namespace {
std::string ErrorText(const WebResult& r) {
    return r.error.empty() ? "HTTP/1.1 " + std::to_string(r.status) : r.error;
}
}  // namespace

MyNetWorkManager* MyNetWorkManager::Instance() {
    return AppFacade::Instance().GetManager<MyNetWorkManager>("NetworkManager");
}

void MyNetWorkManager::Init() {
    Log::Info("MyNetWorkManager Init");
}

// No error action is passed, so the caller is not told when the request fails. True means only
// that the request was handed on, not that `onText` will run.
bool MyNetWorkManager::RequestTime(std::function<void(const std::string&)> onText, int timeoutSeconds) {
    SendGetMessage(URL::TIMEURL(), {}, std::move(onText), nullptr, timeoutSeconds);
    return true;
}

// Every pair appends a trailing "&" and the last one is removed: {a,1},{b,2} becomes "?a=1&b=2".
// The early return for no parameters also keeps pop_back from removing the "?".
std::string MyNetWorkManager::QueryOf(const WebParams& params) {
    if (params.empty()) return {};
    std::string q = "?";
    for (auto& [k, v] : params) q += WebClient::Escape(k) + "=" + WebClient::Escape(v) + "&";
    q.pop_back();  // the last "&"
    return q;
}

void MyNetWorkManager::SendGetMessage(const std::string& url, const WebParams& post, TextAction onText,
                                      ErrorAction onError, int timeOut) {
    StartCoroutine(SendHttpMessage(url, post, "GET", std::move(onText), std::move(onError), timeOut));
}

void MyNetWorkManager::SendPostMessage(const std::string& url, const WebParams& post, TextAction onText,
                                       ErrorAction onError, int timeOut) {
    StartCoroutine(SendHttpMessage(url, post, "POST", std::move(onText), std::move(onError), timeOut));
}

void MyNetWorkManager::SendJson(const std::string& url, const std::string& jsonData, TextAction onText,
                                ErrorAction onError, int timeOut) {
    StartCoroutine(SendJsonMessage(url, jsonData, std::move(onText), std::move(onError), timeOut));
}

// The method is compared in upper case, and anything but "POST" is sent as a GET with the
// parameters in the query.
Routine MyNetWorkManager::SendHttpMessage(std::string url, WebParams post, std::string method,
                                          TextAction onText, ErrorAction onError, int timeOut) {
    // The unsigned char parameter matters: std::toupper is undefined for negative values other
    // than EOF.
    std::transform(method.begin(), method.end(), method.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    WebRequest request;
    request.timeoutMs = long(timeOut) * 1000;
    if (method == "POST") {
        request.method = "POST";
        request.url = url;
        request.body = WebClient::FormEncode(post);
        request.headers.push_back({"Content-Type", "application/x-www-form-urlencoded"});
    } else {
        request.method = "GET";
        request.url = url + QueryOf(post);
    }
    // The request already has its own copy of the URL, so this one can be moved on for the log.
    // For a GET the log therefore shows the URL without its query, and the parameters beside it.
    return SendAndReport(std::move(request), std::move(url), {"post", Helper::GetString(post), "text"},
                         std::move(onText), std::move(onError));
}

Routine MyNetWorkManager::SendJsonMessage(std::string url, std::string jsonData, TextAction onText,
                                          ErrorAction onError, int timeOut) {
    WebRequest request;
    request.method = "POST";
    request.url = url;
    // Copied, not moved, because the same text goes into the report below.
    request.body = jsonData;  // already UTF-8
    request.headers.push_back({"Content-Type", "application/json;charset=utf-8"});
    request.timeoutMs = long(timeOut) * 1000;
    return SendAndReport(std::move(request), std::move(url),
                         {"jsonData", std::move(jsonData), "result", true}, std::move(onText),
                         std::move(onError));
}

// The parameters are taken by value because the coroutine outlives the call that made it; a
// reference to a caller's string could dangle after the first wait.
Routine MyNetWorkManager::SendAndReport(WebRequest request, std::string url, SentReport report,
                                        TextAction onText, ErrorAction onError) {
    double start = Time::realtimeSinceStartup();
    // Without a network no transfer is started and nothing is logged; only the error action tells
    // the caller.
    if (!Reachable()) {
        if (onError) onError();
        co_return;
    }
    // The polling lambda holds its own share of the result, so the object it reads stays alive as
    // long as the lambda does.
    std::shared_ptr<WebResult> result = WebClient::Send(std::move(request));
    // A named awaiter: g++ 12 mishandles a lambda temporary inside the co_await expression.
    WaitAwaiter done = Until([result] { return result->done; });
    co_await done;

    double runTime = Time::realtimeSinceStartup() - start;
    if (result->ok()) {
        if (onText) {
            // Logged before the action runs, so the answer is on record even if the action throws,
            // as the typed SendJson does for text it can't parse. Only the log line is shortened;
            // the action gets the full text.
            Log::Info(Line(url, report.sentName, report.sent, report.answerName, LoggedAnswer(result->text),
                           runTime));
            onText(result->text);
        } else if (report.logUnread) {
            Log::Info("url:" + url + "-->" + report.sentName + ":" + report.sent);
        }
    } else {
        Log::Warn(Line(url, report.sentName, report.sent, "error", ErrorText(*result), runTime));
        if (onError) onError();
    }
}
