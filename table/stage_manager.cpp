#include "table/stage_manager.h"

#include "economy/game_data_manager.h"
#include "engine/solitaire.h"
#include "platform/log.h"
#include "platform/signal.h"
#include "platform/time.h"
#include "sound/sound.h"
#include "table/command_builder.h"
#include "table/command_executor.h"
#include "table/command_list_updater.h"
#include "table/game_settings.h"
#include "table/i_stage_table_view.h"
#include "table/stage_dealing.h"
#include "table/stage_game_end.h"
#include "table/stage_moves.h"
#include "table/stage_scoring.h"
#include "table/stage_screens.h"
#include "table/stage_shortcuts.h"
#include "table/stage_solution_replay.h"
#include "table/stage_verdict.h"

namespace {

GameSettings& settings() {
    return GameSettings::Instance();
}

// The cash-display subscribers, by id.
Signal<bool>& cashListeners() {
    // Built on first use and shared by all managers, so a subscription outlasts the scene object
    // that made it unless it is removed.
    static Signal<bool> listeners;
    return listeners;
}

}  // namespace

// The parts receive *this while the manager is still being built. Their constructors should only
// store the reference, as those of StageDealing and StageGameEnd do, because other members may not
// exist yet.
StageManager::StageManager()
    : executor(std::make_unique<CommandExecutor>()),
      managerLogic(std::make_unique<ManagerLogic>()),
      dealContract(MakeDealContract()),
      dealing(std::make_unique<StageDealing>(*this)),
      moves(std::make_unique<StageMoves>(*this)),
      scoring(std::make_unique<StageScoring>(*this)),
      gameEnd(std::make_unique<StageGameEnd>(*this)),
      solutionReplay(std::make_unique<StageSolutionReplay>(*this)) {}

StageManager::~StageManager() {
    // Another manager may have registered since: if B has replaced A, destroying A must leave B in
    // place.
    if (instance == this) instance = nullptr;
}

StageManager* StageManager::Instance() {
    if (instance) return instance;
    // Covers calls made before Awake. A failed search is not remembered, so the next call looks
    // again, and the result can be null.
    if (GameObject* go = GameObject::Find("StageManager")) instance = go->GetComponent<StageManager>();
    return instance;
}

// ---------------------------------------------------------------------------------------------
// Cash display

int StageManager::AddSetCashTypeListener(std::function<void(bool)> listener) {
    return cashListeners().AddListener(std::move(listener));
}

void StageManager::RemoveSetCashTypeListener(int id) {
    cashListeners().RemoveListener(id);
}

void StageManager::SetCashType(bool value) {
    Log::Info(std::string("SetCashType:") + (value ? "True" : "False"));
    // Stored before the listeners run, so one that reads showMoney sees the new value. An
    // unchanged value is announced too, which StageDealing::OnGameRestarted relies on.
    showMoney = value;
    cashListeners().Invoke(showMoney);
}

// ---------------------------------------------------------------------------------------------
// Scene life

void StageManager::Awake() {
    instance = this;
    // Added only if the object has none, so a component already placed on it is kept and not
    // doubled.
    if (!gameObject()->GetComponent<StageShortcuts>()) gameObject()->AddComponent<StageShortcuts>();
    if (!gameObject()->GetComponent<StageVerdict>()) gameObject()->AddComponent<StageVerdict>();
}

void StageManager::Start() {
    // Holds Update back: neither the timers nor the finish check run until a game is marked as
    // started.
    settings().isGameStarted = false;
    // The command builder is given this pointer for its engine commands; InitGenegal passes the
    // manager itself if it is still null.
    manager = this;
    viewer = view();
    commandUpdater = CommandListUpdater::instanse;
    connectView();
}

void StageManager::Update() {
    // isGameWin is set when a win is booked, which stops the clock and keeps the finish check from
    // booking the same game again.
    if (!settings().isGameStarted || managerLogic->isGameWin) return;
    scoring->IncreaseTimers(Time::deltaTime());
    gameEnd->CheckFinihUpdate();
}

void StageManager::OnDestroy() {
    // An id of 0 means no subscription. The listener list outlives this object, so an entry left
    // in it would still be called later.
    if (cashListener) RemoveSetCashTypeListener(cashListener);
    cashListener = 0;
    if (GameDataManager::Instance().mPlayerData) GameDataManager::Instance().Save();
    if (instance == this) instance = nullptr;
}

void StageManager::OnApplicationPause(bool paused) {
    // Coming back (paused is false) saves nothing. A system may end a paused app without a quit
    // call, so this can be the last chance to save.
    if (paused && GameDataManager::Instance().mPlayerData) GameDataManager::Instance().Save();
}

void StageManager::OnApplicationQuit() {
    if (GameDataManager::Instance().mPlayerData) GameDataManager::Instance().Save();
}

// Runs the action once after the given seconds. Nothing here ties it to the current deal, so an
// action meant for one deal must keep dealSerial and compare it, as StageGameEnd::CheckFinihUpdate
// does.
void StageManager::runAter(std::function<void()> action, double seconds) {
    struct Delay {
        // Takes the action by value so that the coroutine owns it during the wait; a reference
        // would point to a parameter of runAter, which has returned by then.
        static Routine Run(std::function<void()> action, double seconds) {
            co_await Wait(seconds);
            if (action) action();
        }
    };
    StartCoroutine(Delay::Run(std::move(action), seconds));
}

// ---------------------------------------------------------------------------------------------
// Deals

void StageManager::OnNewGame() {
    ++tableChanges;
    dealing->OnNewGame();
}

void StageManager::OnRestartGame() {
    ++tableChanges;
    dealing->OnRestartGame();
}

void StageManager::OnGameRestarted() {
    dealing->OnGameRestarted();
}

void StageManager::GeneralNewGame() {
    // Drops pending commands and blinking hints first, then leaves the next step to
    // GameFlowDispatcher if there is one.
    dealing->GeneralNewGame();
}

void StageManager::GeneralRestartGame() {
    dealing->GeneralRestartGame();
}

void StageManager::GeneralBackToMenu() {
    dealing->GeneralBackToMenu();
}

void StageManager::ResetActivity() {
    dealing->ResetActivity();
}

// ---------------------------------------------------------------------------------------------
// Card actions and the saved game's steps

void StageManager::OnClickCard(int id, int parent_id) {
    moves->OnClickCard(id, parent_id);
}

void StageManager::OnDropCard(int id, int parent_id, std::vector<int> nearest_cards_id,
                              const ICardItem* cardItem) {
    moves->OnDropCard(id, parent_id, nearest_cards_id, cardItem);
}

void StageManager::OnClickDeck() {
    moves->OnClickDeck();
}

void StageManager::OnTurnDeck() {
    moves->OnTurnDeck();
}

void StageManager::OnClickAnywhere() {
    moves->OnClickAnywhere();
}

bool StageManager::LiftWandCard(int id) {
    ++tableChanges;
    return moves->LiftWandCard(id);
}

void StageManager::CreateCommand(int id, int near_id, int parent_id, int commandCase, bool isOpen,
                                 eCardType) {
    // The card type is accepted but not passed on.
    moves->CreateCommand(id, near_id, parent_id, commandCase, isOpen);
}

// ---------------------------------------------------------------------------------------------
// HUD actions

void StageManager::OnBackToMenuPressed() {
    dealing->GeneralBackToMenu();
}

void StageManager::OnStorePressed() {
    StageDialogRequest request;
    request.title = "STORE";
    request.text = "Here you can remove ads\nand restore purchase.";
    request.buttons = {{"Remove ads", 1, [this] { closeDialog(); }},
                       {"Restore purchase", 0, [this] { closeDialog(); }},
                       {"Cancel", 2, [this] { closeDialog(); }}};
    showDialog(std::move(request));
}

void StageManager::OnSolutionPressed() {
    solutionReplay->OnSolutionPressed();
}

void StageManager::OnNewGamePressed() {
    dealing->OnNewGamePressed();
}

void StageManager::OnRestartPressed() {
    // Clears the saved card data before restarting, which GeneralRestartGame alone does not do.
    dealing->OnRestartPressed();
}

void StageManager::OnHintsPressed() {
    ++tableChanges;
    scoring->OnHintsPressed();
}

void StageManager::OnUndoPressed() {
    moves->OnUndoPressed();
}

void StageManager::OnMagicBanPressed() {
    moves->OnMagicBanPressed();
}

bool StageManager::CheckCanUndoCommands() {
    return moves->CheckCanUndoCommands();
}

void StageManager::OnNoUsefulHintsPressed() {
    gameEnd->OnNoUsefulHintsPressed();
}

void StageManager::OnExitSolution() {
    solutionReplay->OnExitSolution();
}

// ---------------------------------------------------------------------------------------------
// Engine side of the commands

void StageManager::Move(int idFrom, int idTo) {
    ++tableChanges;
    moves->Move(idFrom, idTo);
}

void StageManager::TurnCard(int id) {
    ++tableChanges;
    moves->TurnCard(id);
}

void StageManager::ShiftDeck() {
    ++tableChanges;
    moves->ShiftDeck();
}

void StageManager::UndoShiftDeck() {
    ++tableChanges;
    moves->UndoShiftDeck();
}

void StageManager::ReverseDeck(bool isOpenCard) {
    ++tableChanges;
    moves->ReverseDeck(isOpenCard);
}

void StageManager::Score(int score) {
    // Takes a signed change: a command that added 10 calls this with -10 when undone.
    scoring->Score(score);
}

void StageManager::ShowAddScoreAni(int whereID, int value) {
    scoring->ShowAddScoreAni(whereID, value);
}

void StageManager::SetThronCardMove(int id, bool isMoved) {
    // True when the command is executed, false when it is undone; SetCommunityCardMove works the
    // same way.
    moves->SetThronCardMove(id, isMoved);
}

void StageManager::SetCommunityCardMove(int id, bool isMoved) {
    moves->SetCommunityCardMove(id, isMoved);
}

// ---------------------------------------------------------------------------------------------
// Hints and score

std::vector<ContractCommand> StageManager::GetHints() {
    return scoring->GetHints();
}

int StageManager::GetRandomHint() {
    return scoring->GetRandomHint();
}

void StageManager::AddScoreTimeBonus() {
    scoring->AddScoreTimeBonus();
}

// ---------------------------------------------------------------------------------------------
// The end of a game

void StageManager::CheckFinihUpdate() {
    // Suits a call on every frame: the allowing flag is cleared when a delayed step is queued, so
    // the next frame does not queue a second one.
    gameEnd->CheckFinihUpdate();
}

bool StageManager::IsRuleAprooveAutoComplete() {
    return gameEnd->IsRuleAprooveAutoComplete();
}

void StageManager::PopUpAutoComplete() {
    gameEnd->PopUpAutoComplete();
}

void StageManager::AutoCompleteGame() {
    gameEnd->AutoCompleteGame();
}

Routine StageManager::VisibleButtonComplete() {
    // The routine waits kRecheckDelay, then hides the button and allows a new offer if the cards
    // no longer meet the auto-complete rule, for instance after an undo.
    return gameEnd->VisibleButtonComplete();
}

void StageManager::ResetAllowAutoComplete(bool allow) {
    gameEnd->ResetAllowAutoComplete(allow);
}

void StageManager::OnGameCompleted() {
    gameEnd->OnGameCompleted();
}

void StageManager::OnCardDance() {
    // Goes straight to the result window when the congratulations screen is switched off.
    gameEnd->OnCardDance();
}

void StageManager::OnGameCompletedAction() {
    gameEnd->OnGameCompletedAction();
}

void StageManager::PopUpReturnToMenu() {
    gameEnd->PopUpReturnToMenu();
}

// ---------------------------------------------------------------------------------------------
// Solution replay

Routine StageManager::ShowSolution() {
    // Only hands back the routine; OnReturnSolution passes it to StartCoroutine.
    return solutionReplay->ShowSolution();
}

void StageManager::PopUpExitSolution() {
    solutionReplay->PopUpExitSolution();
}

void StageManager::OnSolutionNewGame() {
    solutionReplay->OnSolutionNewGame();
}

void StageManager::OnSolutionRestart() {
    solutionReplay->OnSolutionRestart();
}

void StageManager::OnComplete80() {
    solutionReplay->OnComplete80();
}

// ---------------------------------------------------------------------------------------------
// Small helpers

void StageManager::cue(const std::string& name) const {
    // The sound setting is tested here, so callers need not check it.
    if (settings().isSoundSet) Sound::Instance()->Play(name);
}

CommandListUpdater* StageManager::updater() {
    // The updater may not have existed when Start looked, so the lookup is repeated. The result
    // can still be null, and ResetActivity tests for that.
    if (!commandUpdater) commandUpdater = CommandListUpdater::instanse;
    return commandUpdater;
}

void StageManager::showDialog(StageDialogRequest request) {
    // Logged first, because the title is moved away with the request on the next line.
    Log::Info("ShowTopUI DialogWindowScreen: " + request.title);
    // Kept in a member because ShowDialog is given this stored request; the parameter itself ends
    // with the call.
    lastDialog = std::make_unique<StageDialogRequest>(std::move(request));
    GameEndWindowsLink::Get().ShowDialog(*lastDialog);
}

void StageManager::closeDialog() {
    lastDialog.reset();
    StageScreens::PopTopUI();
}

// ---------------------------------------------------------------------------------------------
// The table view

void StageManager::connectView() {
    // The card view and the stock report to the stage manager of their scene.
    StageTableViewLink::Get().ConnectCardActions(this);
    // The cards follow the cash display: a change reaches every card on the table.
    if (!cashListener)
        cashListener =
            AddSetCashTypeListener([](bool show) { StageTableViewLink::Get().SetCashTypeOnCards(show); });
}

IViewBaseCommands* StageManager::view() {
    if (viewer) return viewer;
    return StageTableViewLink::Get().Commands();
}

bool StageManager::IsTableDealing() const {
    return StageTableViewLink::Get().IsDealing();
}
