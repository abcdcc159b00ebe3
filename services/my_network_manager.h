#pragma once
// The game's HTTP client: GET with query parameters, form POST and JSON POST, each a routine on
// this component that hands the answer to a success action or calls the failure action. Transfers
// run on the platform's web client and are polled between frames, so no frame waits on the network.
//
//   MyNetWorkManager::Instance()->SendGetMessage(url, {{"a", "1"}}, [](const std::string& text) {...},
//                                                [] { ... }, MyNetWorkManager::TIMEOUT);
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "frame/manager_base.h"
#include "frame/time_request.h"
#include "platform/log.h"
#include "platform/record_fields.h"
#include "platform/routine.h"
#include "platform/web/web_client.h"

// Parameters in their given order.
using WebParams = std::vector<std::pair<std::string, std::string>>;

class MyNetWorkManager : public ManagerBase<MyNetWorkManager>, public ITimeRequest {
public:
    static constexpr int TIMEOUT = 5;  // seconds
    using TextAction = std::function<void(const std::string&)>;
    using ErrorAction = std::function<void()>;

    static MyNetWorkManager* Instance();
    void Init();
    // It answers the clock's time request for as long as it exists.
    void Awake() override { TimeRequestLink::Set(this); }
    void OnDestroy() override { TimeRequestLink::Clear(this); }
    bool RequestTime(std::function<void(const std::string&)> onText, int timeoutSeconds) override;

    void SendGetMessage(const std::string& url, const WebParams& post, TextAction onText, ErrorAction onError,
                        int timeOut);
    void SendPostMessage(const std::string& url, const WebParams& post, TextAction onText,
                         ErrorAction onError, int timeOut);
    void SendJson(const std::string& url, const std::string& jsonData, TextAction onText, ErrorAction onError,
                  int timeOut);
    // As SendJson, with the answer read into a T (a record with a field list); an empty answer
    // calls nothing.
    template <class T>
    void SendJson(const std::string& url, const std::string& jsonData, std::function<void(const T&)> onRecord,
                  ErrorAction onError, int timeOut) {
        TextAction onText;
        if (onRecord)
            onText = [onRecord](const std::string& text) {
                if (text.empty()) return;
                std::string error;
                auto rec = FromJsonText<T>(text, &error);
                if (!rec) throw std::runtime_error("answer is not a record: " + error);
                onRecord(*rec);
            };
        SendJson(url, jsonData, std::move(onText), std::move(onError), timeOut);
    }

    // An answer as the log shows it: its first kLoggedAnswerBytes bytes, marked when cut.
    static constexpr size_t kLoggedAnswerBytes = 512;
    static std::string LoggedAnswer(const std::string& text);

    // The query "?k=v&..." (both sides percent-encoded), or nothing for no parameters.
    static std::string QueryOf(const WebParams& params);

private:
    Routine SendHttpMessage(std::string url, WebParams post, std::string method, TextAction onText,
                            ErrorAction onError, int timeOut);
    Routine SendJsonMessage(std::string url, std::string jsonData, TextAction onText, ErrorAction onError,
                            int timeOut);
    // How an answer is logged: what was sent under which name, and the answer's name.
    struct SentReport {
        std::string sentName, sent, answerName;
        bool logUnread = false;  // log a good answer that nobody reads, too
    };
    // Sends `request` on the frame loop and reports its answer: the text to `onText` (logged with
    // what was sent), or a logged failure and `onError`.
    Routine SendAndReport(WebRequest request, std::string url, SentReport report, TextAction onText,
                          ErrorAction onError);
};
