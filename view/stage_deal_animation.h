#pragma once
// The table view's deal: the card objects made for a deal and laid in the stock, dealt out onto the
// columns one by one with the special cards chosen among the face-down ones; the same deal gathered
// and dealt again; and the cards cleared away.
#include <array>
#include <functional>
#include <vector>

#include "engine/card.h"
#include "engine/utils.h"
#include "platform/routine.h"
#include "table/i_view_base_commands.h"

class CardItem;
class SolitaireStageViewHelperClass;

class StageDealAnimation {
public:
    explicit StageDealAnimation(SolitaireStageViewHelperClass& owner) : owner(owner) {}

    void Init(int null_card, int deck_stack_holder, std::array<int, 4> foundation_stack_holder,
              std::array<int, 7> tableau_stack_holder, const std::vector<Card>& startingCards,
              const DealContract& contract);
    void Reset(const std::vector<int>& originCards, std::function<void()> callback);
    void ResetView();
    void RemoveCards();

private:
    void InitRoot(CardItem* root, int id);
    void DealOneCard(CardItem* card, CardItem* cardTo, bool isFaceUp);
    Routine DealCards(DealContract contract, float waitTime, std::function<void()> callback);

    SolitaireStageViewHelperClass& owner;
};
