/*
 * Walks the slots in a fixed order, one for starting and another for stopping, and skips those
 * without an instance.
 */
#include "frame/manager_of_manager.h"

void ManagerOfManager::InitAllManagerM() {
    for (auto slot : {DataManagerSlot::Table, DataManagerSlot::Task, DataManagerSlot::Game})
        if (auto* m = DataManager(slot)) m->InitDataM();
}

void ManagerOfManager::DestroyAllManagerM() {
    for (auto slot : {DataManagerSlot::Table, DataManagerSlot::Game, DataManagerSlot::Task})
        if (auto* m = DataManager(slot)) m->DestroyM();
}
