#pragma once
// The component on "NotificationBehaviour" that schedules the call-back reminders when the app
// goes to the background and cancels them all when it comes back: every evening at 19:00; with
// the money side shown also every day at 12:00, and, while the next-login gift is not taken, once
// at the next anniversary (time of day) of the player's creation.
#include <string>

#include "frame/time_manager.h"
#include "platform/object.h"

class NotificationManager : public Component {
public:
    void OnApplicationPause(bool paused) override;

    // The senders with the application's display name as title.
    static void NotificationMessage(const std::string& contents, int hour, bool cycle);
    static void NotificationMessage(const std::string& contents, DateTime nextTime, bool cycle);

    // The first anniversary of `created` (same time of day, whole days later) after `now`.
    static DateTime NextLoginGiftTime(DateTime created, DateTime now);
};
