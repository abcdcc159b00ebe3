#pragma once
// Every change of the card table is an undoable command.

class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void execute() = 0;
    virtual void unexecute() = 0;
};
