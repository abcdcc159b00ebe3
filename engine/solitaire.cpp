/*
 * Owns one deal, the Data with the cards and the Logic that plays on it, and answers questions
 * about single cards by id. Location queries go through IdAnalizator, while the per-card flags
 * live on the card itself, found with FindCard. GetAllCards flattens the board into a snapshot
 * list of the kind DebugGame::RunTests compares.
 */
#include "engine/solitaire.h"

#include <string>

#include "engine/engine_log.h"

// Logic takes a reference to *data, so data has to be initialised first; C++ follows the order of
// declaration in the class, not the order of this list.
Solitaire::Solitaire(std::vector<Card> deck, std::vector<ContractCommand> solutionCommands)
    : data(std::make_unique<Data>(std::move(deck))),
      logic(std::make_unique<Logic>(*data)),
      solutionCommands(std::move(solutionCommands)) {}

int Solitaire::GetParentID(int id) const {
    // For an id that is not on the board this is NULL_CARD, the default in IdResult.
    return data->IdAnalizator(id).parentId;
}

bool Solitaire::IsIdInThronOrThronBase(int id) const {
    const IdResult found = data->IdAnalizator(id);
    return (found.isCard && found.isInThron) || found.isInThronBase;
}

bool Solitaire::IsIdInCommunityOrCommunityBase(int id) const {
    const IdResult found = data->IdAnalizator(id);
    return (found.isCard && found.isInCommunity) || found.isInCommunityBase;
}

void Solitaire::SetThronCardMove(int id, bool isMoved) {
    EngineLog(EngineLogLevel::Info,
              "SetThronCardMove------" + std::to_string(id) + "------" + BoolText(isMoved));
    // An id that names no card changes nothing, though the call has been logged all the same.
    if (Card* card = data->FindCard(id)) card->SetIsPayedForThron(isMoved);
}

void Solitaire::SetCommunityCardMove(int id, bool isMoved) {
    if (Card* card = data->FindCard(id)) card->SetIsPayedForCommunity(isMoved);
}

bool Solitaire::GetThronCardMove(int id) const {
    const Card* card = data->FindCard(id);
    return card != nullptr && card->IsPayedForThron();
}

bool Solitaire::GetCommunityCardMove(int id) const {
    const Card* card = data->FindCard(id);
    return card != nullptr && card->IsPayedForCommunity();
}

std::vector<IDebugCardInfo> Solitaire::GetAllCards() const {
    std::vector<IDebugCardInfo> cards;
    const Data::HolderArray& holder = data->Holder();
    for (int index = 0; index < static_cast<int>(holder.size()); ++index) {
        const std::vector<Card>& pile = holder[static_cast<std::size_t>(index)].Element();
        for (std::size_t i = 0; i < pile.size(); ++i) {
            const Card& card = pile[i];
            IDebugCardInfo info;
            info.id = card.Id();
            info.isOpen = card.IsOpened();
            info.rank = static_cast<IDebugCardInfo::Rank>(card.Rank());
            info.suit = static_cast<IDebugCardInfo::Suit>(card.Suit());
            info.zone = ZoneOfHolder(index);
            info.zoneIndex = ZoneIndexOfHolder(index, card.IsOpened());
            if (index == Data::DECK_INDEX) {
                // Stock and waste are numbered separately, as the view keeps them in two piles.
                const bool continuesRun = i > 0 && pile[i - 1].IsOpened() == card.IsOpened();
                // With i > 0, cards.back() is the previous card of the same pile. Three closed
                // cards followed by two open ones are numbered 0, 1, 2, 0, 1.
                info.cardIndexInStack = continuesRun ? cards.back().cardIndexInStack + 1 : 0;
            } else {
                info.cardIndexInStack = static_cast<int>(i);
            }
            cards.push_back(info);
        }
    }
    return cards;
}
