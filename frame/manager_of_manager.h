#pragma once
// Starts and stops the data managers. They stop in another order than they start: the player
// record is written before the task record's owner goes. Each data manager, which lives above the
// frame, registers a getter of its instance when start-up wires the game together.
#include <array>
#include <cstddef>
#include <functional>

#include "frame/singleton.h"

enum class DataManagerSlot { Table = 0, Task = 1, Game = 2 };

class ManagerOfManager : public Singleton<ManagerOfManager> {
public:
    // `TableDataManager`, `TaskDataManager`, `GameDataManager`: a getter of the instance.
    void SetDataManager(DataManagerSlot slot, std::function<SingletonBase*()> get) {
        dataManagers[size_t(slot)] = std::move(get);
    }
    SingletonBase* DataManager(DataManagerSlot slot) const {
        auto& get = dataManagers[size_t(slot)];
        return get ? get() : nullptr;
    }

    // Tables, tasks, player data.
    void InitAllManagerM();
    // Tables, player data, tasks. Runs twice at exit (quit and the entry's destruction).
    void DestroyAllManagerM();

private:
    std::array<std::function<SingletonBase*()>, 3> dataManagers;
};
