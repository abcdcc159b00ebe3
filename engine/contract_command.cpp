/*
 * Turns a play command into text for reading. ToString joins the name that StateName gives the
 * action with both ids, so a default command shows NULL_CARD on each side of the arrow.
 */
#include "engine/contract_command.h"

const char* StateName(ContractCommand::State state) {
    switch (state) {
        case ContractCommand::State::Nothing:
            return "Nothing";
        case ContractCommand::State::Move:
            return "Move";
        case ContractCommand::State::TurnCard:
            return "TurnCard";
        case ContractCommand::State::ShiftDeckOnece:
            return "ShiftDeckOnece";
        case ContractCommand::State::ShiftDeckTwice:
            return "ShiftDeckTwice";
        case ContractCommand::State::ShiftDeckThird:
            return "ShiftDeckThird";
        case ContractCommand::State::ReverseDeck:
            return "ReverseDeck";
    }
    // Reached only by a value outside the enum, such as 7 cast to State.
    return "?";
}

std::string ContractCommand::ToString() const {
    return std::string(StateName(action)) + " " + std::to_string(idFrom) + " -> " + std::to_string(idTo);
}
