#pragma once
// The game's facade: one instance, whose framework set-up registers the start-up command.
#include "frame/facade.h"

class AppFacade : public Facade {
public:
    static AppFacade& Instance();
    void InitFramework() override;
    // Runs the start-up command once; the command is gone afterwards.
    void StartUp();
};
