#pragma once

#include <string>

#include "engine/card.h"

// One step of play: how solutions are stored, how hints are answered, and what the command
// builder turns into undoable moves.
class ContractCommand {
public:
    enum class State {
        Nothing = 0,
        Move = 1,            // idFrom (with the cards above it) onto idTo, a card or a slot id
        TurnCard = 2,        // idFrom face up
        ShiftDeckOnece = 3,  // draw one card (a stock hint puts the card to blink in idFrom)
        ShiftDeckTwice = 4,  // draw two cards
        ShiftDeckThird = 5,  // draw three cards
        ReverseDeck = 6,     // turn the waste back into the stock
    };

    ContractCommand() = default;
    explicit ContractCommand(State action, int idFrom = NULL_CARD, int idTo = NULL_CARD)
        : action(action), idFrom(idFrom), idTo(idTo) {}

    State Action() const { return action; }
    int IdFrom() const { return idFrom; }
    int IdTo() const { return idTo; }

    ContractCommand Copy() const { return *this; }

    // For logs and test output, e.g. "Move 12 -> -105".
    std::string ToString() const;

    bool operator==(const ContractCommand&) const = default;

private:
    State action = State::Nothing;
    int idFrom = NULL_CARD;
    int idTo = NULL_CARD;
};

const char* StateName(ContractCommand::State state);
