/*
 * Starts the services one after another when the component awakes, and finds the manager again
 * through the facade by type and name.
 */
#include "app/game_manager.h"

#include "frame/app_facade.h"
#include "frame/game_app.h"
#include "frame/time_manager.h"
#include "services/android_notification_sender.h"
#include "services/my_network_manager.h"
#include "services/sdk_manager.h"

GameManager* GameManager::Instance() {
    return AppFacade::Instance().GetManager<GameManager>("GameManager");
}

void GameManager::Init() {
    // A manager that is null is skipped and the ones after it still start.
    if (auto* sdk = SDKManager::Instance()) sdk->Init();
    if (auto* time = TimeManager::Instance()) time->Init();
    if (auto* net = MyNetWorkManager::Instance()) net->Init();
    GameApp::Instance().Initialize();
    AndroidNotificationSender::Init();
}
