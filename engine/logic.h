#pragma once

#include <memory>
#include <vector>

#include "engine/card_table_view.h"
#include "engine/contract_command.h"
#include "engine/data.h"
#include "engine/data_table_view.h"
#include "engine/utils.h"

// The rules of one deal.
//
// Two sources are read. The stock cycle, move execution and the stock hints work on the engine's
// Data. The placement rules, move hints, end-of-game tests and stock counts read the table as the
// player sees it (ICardTableView): the view's card objects once SetTableView() has been given one,
// otherwise a DataTableView mirror of the Data, rebuilt at the start of each such call. The game
// sets its view right after it builds the table, so both always agree; the deal tool and the tests
// set none.
class Logic {
public:
    // The Data must outlive the Logic (Solitaire owns both).
    explicit Logic(Data& data);

    // The table the rules read from now on; null goes back to the Data mirror. The view must stay
    // alive while it is set.
    void SetTableView(const ICardTableView* view) { tableView = view; }
    const ICardTableView* GetTableView() const { return tableView; }

    // --- Placement (reads the table) ---
    bool CanAttach(int idFrom, int idTo);
    bool HasBetterPlace(int id);
    // One of the card's best places, chosen at random among equals; NULL_CARD when there is none.
    int GetBetterPlace(int id);
    // The card that moving id would uncover, or NULL_CARD when it lies on a pile root.
    int ShouldOpenDownCard(int id);

    // --- Hints ---
    // At most one Move; empty when no move is hinted.
    std::vector<ContractCommand> GetHints();
    bool HasHintInDeck(bool isOneCardSet);
    // The deck indexes HasHintInDeck tries for a deck of n cards: every one when drawing one card,
    // otherwise the card each draw of three would show (2, 5, 8, ...) and finally the last card.
    static std::vector<int> DeckHintIndexes(int n, bool isOneCardSet);
    // The face-down deck card that would be drawn last, or the deck's slot id when there is none.
    int GetLastClosedCardInDeck() const;

    // --- End of game and stock (read the table) ---
    bool IsComplete();
    bool IsCommunityHasAllOpenCard();
    bool IsDeckEmpty();
    int DeckRestCardsCount();

    // --- Execution on the Data ---
    bool Move(int idFrom, int idTo) { return data->Move(idFrom, idTo); }
    void TurnCard(int id) { data->TurnCard(id); }
    // Draws one card: returns its id, or NULL_CARD when the deck is empty.
    int GetNextDeckCard();
    // Undoes one draw; does nothing on an empty deck.
    void UndoShiftDeck();
    // Turns every deck card to the given face without changing their order.
    void ReverseDeck(bool isOpenCard);

    // --- The steps the answers above are built from ---
    bool CanPutCardToCommunityBase(int idFrom, int idTo);
    bool CanPutCardToThronBase(int idFrom, int idTo);
    bool CanPutCardToCommunityCards(int idFrom, int idTo);
    bool CanPutCardToThronCards(int idFrom, int idTo);
    std::vector<int> FindPlacesInThronBase(int id);
    std::vector<int> FindPlacesInThron(int id);
    std::vector<int> FindPlacesInCommunityBase(int id);
    std::vector<int> FindPlacesInCommunity(int id);
    std::vector<int> FindAllPlaces(int id);
    std::vector<int> FindUserPlace(int id);
    std::vector<int> FindSolverPlace(int id);

    // The foundation that takes this suit, or NULL_CARD for a suit outside 0..3.
    static int ThronForSuit(int suit);

    Utils& GetUtils() { return utils; }

private:
    // The table to read for one public call. Internal steps take it as a parameter, so one call
    // never rebuilds the mirror under pointers it holds.
    const ICardTableView& View();

    static bool CanPutCardToCommunityBase(const ICardItem* from, const ICardItem* to);
    static bool CanPutCardToThronBase(const ICardItem* from, const ICardItem* to);
    static bool CanPutCardToCommunityCards(const ICardItem* from, const ICardItem* to);
    static bool CanPutCardToThronCards(const ICardItem* from, const ICardItem* to);
    static std::vector<int> FindPlacesInThronBase(const ICardItem* card);
    static std::vector<int> FindPlacesInThron(const ICardTableView& view, const ICardItem* card);
    static std::vector<int> FindPlacesInCommunityBase(const ICardTableView& view, const ICardItem* card);
    static std::vector<int> FindPlacesInCommunity(const ICardTableView& view, const ICardItem* card);
    static std::vector<int> FindAllPlaces(const ICardTableView& view, int id);
    std::vector<int> FindUserPlace(const ICardTableView& view, int id);
    std::vector<int> FindSolverPlace(const ICardTableView& view, int id);
    static bool GetFirstAndLastOpenCommunityCardHints(const ICardTableView& view, ContractCommand& hint);

    Data* data;
    Utils utils;
    const ICardTableView* tableView = nullptr;
    std::unique_ptr<DataTableView> mirror;
};
