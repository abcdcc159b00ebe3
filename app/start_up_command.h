#pragma once
// Registers the component managers in their start-up order.
#include "frame/message.h"

class StartUpCommand : public ControllerCommand {
public:
    void Execute(const IMessage& message) override;
};
