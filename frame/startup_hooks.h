#pragma once
// The seams between start-up and the parts built beside it (data managers, game progress,
// notifications, the stage manager's layout flag, the resume loader). Each owner fills its slot
// when the first scene is built; an empty slot is skipped. Reset with every world.
#include <array>
#include <functional>

#include "frame/singleton.h"

enum class DataManagerSlot { Table = 0, Task = 1, Game = 2 };

class StartupHooks : public Singleton<StartupHooks> {
public:
    // The data managers (`TableDataManager`, `TaskDataManager`, `GameDataManager`).
    std::array<std::function<SingletonBase*()>, 3> dataManagers;
    void SetDataManager(DataManagerSlot slot, std::function<SingletonBase*()> get) {
        dataManagers[size_t(slot)] = std::move(get);
    }
    SingletonBase* DataManager(DataManagerSlot slot) const {
        auto& get = dataManagers[size_t(slot)];
        return get ? get() : nullptr;
    }

    std::function<void()> enterPlayWorld;    // GameDataManager.EnterPlayWorld
    std::function<void()> initGameProgress;  // GameProgress: player, name and calendar prefs
    std::function<void()> initNotifications; // AndroidNotificationSender.Init
    // The resume loader's "loaded" flag (ContinueModeGame.loadSuccess); null while no loader exists.
    std::function<bool*()> resumeLoadedFlag;

    // Raised once the table scene's layout has been fitted to the screen; the portrait mode's
    // loading routine waits for it. Stands for StageManager.mMatchingEnd until the stage manager
    // owns it.
    bool mMatchingEnd = false;
    // GameData.isVertical: the table is portrait.
    bool isVertical = true;
};
