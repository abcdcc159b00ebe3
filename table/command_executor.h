#pragma once
// Runs the player's commands and keeps the undoable ones, newest last. No size limit: the stack
// lives as long as the stage manager and is emptied when a game is left or restarted.
#include <memory>
#include <vector>

#include "table/i_command.h"

class CommandExecutor {
public:
    void Execute(std::shared_ptr<ICommand> command, bool canUndo);
    // Keeps a command that has already been carried out, for undo.
    void Keep(std::shared_ptr<ICommand> executed) { executedCommands.push_back(std::move(executed)); }
    // Undoes the newest command; the saved game drops its last step. Throws on an empty stack.
    void Unexecute();
    bool HasCommands() const { return !executedCommands.empty(); }
    void Reset() { executedCommands.clear(); }

    std::vector<std::shared_ptr<ICommand>> executedCommands;
};

// A list of commands played one at a time (hints, the replay of a stored solution).
class CommandListExecutor {
public:
    void Add(std::shared_ptr<ICommand> command) { listCommands.push_back(std::move(command)); }
    bool HasNext() const { return iterator < int(listCommands.size()); }
    // Throws when the list is played out.
    void ExecuteNext();
    void Reset();

    int iterator = 0;
    std::vector<std::shared_ptr<ICommand>> listCommands;
};
