/*
 * Builds the two endpoint addresses from the hosts in the build settings.
 */
#include "services/url.h"

#include "frame/build_settings.h"
#include "platform/web/local_time_service.h"

namespace {
constexpr const char* kTimePath = "/rest/api3.do?api=mtop.common.getTimestamp";
}

std::string URL::TIMEURL() {
    const auto& host = BuildSettings::Get().timeHost;
    if (host.empty()) return LocalTimeService::BaseUrl() + kTimePath;
    return BuildSettings::BaseUrl(host) + kTimePath;
}

// A host without a port gets ":8882/load.do" appended; one that names its port gets only
// "/load.do".
std::string URL::LOAD() {
    const auto& host = BuildSettings::Get().gameServerHost;
    if (host.empty()) return {};
    // The server's usual port, unless the setting names its own.
    return BuildSettings::BaseUrl(host) + (BuildSettings::HasPort(host) ? "" : ":8882") + "/load.do";
}
