#include "table/command_list_updater.h"

#include "platform/time.h"

CommandListUpdater* CommandListUpdater::instanse = nullptr;

CommandListUpdater::CommandListUpdater() {
    instanse = this;
}

CommandListUpdater::~CommandListUpdater() {
    if (instanse == this) instanse = nullptr;
}

void CommandListUpdater::Update() {
    if (Time::frameCount() % kFramesPerCommand != 0 || pause) return;
    if (executor.HasNext()) {
        executor.ExecuteNext();
        is_hints_anim = true;
        // Copied first, like the end callback: it may reset the player or hand over a new list.
        auto step = onCommandExecuted;
        if (step) step();
    } else if (is_hints_anim) {
        is_hints_anim = false;
        // Copied first: the callback may hand over the next list.
        auto done = onCommandsListExecuted;
        if (done) done();
    }
}

void CommandListUpdater::ExecuteList(const std::vector<std::shared_ptr<ICommand>>& listToExecute,
                                     std::function<void()> onExecuted, std::function<void()> onListExecuted) {
    onCommandExecuted = std::move(onExecuted);
    onCommandsListExecuted = std::move(onListExecuted);
    for (auto& c : listToExecute) executor.Add(c);
    pause = false;
}

void CommandListUpdater::Reset() {
    executor.Reset();
    onCommandExecuted = nullptr;
    onCommandsListExecuted = nullptr;
}
