/*
 * Bookkeeping follows the work: a command is stored, dropped or stepped past only once its call
 * returns, so one that throws leaves the stack and the iterator as they were.
 */
#include "table/command_executor.h"

#include <stdexcept>

#include "table/continue_match_link.h"

void CommandExecutor::Execute(std::shared_ptr<ICommand> command, bool canUndo) {
    command->execute();
    if (canUndo) executedCommands.push_back(std::move(command));
}

void CommandExecutor::Unexecute() {
    if (executedCommands.empty()) throw std::logic_error("no commands found");
    std::shared_ptr<ICommand> last = executedCommands.back();
    last->unexecute();
    executedCommands.pop_back();
    // Reached only after a successful undo, keeping the recorded steps in line with the table.
    ContinueMatchLink::UndoCardInMatch();
}

void CommandListExecutor::ExecuteNext() {
    if (!HasNext()) throw std::logic_error("no next command");
    listCommands[size_t(iterator)]->execute();
    ++iterator;
}

void CommandListExecutor::Reset() {
    listCommands.clear();
    iterator = 0;
}
