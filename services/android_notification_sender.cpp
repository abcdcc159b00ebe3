/*
 * Schedules local notifications on a single channel. Init resets that channel and creates the kept
 * object once per run. The overloads taking an hour or a DateTime both build a NotificationInfo
 * and end in the last overload, which numbers it and hands it to the service. They share
 * _notificationId, which returns to 1 with each channel reset and world teardown.
 */
#include "services/android_notification_sender.h"

#include <chrono>
#include <ctime>

#include "frame/singleton.h"
#include "platform/log.h"
#include "platform/notifications/notification_service.h"
#include "services/notification_manager.h"

namespace {
constexpr int64_t kDayMs = 24LL * 3600 * 1000;
}

void AndroidNotificationSender::Init() {
    if (_isInitialized) return;
    ResetNotificationChannel();
    GameObject* go = GameObject::Create("NotificationBehaviour");
    go->AddComponent<NotificationManager>();
    go->DontDestroyOnLoad();
    _isInitialized = true;
    // Once per run: the next world is a new run.
    FrameReset::OnWorldTeardown([] {
        _isInitialized = false;
        _notificationId = 1;
    });
}

void AndroidNotificationSender::ResetNotificationChannel() {
    _notificationId = 1;
    auto& service = NotificationService::Current();
    service.CancelAllNotifications();
    NotificationChannelInfo channel;
    channel.id = kChannelId;
    channel.name = "Default Channel";
    channel.description = "Generic notifications";
    channel.importance = 4;
    channel.canBypassDnd = false;
    channel.canShowBadge = true;
    channel.enableLights = true;
    channel.enableVibration = false;
    channel.lockScreenVisibility = 1;
    service.RegisterChannel(channel);
    Log::Info("ResetNotificationChannel");
}

DateTime AndroidNotificationSender::Now() {
    if (TimeManager* clock = TimeManager::Instance()) return clock->Now();
    return TimeManager::DeviceNow();
}

// At 14:30, hour 15 gives today 15:00 and hour 9 gives tomorrow 09:00. The comparison is strict,
// so at exactly 09:00:00.000 hour 9 still gives today, while half a second later it gives
// tomorrow.
DateTime AndroidNotificationSender::NextFireTime(int hour, DateTime now) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    local.tm_hour = hour;
    local.tm_min = 0;
    local.tm_sec = 0;
    // -1 lets mktime find out whether summer time applies at the new hour, instead of keeping the
    // state that held at `now`.
    local.tm_isdst = -1;
    DateTime fire = std::chrono::time_point_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::from_time_t(std::mktime(&local)));
    if (fire < now) {
        // Tomorrow by the calendar, so a change of summer time keeps the hour.
        local.tm_mday += 1;
        // The first mktime filled in tm_isdst for today, so it is set to unknown again for
        // tomorrow. mktime also carries an overflowing day: 32 January becomes 1 February.
        local.tm_isdst = -1;
        fire = std::chrono::time_point_cast<std::chrono::milliseconds>(
            std::chrono::system_clock::from_time_t(std::mktime(&local)));
    }
    return fire;
}

void AndroidNotificationSender::SendNotification(const std::string& title, const std::string& text, int hour,
                                                 bool cycle) {
    SendNotification(NotificationInfo{title, text, NextFireTime(hour, Now()), 0, cycle});
}

void AndroidNotificationSender::SendNotification(const std::string& title, const std::string& text,
                                                 DateTime fireTime, bool cycle) {
    // Only this overload drops a past time; the NotificationInfo one sends whatever it is given.
    if (fireTime < Now()) return;
    SendNotification(NotificationInfo{title, text, fireTime, 0, cycle});
}

void AndroidNotificationSender::SendNotification(const NotificationInfo& info) {
    LocalNotification n;
    n.title = info.title;
    n.text = info.text;
    n.fireTimeMs = info.fireTime.time_since_epoch().count();
    // A repeat is a fixed 86,400,000 ms, not a calendar day.
    n.repeatIntervalMs = info.cycle ? kDayMs : 0;
    n.number = _notificationId;
    _notificationId += 1;
    NotificationService::Current().SendNotification(n, kChannelId);
    Log::Info("SendNotification:" + std::to_string(_notificationId));
}
