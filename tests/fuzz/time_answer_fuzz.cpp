// The network-time service's answer, as the clock takes it; afterwards the clock must still give
// a time and its day checks.
#include "frame/app_facade.h"
#include "frame/time_manager.h"
#include "platform/object.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::World();
    static TimeManager* clock = [] {
        GameObject* root = GameObject::Create("_MainGameEntry");
        Facade::SetManagerHost(GameObject::Create("GameManager", root));
        return AppFacade::Instance().AddManager<TimeManager>("TimeManager");
    }();
    clock->networkTimestamp = 0;
    if (clock->OnTimeAnswer(fuzz::Text(data, size))) {
        clock->ServerTime();
        TimeManager::GetTimeString(clock->Now());
        clock->IsNewDay(clock->Now(), true);
    }
    return 0;
}
