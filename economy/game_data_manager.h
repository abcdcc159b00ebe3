#pragma once
// Owner of the player record for the life of the process: login and the day change, entering the
// table, the clock subscriptions, and the saves.
#include <memory>
#include <string>

#include "economy/player_data.h"
#include "frame/event_dispatcher.h"
#include "frame/singleton.h"

class GameDataManager : public Singleton<GameDataManager> {
public:
    static GameDataManager& Instance() { return Singleton<GameDataManager>::Instance(); }
    ~GameDataManager() override;

    // Null until LoginInit.
    std::unique_ptr<PlayerData> mPlayerData;

    // Start-up, after the tables and the tasks: logs in with the device identifier.
    void InitDataM() override;
    // Loads the saved record (or makes a new one) and applies the day change.
    void LoginInit(const std::string& uId);
    // Once, when the table scene has loaded: the guide or the offline gift, the clock, a save.
    void EnterPlayWorld();
    // Stamps the save time, writes the record, then the task record. Nothing without a record.
    void Save();
    // The end of every frame: when the wallet, the stocks, the skins, the counters or the tasks
    // changed since the last save, saves them now, so a crash loses at most this frame's change.
    // The clock's own counts (time online, the game's timer) alone do not make a save.
    void HandOverChanges();
    // Moves, time and score of the current game back to 0.
    void RestSingleData();
    // Shut-down, before any manager is torn down: the last save.
    void SaveDataM() override { Save(); }
    // Shut-down: leaves the clock and drops the record.
    void DestroyM() override;

    // The loaded record; std::logic_error("PlayerData not loaded") before LoginInit.
    PlayerData& playerData();

    // Fills the data-manager slot and the enter-play hook of start-up with this manager.

    // Clock event names (TimeManager's second, minute and day events).
    static constexpr const char* kSecondEvent = "1TimeManager";
    static constexpr const char* kMinuteEvent = "2TimeManager";
    static constexpr const char* kDayEvent = "4TimeManager";

private:
    void subscribeClock();
    void unsubscribeClock();
    void onSecond();
    void onMinute(const EventArgs& args);
    void onDay();
    // Hands the record and then the task record to the writer as they stand.
    void handOver();

    eventHandlerObj secondHandler_, minuteHandler_, dayHandler_;
    // The record as it was last handed to the writer.
    std::unique_ptr<PlayerData> handed_;
    bool subscribed_ = false;
};
