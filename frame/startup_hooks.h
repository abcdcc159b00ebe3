#pragma once
// The seams between start-up and the parts built beside it: the data managers, their entry into
// play and the resume loader. Each owner fills its slot when the first
// scene is built (app/); an empty slot is skipped. Reset with every world.
#include <array>
#include <functional>

#include "frame/singleton.h"

enum class DataManagerSlot { Table = 0, Task = 1, Game = 2 };

class StartupHooks : public Singleton<StartupHooks> {
public:
    // `TableDataManager`, `TaskDataManager`, `GameDataManager`: a getter of the instance.
    void SetDataManager(DataManagerSlot slot, std::function<SingletonBase*()> get) {
        dataManagers[size_t(slot)] = std::move(get);
    }
    SingletonBase* DataManager(DataManagerSlot slot) const {
        auto& get = dataManagers[size_t(slot)];
        return get ? get() : nullptr;
    }

    std::function<void()> enterPlayWorld;  // GameDataManager.EnterPlayWorld
    // The resume loader's "loaded" flag (ContinueModeGame.loadSuccess); null while no loader exists.
    std::function<bool*()> resumeLoadedFlag;

private:
    std::array<std::function<SingletonBase*()>, 3> dataManagers;
};
