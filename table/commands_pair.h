#pragma once
// Two commands as one: the only way commands are combined, so a move is a tree of pairs that
// executes depth-first from the left and undoes in exactly the reverse order.
#include <memory>

#include "table/i_command.h"

class CommandsPair : public ICommand {
public:
    CommandsPair(std::shared_ptr<ICommand> first, std::shared_ptr<ICommand> second)
        : command1(std::move(first)), command2(std::move(second)) {}

    void execute() override;
    void unexecute() override;

    bool executed = false;
    std::shared_ptr<ICommand> command1;
    std::shared_ptr<ICommand> command2;  // may be empty
};
