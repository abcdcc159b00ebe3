/*
 * Answers time requests in-process through a handler registered with WebClient under "time". The
 * handler runs when the client polls, so the stamp is taken then and not at sending; other paths
 * or calls get a 404.
 */
#include "platform/web/local_time_service.h"

#include <chrono>

#include "platform/web/web_client.h"

namespace LocalTimeService {

std::string BaseUrl() {
    return "local://time";
}

std::string AnswerFor(int64_t ms) {
    // The stamp is a JSON string, not a number: 1500 gives "t":"1500".
    return R"({"api":"mtop.common.getTimestamp","v":"*","ret":["SUCCESS::调用成功"],"data":{"t":")" +
           std::to_string(ms) + "\"}}";
}

void Register() {
    WebClient::RegisterLocalService("time", [](const std::string&, const std::string& pathAndQuery) {
        if (pathAndQuery.rfind("/rest/api3.do", 0) != 0 ||
            pathAndQuery.find("api=mtop.common.getTimestamp") == std::string::npos)
            return LocalAnswer{404, ""};
        using namespace std::chrono;
        auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
        return LocalAnswer{200, AnswerFor(int64_t(ms))};
    });
}

}  // namespace LocalTimeService
