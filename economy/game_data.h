#pragma once
// The economy's fixed message texts (shown by the tip toast) and process-wide flags.
#include <string>

#include "services/notification_texts.h"

class GameData {
public:
    static inline const std::string VIDEO_NO_PLAY = "No Ads Now!";
    static inline const std::string VIDEO_CANT_USEMAGICBAN = "No card for Tips!";
    static inline const std::string VIDEO_WAIT_USEMAGICBANING = "Just a moment,please!";
    static inline const std::string TASK_TASKCANTGET = "Task is uncompleted!";
    static inline const std::string TASK_ACHIEVEMENTCANTGET = "Achievement is uncompleted!";
    static inline const std::string TASK_LOGINORONLINE_ERROT =
        "The bonus is not ready.Please claim it later.";
    static inline const std::string BUY_ITEM_FULL = "This tool can be got 2 times in this level!";
    static inline const std::string HUD_DIALYTIP = "You have already claimed this gift bag.";
    // A daily box not reached yet: {0} is the wins still needed today.
    static inline const std::string HUD_DIALYTIP_WINS = "Win {0} more games today to open this gift bag.";
    static inline const std::string HUD_DIALYTIP_WIN = "Win 1 more game today to open this gift bag.";
    // Nothing here replaces {0}; the amount has to be put in before the text is shown.
    static inline const std::string CASHOUTITEM_COINS_INSUFFICIENT = "You need {0} coins to cash out.";
    static inline const std::string CASHOUTITEM_NEED_NET = "Connect error,please check your network!";
    // These notification texts take their wording from NotificationTexts, so edit it there.
    static inline const std::string NOTIFICATION_12 = NotificationTexts::kMidday;
    static inline const std::string NOTIFICATION_0 = NotificationTexts::kEvening;
    static inline const std::string NOTIFICATION_NEXTLOGINGIFT = NotificationTexts::kNextLoginGift;
    static inline const std::string TIP_NOTENOUGHCOINS = "Not enough coins.";
    // The trailing space belongs to the text and separates whatever is appended to it.
    static inline const std::string TIP_NEXTLOGINGIFT = "Please claim it after ";
    static inline const std::string TITLE_SURPRISE = "Surprise";
    static inline const std::string PACKAGE_TIP_1 = "Need More Money!";
    static inline const std::string PACKAGE_TIP_2 = "Need More iphone piece!";
    static inline const std::string PACKAGE_TIP_3 = "Need More amazon card piece!";
};
