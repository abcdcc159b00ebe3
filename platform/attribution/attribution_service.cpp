#include "platform/attribution/attribution_service.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/application.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/time.h"
#include "platform/world.h"

namespace {
std::string UtcNow() {
    auto now = std::chrono::system_clock::now();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    // Whole seconds go through the calendar conversion and the rest is printed as milliseconds:
    // 1500 ms since the epoch ends in 00:00:01.500Z.
    std::time_t seconds = std::time_t(ms / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char buf[80];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, int(ms % 1000));
    return buf;
}
}  // namespace

AttributionService::AttributionService(World& world) : world_(world) {
    hook_ = world_.AddHook(FramePhase::Input, [this] { Frame(); });
}

AttributionService::~AttributionService() {
    world_.RemoveHook(hook_);
}

AttributionService& AttributionService::Current() {
    World* world = World::Current();
    if (!world) throw std::logic_error("no world for attribution");
    return world->Service<AttributionService>();
}

std::filesystem::path AttributionService::EventsPath() {
    return Application::statePath() / "analytics.jsonl";
}

void AttributionService::Init(const std::string& devKey, const std::string& receiverName) {
    devKey_ = devKey;
    receiver_ = receiverName;
    initialized_ = true;
    // Calling Init again sets a new due time, so the data is delivered once more.
    deliverAt_ = Time::realtimeSinceStartup() + settings_.conversionDelaySeconds;
}

std::string AttributionService::GetAppsFlyerId() const {
    const std::string device = Application::deviceUniqueIdentifier();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%016zx", std::hash<std::string>{}("install:" + device));
    // Gives 13 hash digits, a dash and the first 8 characters of the device identifier, which has
    // at least 16. The same device identifier gives the same result, so nothing needs storing.
    return std::string(buf).substr(0, 13) + "-" + device.substr(0, 8);
}

bool AttributionService::SendEvent(const std::string& eventName, const Values& values) {
    nlohmann::ordered_json line;
    line["time"] = UtcNow();
    line["event"] = eventName;
    nlohmann::ordered_json map = nlohmann::ordered_json::object();
    // A key that occurs twice keeps its first place in the line but takes the last value.
    for (auto& [k, v] : values) map[k] = v;
    line["values"] = map;
    std::ofstream out(EventsPath(), std::ios::app | std::ios::binary);
    // The dump has no indentation and escapes line breaks inside strings, so an event stays on one
    // line. Bytes that are not valid UTF-8 are replaced; the default handler would throw.
    out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    // Flushed before the check, because a full disk may show only when the buffer is written out.
    out.flush();
    if (!out) {
        Log::Error("analytics: cannot write " + EventsPath().string());
        return false;
    }
    return true;
}

std::string AttributionService::ConversionData(const std::string& status) {
    nlohmann::ordered_json data;
    std::string lower;
    // Lower case serves the comparison only, so "ORGANIC" matches while a campaign name keeps its
    // own spelling. The cast is needed because tolower is undefined for negative char values.
    for (char c : status) lower += char(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "organic") {
        data["af_status"] = "Organic";
        data["af_message"] = "organic install";
    } else {
        data["af_status"] = "Non-organic";
        data["media_source"] = "standin_network";
        data["campaign"] = status;
    }
    data["is_first_launch"] = true;
    return data.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void AttributionService::Frame() {
    if (deliverAt_ < 0 || Time::realtimeSinceStartup() < deliverAt_) return;
    // Disarmed before the callback, so the data goes out once per Init, and a due time set by an
    // Init inside the callback survives. A missing receiver uses up the delivery too: it is logged
    // and not tried again.
    deliverAt_ = -1;
    GameObject* receiver = GameObject::Find(receiver_);
    auto* callbacks = receiver ? receiver->GetComponent<AttributionCallbacks>() : nullptr;
    if (!callbacks) {
        Log::Warn("attribution: no receiver object '" + receiver_ + "' for the conversion data");
        return;
    }
    callbacks->onConversionDataSuccess(ConversionData(settings_.status));
}
