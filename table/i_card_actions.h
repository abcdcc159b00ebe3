#pragma once
// What the table view and the stock report to the stage manager.
#include <vector>

class ICardItem;

class ICardActions {
public:
    virtual ~ICardActions() = default;
    // A face-up card lying on `parent_id` (a card or a slot root of the view) was tapped.
    virtual void OnClickCard(int id, int parent_id) = 0;
    // A dragged card was released near the listed pile tops, nearest first; `cardItem` is the card
    // object the pointer dragged (none when the drop is asked for without one).
    virtual void OnDropCard(int id, int parent_id, std::vector<int> nearest_cards_id,
                            const ICardItem* cardItem) = 0;
    // The stock was tapped while it holds cards: draw.
    virtual void OnClickDeck() = 0;
    // The empty stock was tapped: recycle the waste.
    virtual void OnTurnDeck() = 0;
    // Any tap on the table or on a HUD button.
    virtual void OnClickAnywhere() = 0;
};
