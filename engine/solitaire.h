#pragma once

#include <memory>
#include <vector>

#include "engine/card.h"
#include "engine/card_table_view.h"
#include "engine/contract_command.h"
#include "engine/data.h"
#include "engine/debug_card_info.h"
#include "engine/logic.h"

// The engine of one deal: its board, its rules and its stored solution. The game builds a new one
// for every deal and keeps it across restarts of the same deal.
class Solitaire : public IDebugGame {
public:
    // Throws std::invalid_argument for a deal of fewer than 28 cards.
    Solitaire(std::vector<Card> deck, std::vector<ContractCommand> solutionCommands);

    Solitaire(Solitaire&&) noexcept = default;
    Solitaire& operator=(Solitaire&&) noexcept = default;

    // Where the rules read the table from (see Logic::SetTableView).
    void SetTableView(const ICardTableView* view) { logic->SetTableView(view); }

    // --- Board ---
    ConstantContainer GetStackHolderId() const { return data->GetStackHolderId(); }
    std::vector<int> GetStartingCardsId() const { return data->GetStartingCardsId(); }
    std::vector<Card> GetStartingCards() const { return data->GetStartingCards(); }
    void Restart() { data->Restart(); }

    // --- Rules ---
    bool CanAttach(int idFrom, int idTo) { return logic->CanAttach(idFrom, idTo); }
    int ShouldOpenDownCard(int id) { return logic->ShouldOpenDownCard(id); }
    bool HasBetterPlace(int id) { return logic->HasBetterPlace(id); }
    int GetBetterPlace(int id) { return logic->GetBetterPlace(id); }
    std::vector<ContractCommand> GetHints() { return logic->GetHints(); }
    bool HasHintInDeck(bool isOneCardSet) { return logic->HasHintInDeck(isOneCardSet); }
    int GetLastClosedCardInDeck() const { return logic->GetLastClosedCardInDeck(); }
    bool IsComplete() { return logic->IsComplete(); }
    bool IsCommunityHasAllOpenCard() { return logic->IsCommunityHasAllOpenCard(); }
    bool IsDeckEmpty() { return logic->IsDeckEmpty(); }
    int DeckRestCardsCount() { return logic->DeckRestCardsCount(); }

    // --- Moves ---
    bool Move(int idFrom, int idTo) { return logic->Move(idFrom, idTo); }
    bool ReturnToDeck(int idFrom) { return data->ReturnToDeck(idFrom); }
    void TurnCard(int id) { logic->TurnCard(id); }
    // Draws one card; its id, or NULL_CARD when the deck is empty.
    int ShiftDeck() { return logic->GetNextDeckCard(); }
    void UndoShiftDeck() { logic->UndoShiftDeck(); }
    void ReverseDeck(bool isOpenCard) { logic->ReverseDeck(isOpenCard); }
    // The magic wand's pull: the card leaves the cards that lie on it and goes to the top of its
    // own pile, alone; PutCardBackOn is its undo, back right above `belowId` (the card it lay on,
    // or the pile's slot id). False, changing nothing, for an id that is not a card.
    bool LiftCardToTop(int id) { return data->MoveToEndList(id); }
    bool PutCardBackOn(int id, int belowId) { return data->MoveAboveInList(id, belowId); }

    // The stored solution, exactly as given.
    const std::vector<ContractCommand>& GetSolution() const { return solutionCommands; }

    // --- One id ---
    // The card below it or its pile's slot id; NULL_CARD when the id is not on the table.
    int GetParentID(int id) const;
    bool IsIdInThronOrThronBase(int id) const;
    bool IsIdInCommunityOrCommunityBase(int id) const;
    // Scoring markers; ids that are not cards are ignored by the setters and read as false.
    void SetThronCardMove(int id, bool isMoved);
    void SetCommunityCardMove(int id, bool isMoved);
    bool GetThronCardMove(int id) const;
    bool GetCommunityCardMove(int id) const;

    // Every card, holder 0..11 in order, each pile from the bottom.
    std::vector<IDebugCardInfo> GetAllCards() const override;

    Data& GetData() { return *data; }
    const Data& GetData() const { return *data; }
    Logic& GetLogic() { return *logic; }
    const Logic& GetLogic() const { return *logic; }

private:
    // Held by pointer so that Logic's reference to the Data survives a move of the Solitaire.
    std::unique_ptr<Data> data;
    std::unique_ptr<Logic> logic;
    std::vector<ContractCommand> solutionCommands;
};
