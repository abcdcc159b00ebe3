#include "frame/manager_of_manager.h"

#include "frame/startup_hooks.h"

void ManagerOfManager::InitAllManagerM() {
    auto& hooks = StartupHooks::Instance();
    for (auto slot : {DataManagerSlot::Table, DataManagerSlot::Task, DataManagerSlot::Game})
        if (auto* m = hooks.DataManager(slot)) m->InitDataM();
}

void ManagerOfManager::DestroyAllManagerM() {
    auto& hooks = StartupHooks::Instance();
    for (auto slot : {DataManagerSlot::Table, DataManagerSlot::Game, DataManagerSlot::Task})
        if (auto* m = hooks.DataManager(slot)) m->DestroyM();
}
