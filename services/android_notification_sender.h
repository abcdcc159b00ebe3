#pragma once
// Local notifications through the notification stand-in of platform/: the game's one channel,
// the fire times, and the badge numbers (1, 2, 3 ... since the channel was last reset).
#include <string>

#include "frame/time_manager.h"
#include "services/notification_info.h"

class AndroidNotificationSender {
public:
    static constexpr const char* kChannelId = "channel_id";

    static inline int _notificationId = 1;
    static inline bool _isInitialized = false;

    // Once a run: resets the channel and makes the kept "NotificationBehaviour" object.
    static void Init();
    // Cancels everything scheduled and shown, registers the channel, restarts the badges at 1.
    static void ResetNotificationChannel();
    // Today at hour:00:00 local time, or tomorrow when that moment has passed.
    static void SendNotification(const std::string& title, const std::string& text, int hour, bool cycle);
    // Nothing when `fireTime` lies before now.
    static void SendNotification(const std::string& title, const std::string& text, DateTime fireTime,
                                 bool cycle);
    static void SendNotification(const NotificationInfo& info);

    // The next moment at hour:00:00 local time that is not before `now`.
    static DateTime NextFireTime(int hour, DateTime now);
    // The clock of the fire times: the game's clock (TimeManager), device time without one.
    static DateTime Now();
};
