#pragma once
// Our stand-in for the platform's local-notification service. The schedule lives in
// notifications.json in the data folder ({"channels": [...], "scheduled": [...]}), rewritten
// whole after every change, so what the game left scheduled can be read after it has gone.
// Cancelling all empties the schedule; sending on a channel that was never registered is refused.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class World;

struct NotificationChannelInfo {
    std::string id, name, description;
    int importance = 3;
    bool canBypassDnd = false;
    bool canShowBadge = true;
    bool enableLights = false;
    bool enableVibration = false;
    int lockScreenVisibility = 0;
    std::vector<int64_t> vibrationPattern;
};

struct LocalNotification {
    std::string title, text;
    int64_t fireTimeMs = 0;        // milliseconds since the Unix epoch
    int64_t repeatIntervalMs = 0;  // 0: once
    int number = 0;                // the badge
};

struct ScheduledNotification {
    int id = 0;
    std::string channelId;
    LocalNotification notification;
};

class NotificationService {
public:
    explicit NotificationService(World&) {}

    static NotificationService& Current();
    static std::filesystem::path FilePath();  // notifications.json in the data folder

    void CancelAllNotifications();
    void RegisterChannel(const NotificationChannelInfo& channel);
    // The id of the scheduled notification, or -1 when the channel is unknown.
    int SendNotification(const LocalNotification& notification, const std::string& channelId);

    const std::vector<ScheduledNotification>& scheduled() const { return scheduled_; }
    const std::vector<NotificationChannelInfo>& channels() const { return channels_; }

    // "yyyy-MM-dd HH:mm:ss" in local time.
    static std::string LocalText(int64_t ms);

private:
    void Save() const;

    std::vector<NotificationChannelInfo> channels_;
    std::vector<ScheduledNotification> scheduled_;
    int nextId_ = 1;
};
