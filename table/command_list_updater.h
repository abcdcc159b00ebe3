#pragma once
// Plays a list of commands, one every ten frames, for hint animations and the solution replay.
// Played commands are not undoable. The end callback comes one step after the last command.
#include <functional>
#include <memory>
#include <vector>

#include "platform/object.h"
#include "table/command_executor.h"

class CommandListUpdater : public Component {
public:
    static constexpr int kFramesPerCommand = 10;

    CommandListUpdater();
    ~CommandListUpdater() override;
    // The one in the table scene; null when there is none.
    static CommandListUpdater* instanse;

    void Update() override;

    // Appends the list after any commands still waiting and clears the pause.
    void ExecuteList(const std::vector<std::shared_ptr<ICommand>>& listToExecute,
                     std::function<void()> onCommandExecuted, std::function<void()> onListExecuted);
    void Pause() { pause = true; }
    void Continue() { pause = false; }
    void Reset();

    CommandListExecutor executor;
    std::function<void()> onCommandExecuted;
    std::function<void()> onCommandsListExecuted;
    bool pause = false;
    bool is_hints_anim = false;
};
