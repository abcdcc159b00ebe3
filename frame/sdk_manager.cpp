/*
 * Finds the manager through the facade by name; Init just logs.
 */
#include "frame/sdk_manager.h"

#include "frame/app_facade.h"
#include "platform/log.h"

SDKManager* SDKManager::Instance() {
    return AppFacade::Instance().GetManager<SDKManager>("SDKManager");
}

void SDKManager::Init() {
    Log::Info("SDK Init");
}
