#include "services/url.h"

#include "frame/build_settings.h"
#include "platform/web/local_time_service.h"

namespace {
constexpr const char* kTimePath = "/rest/api3.do?api=mtop.common.getTimestamp";
}

std::string URL::TIMEURL() {
    const auto& host = BuildSettings::Get().timeHost;
    if (host.empty()) return LocalTimeService::BaseUrl() + kTimePath;
    return "http://" + host + kTimePath;
}

std::string URL::LOAD() {
    const auto& host = BuildSettings::Get().gameServerHost;
    if (host.empty()) return {};
    return "http://" + host + ":8882/load.do";
}
