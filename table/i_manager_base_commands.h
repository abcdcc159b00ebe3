#pragma once
// The engine and scoring side of a command. The engine-changing operations (Move to
// ReverseDeck) leave the engine alone while a saved game is being replayed onto the view.

class IManagerBaseCommands {
public:
    virtual ~IManagerBaseCommands() = default;
    virtual void Move(int idFrom, int idTo) = 0;
    virtual void TurnCard(int id) = 0;  // flips the engine card
    virtual void ShiftDeck() = 0;
    virtual void UndoShiftDeck() = 0;
    // false: a recycle of the waste; true: its undo.
    virtual void ReverseDeck(bool isOpenCard) = 0;
    virtual void Score(int score) = 0;
    virtual void ShowAddScoreAni(int whereID, int value) = 0;
    virtual void SetThronCardMove(int id, bool isMoved) = 0;
    virtual void SetCommunityCardMove(int id, bool isMoved) = 0;
    virtual void Init() {}
    virtual void ClearEvent() {}
};
