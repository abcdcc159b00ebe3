#pragma once
// The table view's laying of cards: a card laid on another (at once or flying), the fan offsets of
// the piles, turning a card face up, the wand's pull and its undo, and the shake of a refused card.
#include <functional>

#include "platform/math.h"
#include "platform/object.h"
#include "platform/routine.h"

class CardItem;
class SolitaireStageViewHelperClass;

class StageCardLayout {
public:
    explicit StageCardLayout(SolitaireStageViewHelperClass& owner) : owner(owner) {}

    void MoveCard(CardItem* cardFrom, CardItem* cardTo, bool animation, std::function<void()> action);
    void TurnCard(CardItem* card, bool isOpen);
    void LiftCardToTop(CardItem* card);
    void PutCardBack(CardItem* card, CardItem* below);
    void ShakeCard(CardItem* card);
    static Vector2 GetOffset(const CardItem* card);
    void attachCard(CardItem* cardFrom, CardItem* cardTo);
    void setOffset(CardItem* cardFrom, CardItem* cardTo, Vector2 offset, CardItem* oldRoot);

private:
    Routine DelayedOpen(Ref<CardItem> card, float delay, int serial);

    SolitaireStageViewHelperClass& owner;
};
