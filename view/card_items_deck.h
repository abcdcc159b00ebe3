#pragma once
// The stock area: the stock root and the waste root, draws and recycles with their undo, the fan
// of the top three waste cards, and the placeholder showing whether recycling is allowed.
#include <string>

#include "platform/object.h"
#include "platform/ui/event_system.h"

class CardItem;
class Image;
class ICardActions;
class SolitaireStageViewHelperClass;

class CardItemsDeck : public Component, public IPointerClickHandler {
public:
    static constexpr float kWasteFanPortrait = 75;    // to the right
    static constexpr float kWasteFanLandscape = -80;  // downwards

    CardItemsDeck();
    ~CardItemsDeck() override;
    static CardItemsDeck* instance;

    CardItem* initDeck(int containerId);
    CardItem* initDeckFaceUp(int containerId);
    // Forward: a draw (stock top onto the waste, face up); backward: its undo. The moved card's id,
    // NULL_CARD when the pile was empty.
    int ShiftDeck(bool direction_forward);
    // Forward: a recycle (the whole waste back onto the stock, face down); backward: its undo.
    void TurnDeck(bool forward);
    void updateDeckOffsets(bool anim);
    void enableOnlyLast();
    void SetDeckImage(bool b);
    // A tap on the stock area.
    void OnPress();
    void OnPointerClick(PointerEventData&) override { OnPress(); }

    std::string image;             // the placeholder's current picture
    Image* placeholder = nullptr;  // the stock area's image, which takes the taps
    std::string sprire_refresh = "Sprites/stock_refresh";
    std::string sprire_lock = "Sprites/stock_lock";
    ICardActions* manager = nullptr;
    CardItem* deckHiddenContainer = nullptr;  // the stock root
    CardItem* deckOpenedContainer = nullptr;  // the waste root
    SolitaireStageViewHelperClass* helper = nullptr;
};
