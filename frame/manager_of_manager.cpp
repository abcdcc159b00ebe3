#include "frame/manager_of_manager.h"

#include "frame/startup_hooks.h"

void ManagerOfManager::InitAllManagerM() {
    auto& hooks = StartupHooks::Instance();
    for (auto slot : {DataManagerSlot::Table, DataManagerSlot::Task, DataManagerSlot::Game})
        if (auto* m = hooks.DataManager(slot)) m->InitDataM();
}

void ManagerOfManager::DestroyAllManagerM() {
    auto& hooks = StartupHooks::Instance();
    constexpr DataManagerSlot kOrder[] = {DataManagerSlot::Table, DataManagerSlot::Game,
                                          DataManagerSlot::Task};
    // All of them save first: the player record's save also writes the task record, and neither
    // may find its partner already gone, whichever way the program ends.
    for (auto slot : kOrder)
        if (auto* m = hooks.DataManager(slot)) m->SaveDataM();
    for (auto slot : kOrder)
        if (auto* m = hooks.DataManager(slot)) m->DestroyM();
}
