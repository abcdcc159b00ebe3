/*
 * Names the bus messages and defines the body that goes with one of them. Receivers such as
 * LoadingUI compare names by their text, so sender and receiver should both use the constant.
 */
#pragma once
// Message names of the bus.
#include <string>

struct NotiConst {
    static constexpr const char* START_UP = "StartUp";
    static constexpr const char* UPDATE_MESSAGE = "UpdateMessage";
    static constexpr const char* UPDATE_EXTRACT = "UpdateExtract";
    static constexpr const char* UPDATE_DOWNLOAD = "UpdateDownload";
    static constexpr const char* UPDATE_PROGRESS = "UpdateProgress";
    // The identifier and its text are spelled differently, and it is the text that is compared at
    // run time.
    static constexpr const char* LOAD_RPOGRESS = "LoadProgress";
    static constexpr const char* UPDATE_DAILYTASKINFO = "Update_DailyTaskInfo";
    static constexpr const char* UPDATE_ACHEIVEMENTTASK_INFO = "Update_AcheivementTaskInfo";
    static constexpr const char* HUD_ONLINETASK_INFO = "HUD_OnlineTask_Info";
    static constexpr const char* HUD_DAILYTASK_INFO = "HUD_DailyTask_Info";
    static constexpr const char* HUD_ACHIEVEMENT_INFO = "HUD_AchievementTask_Info";
    static constexpr const char* HUD_NEXTLOGINGIFT_INFO = "HUD_NextLoginGift_Info";
    static constexpr const char* HUD_CUROPEN_CLOSE = "HUD_CurOpen_Close";
    static constexpr const char* SCRATCHERS_FINISHED = "Scratchers_Finished";
    static constexpr const char* SCRATCHERS_SHOWALL = "Scratchers_ShowAll";
    static constexpr const char* SCRATCHERS_SHOWBUYTIPPANEL = "Scratchers_ShowBuyTIpPanel";
    static constexpr const char* SCRATCHERS_USETACKET = "Scratchers_UseTacket";
    static constexpr const char* SHOWREWARDSCREEN_GETFINISH = "ShowRewardScreen_GetFinish";
    static constexpr const char* SETTINGSCREEN_ENABLE = "SettingScreen_Enable";
    static constexpr const char* PLAYERDATA_UPDATERES = "Playerdata_UpdateRes";
};

// The body of "LoadProgress".
struct typeLoadInfo {
    // LoadingUI reads the body with any_cast to typeLoadInfo, so a sender has to store this struct
    // itself, not a pointer to it. It takes Progress and Hint1 from it.
    float Progress = 0;
    std::string Hint1;
    std::string Hint2;
};
