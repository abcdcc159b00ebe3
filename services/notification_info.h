#pragma once
// One local notification as the game describes it.
#include <string>

#include "frame/time_manager.h"

struct NotificationInfo {
    std::string title;
    std::string text;
    DateTime fireTime;
    int seconds = 0;     // kept with the record, not used
    bool cycle = false;  // repeats every day
};
