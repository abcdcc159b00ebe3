#pragma once
// The engine half of a move: commands that change the engine's board and the score through the
// stage manager. Their names end in "SolitCommand" (the scoring ones excepted).
#include "table/i_command.h"
#include "table/i_manager_base_commands.h"

class Solitaire;

// Base of the engine commands: the manager they talk to and whether they are executed.
class ManagerCommand : public ICommand {
public:
    explicit ManagerCommand(IManagerBaseCommands* manager) : manager(manager) {}
    bool executed = false;

protected:
    IManagerBaseCommands* manager;
};

class MoveCardSolitCommand : public ManagerCommand {
public:
    MoveCardSolitCommand(IManagerBaseCommands* manager, int id, int dest_id, int parent_id)
        : ManagerCommand(manager), id(id), dest_id(dest_id), parent_id(parent_id) {}
    void execute() override;
    void unexecute() override;
    int id, dest_id, parent_id;
};

// Turns the uncovered engine card face up. The engine's own turn flips, so a card that was
// already face up (the move came from the middle of a face-up run) would end face down while the
// view shows it face up: the command flips only a face-down card, and its undo puts back exactly
// the face it found. Without an engine to read, it flips both ways.
class TurnCardSolitCommand : public ManagerCommand {
public:
    TurnCardSolitCommand(IManagerBaseCommands* manager, int id, const Solitaire* engine = nullptr)
        : ManagerCommand(manager), id(id), engine(engine) {}
    void execute() override;
    void unexecute() override;
    int id;

private:
    // The engine card's face; `fallback` when there is no engine or no such card.
    bool IsOpen(bool fallback) const;
    const Solitaire* engine;
    bool flipped = false;
};

// The engine half of the magic wand's pull: the card, face up, from under the cards lying on it to
// the top of its pile. Its undo puts it back, with the face it had, onto the card it lay on. Like
// every engine change it waits while a saved game is being replayed.
class LiftCardSolitCommand : public ICommand {
public:
    LiftCardSolitCommand(Solitaire* engine, int id) : id(id), engine(engine) {}
    void execute() override;
    void unexecute() override;
    int id;
    bool executed = false;

private:
    Solitaire* engine;
    int below = 0;  // what the card lay on before the pull
    bool turned = false;
    bool lifted = false;
};

class ShiftDeckSolitCommand : public ManagerCommand {
public:
    using ManagerCommand::ManagerCommand;
    void execute() override;
    void unexecute() override;
};

class TurnDeckSolitCommand : public ManagerCommand {
public:
    using ManagerCommand::ManagerCommand;
    void execute() override;
    void unexecute() override;
};

class SetThronCradCommand : public ManagerCommand {
public:
    SetThronCradCommand(IManagerBaseCommands* manager, int id) : ManagerCommand(manager), id(id) {}
    void execute() override;
    void unexecute() override;
    int id;
};

class SetCommunityCardCommand : public ManagerCommand {
public:
    SetCommunityCardCommand(IManagerBaseCommands* manager, int id) : ManagerCommand(manager), id(id) {}
    void execute() override;
    void unexecute() override;
    int id;
};

class ScoringCommand : public ManagerCommand {
public:
    ScoringCommand(IManagerBaseCommands* manager, int score, int whereID)
        : ManagerCommand(manager), score(score), whereID(whereID) {}
    void execute() override;
    void unexecute() override;
    int score, whereID;
};
