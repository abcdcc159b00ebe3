#pragma once
// The game's facade: one instance, whose framework set-up registers the start-up command. The
// command itself belongs to the game's start-up sequence above the frame, which names it here once
// before the facade is first used.
#include "frame/controller.h"
#include "frame/facade.h"

class AppFacade : public Facade {
public:
    static AppFacade& Instance();
    static void SetStartUpCommand(IController::CommandFactory command) {
        startUpCommand = std::move(command);
    }
    void InitFramework() override;
    // Runs the start-up command once; the command is gone afterwards.
    void StartUp();

private:
    static inline IController::CommandFactory startUpCommand;
};
