#pragma once
// The table view's input: presses, taps and drags of the card objects turned into the stage
// manager's card actions, and the drop targets of a dragged card.
#include <vector>

#include "platform/math.h"

class CardItem;
class SolitaireStageViewHelperClass;

class StageViewInput {
public:
    explicit StageViewInput(SolitaireStageViewHelperClass& owner) : owner(owner) {}

    std::vector<int> getNearestCards(CardItem* card);
    // The same for the card as it will lie at `at` (world units).
    std::vector<int> getNearestCards(CardItem* card, Vector2 at);
    void pressByCard(CardItem* targetCard);
    void clickByCard(CardItem* clicked);
    void startDragCard(CardItem* clicked);
    void dragCard(Vector3 position);
    void endDragCard(CardItem* clicked);
    void pressByVoid();
    void pressByDeck();

private:
    // Lights the pile a dragged card would be dropped on.
    void showDropHighlight(CardItem* dragged, Vector2 at);
    SolitaireStageViewHelperClass& owner;
};
