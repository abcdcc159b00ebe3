#pragma once
// The clock's one network-time request, as the clock sees it: a GET of the time service whose
// answer text comes back through `onText` (nothing comes back on a failure). The web client
// provides it when it is created; without one the request is refused (false).
#include <functional>
#include <string>

#include "frame/link.h"

class ITimeRequest {
public:
    virtual ~ITimeRequest() = default;
    virtual bool RequestTime(std::function<void(const std::string&)> onText, int timeoutSeconds) = 0;
};

struct NullTimeRequest : ITimeRequest {
    bool RequestTime(std::function<void(const std::string&)>, int) override { return false; }
};
using TimeRequestLink = Link<ITimeRequest, NullTimeRequest>;
