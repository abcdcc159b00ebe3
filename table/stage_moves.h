#pragma once
// The stage manager's input and moves: card taps and drops, the magic wand and its pull, draws and
// recycles, undo, the saved game's steps played again, and the engine side of the commands. Every
// move the player makes goes through the rules here and onto the undo stack.
#include <cstddef>
#include <memory>
#include <vector>

class ICardItem;
class ICommand;
class StageManager;

class StageMoves {
public:
    explicit StageMoves(StageManager& owner) : owner(owner) {}

    void OnClickCard(int id, int parent_id);
    void OnDropCard(int id, int parent_id, const std::vector<int>& nearest_cards_id,
                    const ICardItem* cardItem);
    void OnClickDeck();
    void OnTurnDeck();
    void OnClickAnywhere();
    // `record`: the pull goes into the saved game's steps (not while those steps are replayed).
    bool LiftWandCard(int id, bool record = true);
    void CreateCommand(int id, int near_id, int parent_id, int commandCase, bool isOpen);
    bool ReplayStep(int id, int near_id, int parent_id, int commandCase, bool isOpen);
    void OnUndoPressed();
    void OnMagicBanPressed();
    bool CheckCanUndoCommands() const;
    size_t RecordedCommandCount() const;

    // The engine side of the commands.
    void Move(int idFrom, int idTo);
    void TurnCard(int id);
    void ShiftDeck();
    void UndoShiftDeck();
    void ReverseDeck(bool isOpenCard);
    void SetThronCardMove(int id, bool isMoved);
    void SetCommunityCardMove(int id, bool isMoved);

    // Executes a command and keeps it for undo.
    void executeRecorded(const std::shared_ptr<ICommand>& command);
    // Forgets a wand pull still waiting for its move (a new deal, a restart).
    void DropPendingLift();

private:
    void wandMove(int id, int parent_id);
    void refuseDrop(int id, int parent_id);
    bool engineFollows() const;
    // Keeps an executed move for undo, together with the wand's pull of the same card if one waits.
    void keepAfterLift(int id, const std::shared_ptr<ICommand>& command);
    // Writes the saved game once a player's move (or undo) is made, so that a quit or a crash in
    // the frames after it, while its cards still glide, keeps what the player saw.
    void keepSavedGame();

    StageManager& owner;
    // The wand's pull made for the card `pendingLiftId`, waiting for the wand move it belongs to.
    std::shared_ptr<ICommand> pendingLift;
    int pendingLiftId = 0;
};
