#include "table/stage_solution_replay.h"

#include "economy/game_data_manager.h"

#include "engine/solitaire.h"
#include "table/command_builder.h"
#include "table/command_list_updater.h"
#include "table/game_settings.h"
#include "table/i_stage_table_view.h"
#include "table/stage_dealing.h"
#include "table/stage_manager.h"
#include "table/stage_moves.h"

namespace {

GameSettings& settings() {
    return GameSettings::Instance();
}

}  // namespace

void StageSolutionReplay::OnSolutionPressed() {
    owner.cue("Up");
    if (owner.viewer) owner.viewer->UnblinkAll();
    owner.StartCoroutine(ShowSolution());
}

Routine StageSolutionReplay::ShowSolution() {
    StageManager& m = owner;
    m.dealing->GeneralRestartGame();
    m.replayingSolution = true;
    StageHudLink::Get().SetSolutionLayout(true);
    const int deal = m.dealSerial;
    co_await Wait(StageManager::kReplayDelay);
    // A deal made during the wait is the player's own game, not a replay.
    if (!m.solitaire || !m.commandBuilder || deal != m.dealSerial) co_return;
    StageTableViewLink::Get().SetMovingSpeed(Speed::Solution1x);
    auto list = m.commandBuilder->ConvertContractCommandToICommand(m.solitaire->GetSolution(),
                                                                   settings().isOneCardSet);
    StageHudLink::Get().ShowTriggerLess({});
    if (CommandListUpdater* u = m.updater()) u->ExecuteList(list, {}, [this] { PopUpExitSolution(); });
    // A replayed game is never won and never offered the auto-complete.
    m.managerLogic->isAllowAutoComplete = false;
    m.managerLogic->isAllowFinish = false;
}

// Pauses the playback before the dialog opens, so cards do not go on moving behind the question.
void StageSolutionReplay::OnExitSolution() {
    if (CommandListUpdater* u = owner.updater()) u->Pause();
    PopUpExitSolution();
}

void StageSolutionReplay::PopUpExitSolution() {
    StageDialogRequest request;
    request.title = "DONE";
    request.text = "Would you like to start a new game?";
    request.buttons = {{"New Game", 2, [this] { OnSolutionNewGame(); }},
                       {"Restart", 0, [this] { OnSolutionRestart(); }}};
    request.adLook = false;
    owner.showDialog(std::move(request));
}

void StageSolutionReplay::OnSolutionNewGame() {
    owner.dealing->clearAllDataCard(true);
    owner.closeDialog();
    // The replay's score, moves and time are the solution's, not the player's: the next deal starts
    // from the scoring's own value (0, or cumulative Vegas's carried score, which the replay never
    // touches).
    GameDataManager::Instance().RestSingleData();
    settings().isGameWon = false;
    owner.dealing->GeneralNewGame();
}

void StageSolutionReplay::OnSolutionRestart() {
    owner.dealing->clearAllDataCard(true);
    owner.closeDialog();
    GameDataManager::Instance().RestSingleData();
    owner.dealing->GeneralRestartGame();
}

// Runs the solution's commands in one call, without the updater, and stops kComplete80Left short
// of the end. They go through executeRecorded, so each can be undone. With 100 commands and 10 to
// leave, say, indexes 0 to 89 run; a list of 10 or fewer runs none.
void StageSolutionReplay::OnComplete80() {
    StageManager& m = owner;
    if (!m.solitaire || !m.commandBuilder) return;
    auto list = m.commandBuilder->ConvertContractCommandToICommand(m.solitaire->GetSolution(),
                                                                   settings().isOneCardSet);
    if (int(list.size()) <= StageManager::kComplete80Left) return;
    for (size_t i = 0; i + StageManager::kComplete80Left < list.size(); ++i)
        m.moves->executeRecorded(list[i]);
}
