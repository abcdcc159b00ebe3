#pragma once
// The card objects' side of a command, implemented by the table view.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/card.h"

// The deal grid: [pass][column]; "1" deals a face-up card, "0" a face-down one, " " nothing.
using DealContract = std::array<std::array<std::string, 7>, 7>;

// The Klondike grid: pass r skips r columns, deals one card face up, then one face down to each
// column to its right.
DealContract MakeDealContract();

class IViewBaseCommands {
public:
    virtual ~IViewBaseCommands() = default;
    // Builds the card objects of a deal and deals them (or restores the saved game).
    virtual void Init(int null_card, int deck_stack_holder, std::array<int, 4> foundation_stack_holder,
                      std::array<int, 7> tableau_stack_holder, std::vector<Card> startingCards,
                      DealContract dealContract) = 0;
    // Gathers every card and deals the same deal again; `callback` runs when the deal is done.
    virtual void Restart(std::vector<int> list, std::function<void()> callback) = 0;
    // With move_back_to_parent the card only shows the way and returns (a hint).
    virtual void MoveCard(int id, int destination_id, bool animation, bool move_back_to_parent) = 0;
    virtual void TurnCard(int id, bool isOpen) = 0;
    virtual void ShakeCard(int id) = 0;
    virtual void BlinkCard(int id) = 0;
    virtual void UnblinkAll() = 0;
    // Forward: stock to waste; backward: waste to stock. The moved card's id; 0 while replaying.
    virtual int ShiftDeck(bool forward) = 0;
    virtual void TurnDeck(bool forward) = 0;
    // The magic wand's pull: the card leaves the cards lying on it (they close up onto the card
    // below) and is laid on the top of its own pile. PutCardBack is its undo: the card goes back
    // onto `parent_id`, under the cards that lie there now.
    virtual void LiftCard(int id) = 0;
    virtual void PutCardBack(int id, int parent_id) = 0;
};
