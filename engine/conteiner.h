#pragma once

#include <array>
#include <vector>

#include "engine/card.h"

// One pile of the board: its slot id and its cards, bottom card first, top card last.
class Conteiner {
public:
    Conteiner() = default;
    Conteiner(int id, std::vector<Card> element);

    int Id() const { return id; }
    std::vector<Card>& Element() { return element; }
    const std::vector<Card>& Element() const { return element; }
    void SetElement(std::vector<Card> list) { element = std::move(list); }

    // Cards are values, so a copy never shares a card with the original.
    Conteiner Copy() const { return *this; }

    bool operator==(const Conteiner&) const = default;

private:
    int id = NULL_CARD;
    std::vector<Card> element;
};

// The ids the view needs to build its pile roots.
class ConstantContainer {
public:
    ConstantContainer(int nullCard, int deckStackHolder, std::array<int, 4> foundationStackHolder,
                      std::array<int, 7> tableauStackHolder)
        : nullCard(nullCard),
          deckStackHolder(deckStackHolder),
          foundationStackHolder(foundationStackHolder),
          tableauStackHolder(tableauStackHolder) {}

    int NULL_CARD() const { return nullCard; }
    int DECK_STACK_HOLDER() const { return deckStackHolder; }
    const std::array<int, 4>& FOUNDATION_STACK_HOLDER() const { return foundationStackHolder; }
    const std::array<int, 7>& TABLEAU_STACK_HOLDER() const { return tableauStackHolder; }

private:
    int nullCard;
    int deckStackHolder;
    std::array<int, 4> foundationStackHolder;
    std::array<int, 7> tableauStackHolder;
};
