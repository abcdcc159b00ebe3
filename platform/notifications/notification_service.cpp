#include "platform/notifications/notification_service.h"

#include <cstdio>
#include <ctime>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/application.h"
#include "platform/file_util.h"
#include "platform/log.h"
#include "platform/record_writer.h"
#include "platform/world.h"

NotificationService& NotificationService::Current() {
    World* world = World::Current();
    // Callers need a current world; without one this throws rather than returning null.
    if (!world) throw std::logic_error("no world for notifications");
    return world->Service<NotificationService>();
}

std::filesystem::path NotificationService::FilePath() {
    return Application::statePath() / "notifications.json";
}

std::string NotificationService::LocalText(int64_t ms) {
    // Whole seconds only, cut towards zero: 1999 ms becomes 1. The text depends on the machine's
    // time zone, which is why Save writes the raw milliseconds beside it.
    std::time_t seconds = std::time_t(ms / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    char buf[80];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return buf;
}

void NotificationService::CancelAllNotifications() {
    // Channels stay registered and nextId_ is not reset, so later notifications do not reuse
    // cancelled ids.
    scheduled_.clear();
    Save();
}

void NotificationService::RegisterChannel(const NotificationChannelInfo& channel) {
    for (auto& c : channels_) {
        if (c.id == channel.id) {
            // Registering an id again replaces the whole entry in place, so ids stay unique and
            // the order is kept.
            c = channel;
            Save();
            return;
        }
    }
    channels_.push_back(channel);
    Save();
}

int NotificationService::SendNotification(const LocalNotification& notification,
                                          const std::string& channelId) {
    bool known = false;
    for (auto& c : channels_) known = known || c.id == channelId;
    if (!known) {
        Log::Error("notifications: no channel '" + channelId + "', notification dropped");
        return -1;
    }
    scheduled_.push_back({nextId_++, channelId, notification});
    Save();
    return scheduled_.back().id;
}

void NotificationService::Save() const {
    using J = nlohmann::ordered_json;
    J root;
    J channels = J::array();
    for (auto& c : channels_) {
        J j;
        j["id"] = c.id;
        j["name"] = c.name;
        j["description"] = c.description;
        j["importance"] = c.importance;
        j["canBypassDnd"] = c.canBypassDnd;
        j["canShowBadge"] = c.canShowBadge;
        j["enableLights"] = c.enableLights;
        j["enableVibration"] = c.enableVibration;
        j["lockScreenVisibility"] = c.lockScreenVisibility;
        j["vibrationPattern"] = c.vibrationPattern;
        channels.push_back(j);
    }
    J scheduled = J::array();
    for (auto& s : scheduled_) {
        J j;
        j["id"] = s.id;
        j["channel"] = s.channelId;
        j["title"] = s.notification.title;
        j["text"] = s.notification.text;
        j["fireTime"] = LocalText(s.notification.fireTimeMs);
        j["fireTimeMs"] = s.notification.fireTimeMs;
        j["repeatSeconds"] = s.notification.repeatIntervalMs / 1000;
        j["badge"] = s.notification.number;
        scheduled.push_back(j);
    }
    root["channels"] = channels;
    root["scheduled"] = scheduled;
    records::Hand(FilePath(), root.dump(2, ' ', false, J::error_handler_t::replace) + "\n",
                  "notifications: cannot write " + FilePath().string() + ": ");
}
