#pragma once
// The two endpoints of the build; their hosts come from the build settings.
#include <string>

struct URL {
    // The network-time service; the local time service when no host is set.
    static std::string TIMEURL();
    // The game server ("/load.do" on port 8882). Configured, never requested. Empty without a host.
    static std::string LOAD();
};
