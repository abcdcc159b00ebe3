#pragma once
// The controller of the card table: one game from its deal to its end. It takes a deal, builds
// the engine and has the view lay the cards out, answers every card and HUD action (asking the
// engine what is legal), turns moves into undoable commands, keeps score, moves and time through
// the table rules, offers hints, auto-completion and the stored solution, and leads a won game to
// the win screens. The commands call back into it as their engine side.
//
// The stage manager itself keeps the scene life, the shared state and the operations the rest of
// the game calls it for (its three interfaces, the deals, the hints, the end of a game); the
// work is done by its roles, each in its own file: StageDealing (deals, restarts, the stored deal),
// StageMoves (taps, drops, the wand, draws, recycles, undo, the saved game's steps, the engine side
// of the commands), StageScoring (the clock, hints, score), StageGameEnd (auto-complete, the win,
// giving up, a finished deal) and StageSolutionReplay (the stored solution
// played back). What only a role does (the saved game's replayed steps, the count of a deal left
// finished, the end of a won game, the undo stack's size) is asked of that role through its
// accessor (Moves(), GameEnd() ...).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/contract_command.h"
#include "frame/manager_base.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "table/card_speed.h"
#include "table/i_card_actions.h"
#include "table/i_game_end_windows.h"
#include "table/i_hud_actions.h"
#include "table/i_manager_base_commands.h"
#include "table/i_stage_hud.h"
#include "table/i_view_base_commands.h"
#include "table/manager_logic.h"
#include "table/stage_dealing.h"
#include "table/stage_game_end.h"
#include "table/stage_moves.h"
#include "table/stage_scoring.h"
#include "table/stage_solution_replay.h"

class DebugGame;
class CommandBuilder;
class CommandExecutor;
class CommandListUpdater;
class ICommand;
enum class eCardType;
class Solitaire;

class StageManager : public ManagerBase<StageManager>,
                     public ICardActions,
                     public IHUDActions,
                     public IManagerBaseCommands {
public:
    // The saved game's step kinds for CreateCommand.
    static constexpr int kStepMove = 0;
    static constexpr int kStepDraw = 1;
    static constexpr int kStepRecycle = 2;
    static constexpr int kStepLift = 3;  // the wand pulled a card out to its pile's top
    // The place a saved lift step names (a card's steps name a card or a slot otherwise).
    static constexpr int kLiftStepPlace = -98;

    // Delays of the end of a game, in seconds.
    static constexpr double kOfferDelay = 0.5;    // all face up -> auto-complete button
    static constexpr double kWinDelay = 0.5;      // complete -> win sequence
    static constexpr double kRecheckDelay = 0.7;  // undo / wand -> re-check of the offer
    static constexpr double kReplayDelay = 1.6;   // restart -> first replayed command
    static constexpr int kComplete80Left = 5;     // commands OnComplete80 leaves to play

    StageManager();
    ~StageManager() override;

    // The table scene's stage manager: the registered one, else the object named "StageManager".
    static StageManager* Instance();
    static inline StageManager* instance = nullptr;
    // The cash display: card objects subscribe to follow it.
    static inline bool showMoney = false;
    static int AddSetCashTypeListener(std::function<void(bool)> listener);
    static void RemoveSetCashTypeListener(int id);
    static void SetCashType(bool value);

    // ---- Component
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // ---- ICardActions
    void OnClickCard(int id, int parent_id) override;
    void OnDropCard(int id, int parent_id, std::vector<int> nearest_cards_id,
                    const ICardItem* cardItem) override;
    void OnClickDeck() override;
    void OnTurnDeck() override;
    void OnClickAnywhere() override;

    // ---- IHUDActions
    void OnBackToMenuPressed() override;
    void OnStorePressed() override;
    void OnSolutionPressed() override;
    void OnNewGamePressed() override;
    void OnRestartPressed() override;
    void OnHintsPressed() override;
    void OnUndoPressed() override;
    void OnMagicBanPressed() override;
    bool CheckCanUndoCommands() override;
    void OnNoUsefulHintsPressed() override;
    void OnExitSolution() override;

    // ---- IManagerBaseCommands
    void Move(int idFrom, int idTo) override;
    void TurnCard(int id) override;
    void ShiftDeck() override;
    void UndoShiftDeck() override;
    void ReverseDeck(bool isOpenCard) override;
    void Score(int score) override;
    void ShowAddScoreAni(int whereID, int value) override;
    void SetThronCardMove(int id, bool isMoved) override;
    void SetCommunityCardMove(int id, bool isMoved) override;
    void Init() override {}
    void ClearEvent() override {}

    // ---- Deals (the flow dispatcher's entry points)
    void OnNewGame();
    void OnRestartGame();
    void OnPause() {}
    void OnGameRestarted();
    void GeneralNewGame();
    void GeneralRestartGame();
    void GeneralBackToMenu();
    void ResetActivity();

    Solitaire* GetSolitaire() const { return solitaire.get(); }
    ManagerLogic& GetManagerLogic() { return *managerLogic; }
    bool GetBestTime() const { return isBestTime; }

    // ---- Hints
    bool HasHint() { return !GetHints().empty(); }
    std::vector<ContractCommand> GetHints();
    int GetRandomHint();

    // The magic wand's pull, asked by the HUD before its tap on the chosen card: the card, face up,
    // is taken from under the cards lying on it and laid on the top of its column, in the engine and
    // on the table alike. The wand move that the tap then makes is kept with it for undo, so one
    // undo puts the card back face down where it lay. False, changing nothing, when `id` is not a
    // card of a tableau column.
    bool LiftWandCard(int id);

    // The saved-game restore: one replayed step, executed and recorded for undo.
    void CreateCommand(int id, int near_id, int parent_id, int commandCase, bool isOpen, eCardType type_);

    // ---- The end of a game
    void CheckFinihUpdate();
    bool IsRuleAprooveAutoComplete();
    void PopUpAutoComplete();
    void AutoCompleteGame();
    void OnAuto() { AutoCompleteGame(); }
    Routine VisibleButtonComplete();
    void ResetAllowAutoComplete(bool allow);
    void OnGameCompleted();
    void AddScoreTimeBonus();
    void OnCardDance();
    void OnGameCompletedAction();
    void PopUpReturnToMenu();
    Routine ShowSolution();
    void PopUpExitSolution();
    void OnSolutionNewGame();
    void OnSolutionRestart();
    void OnComplete80();
    // Handlers for buttons that the scene binds.
    void OnReturnContinue();
    void OnReturnSolution();
    void OnReturnRetry();
    void OnReturnReplay();
    void OnReturnMenuClose();
    void OnStageCancel();
    void OnManual();
    void OnWinDealGame();  // these eight: stage_buttons.cpp

    // Waits `seconds` of game time, then runs `action` (when there is one).
    void runAter(std::function<void()> action, double seconds);

    // The dialog asked for last ("STORE", "DONE"); kept so that the dialog screen, or a test, can
    // take it up once it exists.
    const StageDialogRequest* LastDialog() const { return lastDialog.get(); }
    // Grows with every deal and every restart of one.
    int DealSerial() const { return dealSerial; }
    // Grows with every change of the table: a deal or restart, any move, turn, draw or recycle on
    // the engine (undo included), the wand's pull and a hint's show of moves. What was picked up
    // before a change no longer lies where it was picked.
    int TableChanges() const { return tableChanges; }
    // How many times the win sequence has begun (the win window was asked for) in this scene.
    int WinSequenceCount() const { return winSequenceCount; }
    // The stored solution is being replayed (from its start until the next deal or restart): the
    // HUD shows only the playback controls meanwhile, so the play shortcuts stand still too.
    bool IsReplayingSolution() const { return replayingSolution; }
    // The table view is dealing the cards (a deal or a restart); the HUD is covered meanwhile.
    bool IsTableDealing() const;

    // ---- The roles, serving directly what is theirs alone
    StageDealing& Dealing() { return *dealing; }
    StageMoves& Moves() { return *moves; }
    StageScoring& Scoring() { return *scoring; }
    StageGameEnd& GameEnd() { return *gameEnd; }
    StageSolutionReplay& SolutionReplay() { return *solutionReplay; }

    // Fields in the order the table's description gives them.
    IManagerBaseCommands* manager = nullptr;
    IViewBaseCommands* viewer = nullptr;
    std::unique_ptr<Solitaire> solitaire;
    std::unique_ptr<CommandExecutor> executor;  // made with the manager, lives as long as it
    CommandListUpdater* commandUpdater = nullptr;
    std::unique_ptr<CommandBuilder> commandBuilder;
    std::unique_ptr<ManagerLogic> managerLogic;
    bool isBestTime = false;
    bool isDealing = false;  // the HUD's deal-again wait; the card view ignores input meanwhile
    DealContract dealContract;
    // The development checker of view against engine, when the scene has one; restarted with every
    // deal and restart.
    DebugGame* debugGame = nullptr;

private:
    // The roles the stage manager hands its work to; each reaches back into it for the shared state.
    friend class StageDealing;
    friend class StageMoves;
    friend class StageScoring;
    friend class StageGameEnd;
    friend class StageSolutionReplay;

    void cue(const std::string& name) const;
    void showDialog(StageDialogRequest request);
    void closeDialog();
    CommandListUpdater* updater();

    // The table view's commands, and its card view and stock connected to this stage manager.
    IViewBaseCommands* view();
    void connectView();

    std::unique_ptr<StageDialogRequest> lastDialog;
    // Counts deals and restarts: a delayed offer or win belongs to the deal it was found on.
    int dealSerial = 0;
    int tableChanges = 0;
    bool replayingSolution = false;
    int cashListener = 0;
    int winSequenceCount = 0;

    std::unique_ptr<StageDealing> dealing;
    std::unique_ptr<StageMoves> moves;
    std::unique_ptr<StageScoring> scoring;
    std::unique_ptr<StageGameEnd> gameEnd;
    std::unique_ptr<StageSolutionReplay> solutionReplay;
};
