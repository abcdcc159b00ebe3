#include "economy/game_data_manager.h"

#include <stdexcept>

#include "economy/i_guide_screen.h"
#include "economy/record_compare.h"
#include "economy/task_data_manager.h"
#include "economy/wallet_display.h"
#include "frame/time_manager.h"
#include "platform/application.h"
#include "platform/log.h"
#include "services/my_attribution.h"
#include "services/persistent_master.h"

namespace {
// Loading and saving share this name; changing it would leave existing saves unfound.
constexpr const char* kRecordName = "PlayerData";
}

GameDataManager::~GameDataManager() {
    // The clock handlers capture `this`, so they must be gone before the object is.
    unsubscribeClock();
}

void GameDataManager::InitDataM() {
    Log::Info("GameDataManager--------InitDataM");
    LoginInit(Application::deviceUniqueIdentifier());
}

void GameDataManager::LoginInit(const std::string& uId) {
    // An unreadable file has been kept aside by the store; a new record starts from defaults.
    auto loaded = PersistentMaster::GetJSONData<PlayerData>(kRecordName);
    // A loaded record keeps its stored uId; the argument is used only for a new one.
    if (loaded) {
        mPlayerData = std::make_unique<PlayerData>(std::move(*loaded));
    } else {
        mPlayerData = std::make_unique<PlayerData>();
        int64_t now = TimeManager::GetTimeStamp();
        mPlayerData->creatTime = now;
        mPlayerData->uId = uId;
        // A new record skips the day-change block below, so its first login day is counted here.
        TaskDataManager::Instance().AppendTaskInfo(eTaskType::loginDays, ResourceType::None, 1);
        TaskDataManager::Instance().AddLoginTaskProgress();
        mPlayerData->mLoginTime = now;
        MyAttribution::ReportFirstStartEvents();
    }
    // A brand-new record logged in just now, so it never takes the day change here.
    if (TimeManager::IsNewDayNow(mPlayerData->mLoginTime)) {
        // Both resets come before the login is counted, so that login belongs to the new day.
        mPlayerData->ResetEveryDay();
        TaskDataManager::Instance().RestDialyTask();
        TaskDataManager::Instance().AddLoginTaskProgress();
        TaskDataManager::Instance().AppendTaskInfo(eTaskType::loginDays, ResourceType::None, 1);
    }
    // This has to follow the day check, which needs the time of the previous login.
    mPlayerData->mLoginTime = TimeManager::GetTimeStamp();
}

void GameDataManager::EnterPlayWorld() {
    PlayerData& data = playerData();
    // The guide is shown on the first three entries; after that the offline gift is offered.
    if (data.mShowGuideCount > 2) {
        WalletDisplayLink::Get().CheckOffLineGift();
    } else {
        GuideScreenLink::Get().ShowGuide();
        data.mShowGuideCount += 1;
    }
    WalletDisplayLink::Get().ResetStatusBars();
    subscribeClock();
    Save();
}

void GameDataManager::Save() {
    if (!mPlayerData) return;
    mPlayerData->mOffLineTime = TimeManager::GetTimeStamp();
    handOver();
}

void GameDataManager::handOver() {
    PersistentMaster::SaveJSON(*mPlayerData, kRecordName, false);
    handed_ = std::make_unique<PlayerData>(*mPlayerData);
    TaskDataManager::Instance().SaveTaskData();
}

void GameDataManager::HandOverChanges() {
    if (!mPlayerData) return;
    const bool same =
        handed_ && record_compare::Same(*mPlayerData, *handed_,
                                        {"mOffLineTime", "mTimer", "mOnlineTimeCurDay", "mOnlineTimeAll"});
    // The save time is left as it is: it is when the player was last seen by a real save, and the
    // offline gift counts from it.
    if (!same) {
        handOver();
        return;
    }
    TaskDataManager::Instance().HandOverChanges();
}

void GameDataManager::RestSingleData() {
    if (mPlayerData) mPlayerData->RestEverySingle();
}

void GameDataManager::DestroyM() {
    unsubscribeClock();
    mPlayerData.reset();
    handed_.reset();
}

PlayerData& GameDataManager::playerData() {
    if (!mPlayerData) throw std::logic_error("PlayerData not loaded");
    return *mPlayerData;
}

void GameDataManager::subscribeClock() {
    // A second subscription would count every second twice, so repeated calls do nothing.
    if (subscribed_) return;
    // The handlers are kept as members because unsubscribeClock must hand the same ones to
    // RemoveEvent.
    secondHandler_ = eventHandlerObj([this](const EventArgs&) { onSecond(); });
    minuteHandler_ = eventHandlerObj([this](const EventArgs& args) { onMinute(args); });
    dayHandler_ = eventHandlerObj([this](const EventArgs&) { onDay(); });
    EventDispatcher events;
    events.AddEvent(kMinuteEvent, minuteHandler_, true);
    events.AddEvent(kDayEvent, dayHandler_, true);
    events.AddEvent(kSecondEvent, secondHandler_, true);
    subscribed_ = true;
}

void GameDataManager::unsubscribeClock() {
    if (!subscribed_) return;
    EventDispatcher events;
    events.RemoveEvent(kMinuteEvent, minuteHandler_);
    events.RemoveEvent(kDayEvent, dayHandler_);
    events.RemoveEvent(kSecondEvent, secondHandler_);
    subscribed_ = false;
}

void GameDataManager::onSecond() {
    if (!mPlayerData) return;
    // Each event counts as one second; no elapsed time is measured.
    mPlayerData->mOnlineTimeAll += 1;
    mPlayerData->mOnlineTimeCurDay += 1;
    TaskDataManager::Instance().UpdateOnlineTaskInfo();
}

// Saves on minutes 2, 5, 8 and so on: (2 + 1) % 3 is 0, while minutes 0 and 1 give 1 and 2.
void GameDataManager::onMinute(const EventArgs& args) {
    // The pointer form of any_cast returns null on a wrong type instead of throwing, so an empty
    // list and a wrong type both end in the warning.
    const int* minute = args.empty() ? nullptr : std::any_cast<int>(&args[0]);
    if (!minute) {
        Log::Warn("GameDataManager: minute event without its minute");
        return;
    }
    // Every third minute mark of the clock.
    if ((*minute + 1) % 3 == 0) Save();
}

// Handles a day that turns while the game is running: the daily state is reset, but no login day
// is counted.
void GameDataManager::onDay() {
    if (!mPlayerData) return;
    mPlayerData->ResetEveryDay();
    TaskDataManager::Instance().RestDialyTask();
}
