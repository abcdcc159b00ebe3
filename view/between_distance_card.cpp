#include "view/between_distance_card.h"

#include "table/continue_match_link.h"
#include "view/card_item.h"

int BetweenDistanceCard::CountObjects() const {
    return root ? 1 + int(root->getChildCardsList().size()) : 0;
}

void BetweenDistanceCard::Start() {
    StartCoroutine(RecordLength());
}

Routine BetweenDistanceCard::RecordLength() {
    co_await Wait(1.0);
    length = CountObjects();
}

void BetweenDistanceCard::CheckDistanceCard(bool resetLength) {
    StopCoroutine(running);
    if (resetLength) length = 0;
    running = StartCoroutine(Check());
}

Routine BetweenDistanceCard::Check() {
    co_await Wait(0.1);
    const int count = CountObjects();
    if (count == length || !root) co_return;
    length = count;
    std::vector<CardItem*> cards = root->getChildCardsList();
    for (size_t i = 1; i < cards.size(); ++i) {
        CardItem* card = cards[i];
        const bool close = !card->isOppened() || !cards[i - 1]->isOppened();
        const float c = CardItem::OffSetChildCard(count, close);
        if (close)
            card->offsetForAllChilds = {0, c};
        else
            card->offsetForAllChildsOpened = {0, c};
        if (!ContinueMatchLink::LoadSuccess()) card->transform()->SetLocalPosition({0, c, 0});
    }
}
