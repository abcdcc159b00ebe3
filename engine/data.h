#pragma once

#include <array>
#include <vector>

#include "engine/card.h"
#include "engine/conteiner.h"
#include "engine/id_result.h"
#include "engine/utils.h"

// The board of one deal: twelve piles and the layout as dealt, so the deal can be restarted.
//
// Holder 0 is the deck: stock and waste in one list. Index 0 is the next card to draw; a draw
// rotates it to the end and turns it face up, so the list is always the face-down stock (in
// drawing order) followed by the face-up waste (oldest first, top of the waste last).
// Holders 1..4 are the foundations (Thron), 5..11 the tableau columns (Community) 1..7.
//
// Data moves cards and never checks a rule; Logic decides what is legal.
class Data {
public:
    static constexpr int THRON_SLOTS_COUNT = 4;
    static constexpr int COMMUNITY_SLOTS_COUNT = 7;
    static constexpr int DECK_INDEX = 0;
    static constexpr int THRON_MIN_INDEX = 1;
    static constexpr int THRON_MAX_INDEX = 4;
    static constexpr int COMMUNITY_MIN_INDEX = 5;
    static constexpr int COMMUNITY_MAX_INDEX = 11;
    static constexpr int CONTAINER_COUNT = 12;

    static constexpr int DECK_PIVOT = -100;
    static constexpr std::array<int, THRON_SLOTS_COUNT> THRON_PIVOTS{-101, -102, -103, -104};
    static constexpr std::array<int, COMMUNITY_SLOTS_COUNT> COMMUNITY_PIVOTS{-105, -106, -107, -108,
                                                                             -109, -110, -111};

    using HolderArray = std::array<Conteiner, CONTAINER_COUNT>;

    // Lays out a deal from the cards in deal order: column k (0..6) takes the next k + 1 cards,
    // bottom first, and its top card is turned face up; the rest, in order, is the deck. Other cards
    // keep the face the list gave them. Throws std::invalid_argument for fewer than 28 cards.
    explicit Data(std::vector<Card> deck);

    int DeckIndex() const { return DECK_INDEX; }
    int ThronMin() const { return THRON_MIN_INDEX; }
    int ThronMax() const { return THRON_MAX_INDEX; }
    int CommunityMin() const { return COMMUNITY_MIN_INDEX; }
    int CommunityMax() const { return COMMUNITY_MAX_INDEX; }

    HolderArray& Holder() { return holder; }
    const HolderArray& Holder() const { return holder; }

    ConstantContainer GetStackHolderId() const;

    // Copies of the dealt cards: columns 1..7 bottom to top, then the deck from its first card.
    std::vector<Card> GetStartingCards() const;
    std::vector<int> GetStartingCardsId() const;

    // Back to the layout as dealt (faces and scoring markers included).
    void Restart();

    IdResult IdAnalizator(int id) const;

    // The live card with this id, or null. Valid until the next change of the layout.
    Card* FindCard(int id);
    const Card* FindCard(int id) const;

    // Throws std::out_of_range for an index outside 0..11.
    int GetCountElementsInHolder(int index) const;

    // Flips the face of the card; an id that is not a card changes nothing.
    void TurnCard(int id);

    // Moves card idFrom and every card above it to the end of the pile named by idTo (a slot id
    // or any card of that pile). False, changing nothing, when either id is unknown, the ids are
    // equal, idFrom is not a card, or both lie in the same pile.
    bool Move(int idFrom, int idTo);
    // The undo of a move that took the deck's last card away: the card (with any cards above it)
    // goes back to the bottom of the deck, where it lay. Move refuses the deck as a target, since
    // no rule ever puts a card there. False, changing nothing, when idFrom is not a card outside
    // the deck.
    bool ReturnToDeck(int idFrom);

    // Moves the card to the top (end) or the bottom (index 0) of its own pile; false when the id is
    // not a card. The deck's draw and its undo are built on these.
    bool MoveToEndList(int id);
    bool MoveToHomeList(int id);
    // Puts the card back into its own pile right above `belowId` (a card of that pile, or the
    // pile's slot id for its bottom); false, changing nothing, when either is not there.
    bool MoveAboveInList(int id, int belowId);

    Utils& GetUtils() { return utils; }

private:
    HolderArray holder;
    HolderArray fixHolder;
    Utils utils;
};
