#include "frame/manager_of_manager.h"

void ManagerOfManager::InitAllManagerM() {
    for (auto slot : {DataManagerSlot::Table, DataManagerSlot::Task, DataManagerSlot::Game})
        if (auto* m = DataManager(slot)) m->InitDataM();
}

void ManagerOfManager::DestroyAllManagerM() {
    constexpr DataManagerSlot kOrder[] = {DataManagerSlot::Table, DataManagerSlot::Game,
                                          DataManagerSlot::Task};
    // All of them save first: the player record's save also writes the task record, and neither
    // may find its partner already gone, whichever way the program ends.
    for (auto slot : kOrder)
        if (auto* m = DataManager(slot)) m->SaveDataM();
    for (auto slot : kOrder)
        if (auto* m = DataManager(slot)) m->DestroyM();
}
