/*
 * Turns the app's pause and resume events into local notifications, sent through
 * AndroidNotificationSender. Each pause schedules the reminders that the current game facts allow,
 * and each resume resets the channel.
 */
#include "services/notification_manager.h"

#include <chrono>
#include <ctime>

#include "frame/build_settings.h"
#include "services/android_notification_sender.h"
#include "services/game_facts.h"
#include "services/notification_texts.h"

void NotificationManager::OnApplicationPause(bool paused) {
    if (!paused) {
        AndroidNotificationSender::ResetNotificationChannel();
        return;
    }
    // The conditions narrow step by step: the evening reminder needs none, the midday one needs
    // the money side, and the gift one also needs an untaken gift.
    NotificationMessage(NotificationTexts::kEvening, 19, true);
    IGameFacts& facts = GameFacts::Get();
    if (!facts.ShowMoney()) return;
    NotificationMessage(NotificationTexts::kMidday, 12, true);
    if (facts.GotNextLoginGift()) return;
    DateTime created = TimeManager::TicksToDate(facts.CreatTime());
    NotificationMessage(NotificationTexts::kNextLoginGift,
                        NextLoginGiftTime(created, AndroidNotificationSender::Now()), false);
}

// Created on 1 March at 09:30 and asked on 4 March at 08:00, two whole days have passed, so the
// day becomes 1 + 3 and the result is 4 March at 09:30.
DateTime NotificationManager::NextLoginGiftTime(DateTime created, DateTime now) {
    // Whole days by the calendar, as a clock on the wall counts them.
    std::time_t c = std::chrono::system_clock::to_time_t(created);
    std::tm local{};
    localtime_r(&c, &local);
    const auto wholeDays = std::chrono::floor<std::chrono::days>(now - created).count();
    // The day may run past the end of the month; mktime carries it into the next one.
    local.tm_mday += int(wholeDays) + 1;
    // Lets mktime work out daylight saving for the new date, which keeps the wall-clock time.
    local.tm_isdst = -1;
    auto fire = std::chrono::system_clock::from_time_t(std::mktime(&local));
    // The trip through time_t loses the milliseconds, so they are taken from `created` and added
    // back.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(created.time_since_epoch()) % 1000;
    return std::chrono::time_point_cast<std::chrono::milliseconds>(fire) + ms;
}

void NotificationManager::NotificationMessage(const std::string& contents, int hour, bool cycle) {
    AndroidNotificationSender::SendNotification(BuildSettings::Get().displayName, contents, hour, cycle);
}

void NotificationManager::NotificationMessage(const std::string& contents, DateTime nextTime, bool cycle) {
    AndroidNotificationSender::SendNotification(BuildSettings::Get().displayName, contents, nextTime, cycle);
}
