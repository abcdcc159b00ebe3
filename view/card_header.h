#pragma once
// The saved-game side of a slot's root card: it lists the cards lying on its slot, from the bottom
// up, each with whether it is face up. One sits on each of the thirteen slot roots.
#include "platform/object.h"
#include "table/data_card_resume.h"

class CardItem;

class CardHeader : public Component {
public:
    static constexpr size_t kPoolSize = 25;  // a slot never holds more than 24 cards

    void Init(int ID, CardItem* root);
    // The slot's cards as a snapshot group (the same group object every time).
    const DataCardResumeGroup& GetAllChildCard(bool change = false);

    int cardID = 0;
    CardItem* card = nullptr;

private:
    DataCardResumeGroup group;
};
