#pragma once
// The network-time stand-in: answers "local://time/rest/api3.do?api=mtop.common.getTimestamp"
// from the device clock in the shape of the public time service.
#include <cstdint>
#include <string>

namespace LocalTimeService {
// The base address of the service ("local://time").
std::string BaseUrl();
// The answer text for a time stamp in milliseconds since the Unix epoch.
std::string AnswerFor(int64_t ms);
// Registers the service with the web client (done on the web client's first use as well).
void Register();
}  // namespace LocalTimeService
