#include "app/start_up_command.h"

#include "app/game_manager.h"
#include "frame/app_facade.h"
#include "frame/time_manager.h"
#include "services/my_network_manager.h"
#include "services/sdk_manager.h"

void StartUpCommand::Execute(const IMessage&) {
    // Each manager's creation step runs inside AddManager, so this is also their order of life.
    auto& facade = AppFacade::Instance();
    facade.AddManager<TimeManager>("TimeManager");
    facade.AddManager<SDKManager>("SDKManager");
    facade.AddManager<MyNetWorkManager>("NetworkManager");
    facade.AddManager<GameManager>("GameManager");
}
