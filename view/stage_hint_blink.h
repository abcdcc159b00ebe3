#pragma once
// The table view's hints: a card gliding towards its place and back, and the blinking of a card
// with the cards on it, stopped on the player's next action.
class CardItem;
class SolitaireStageViewHelperClass;

class StageHintBlink {
public:
    explicit StageHintBlink(SolitaireStageViewHelperClass& owner) : owner(owner) {}

    void ShowMoveHint(CardItem* cardFrom, CardItem* cardTo, CardItem* parent);
    void blinkStack(CardItem* card, bool blink);
    void UnblinkAll();

private:
    SolitaireStageViewHelperClass& owner;
};
