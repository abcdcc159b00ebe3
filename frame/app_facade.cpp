/*
 * Holds the one AppFacade, built on first use and dropped at world teardown, so a later use builds
 * a new one.
 */
#include "frame/app_facade.h"

#include <memory>

#include "frame/noti_const.h"
#include "frame/singleton.h"

namespace {
std::unique_ptr<AppFacade>& Slot() {
    static std::unique_ptr<AppFacade> facade;
    return facade;
}
}  // namespace

AppFacade& AppFacade::Instance() {
    auto& slot = Slot();
    if (!slot) {
        slot = std::make_unique<AppFacade>();
        FrameReset::OnWorldTeardown([] { Slot().reset(); });
        // Runs once the slot is filled, so Instance called during set-up returns this object.
        slot->InitFramework();
    }
    return *slot;
}

void AppFacade::InitFramework() {
    Facade::InitFramework();
    if (startUpCommand) RegisterCommand(NotiConst::START_UP, startUpCommand);
}

void AppFacade::StartUp() {
    SendMessageCommand(NotiConst::START_UP);
    RemoveCommand(NotiConst::START_UP);
}
