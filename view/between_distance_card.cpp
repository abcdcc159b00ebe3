#include "view/between_distance_card.h"

#include "table/continue_match_link.h"
#include "view/card_item.h"
#include "view/card_move.h"
#include "view/stage_view_helper.h"

float& BetweenDistanceCard::FanFloor() {
    static float floor = kFanFloorY;
    return floor;
}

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
    // Stopping the pending check turns a burst of calls into one pass, 0.1 seconds after the last.
    StopCoroutine(running);
    // With a root the count is at least 1, so a length of 0 forces a recomputation.
    if (resetLength) length = 0;
    running = StartCoroutine(Check());
}

Routine BetweenDistanceCard::Check() {
    co_await Wait(0.1);
    const int count = CountObjects();
    if (count == length || !root) co_return;
    length = count;
    std::vector<CardItem*> cards = root->getChildCardsList();
    // Starts at 1, so the card lying directly on the root keeps its place.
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

void BetweenDistanceCard::FitAboveFloor() {
    if (!root) return;
    std::vector<CardItem*> cards = root->getChildCardsList();
    if (cards.empty()) return;
    // The usual step under each card: none under the root, a small one under a face-down card.
    auto usual = [](const CardItem* parent) {
        if (parent->isRoot()) return 0.f;
        return parent->isOppened() ? SolitaireStageViewHelperClass::rangeBetweenOpenCard
                                   : SolitaireStageViewHelperClass::rangeBetweenCloseCard;
    };
    float drop = 0;
    for (size_t i = 0; i < cards.size(); ++i) drop -= usual(i == 0 ? root : cards[i - 1]);
    const float scale = root->transform()->localScale().y > 0 ? root->transform()->localScale().y : 1.f;
    const float room = (root->transform()->position().y - FanFloor()) / scale - CardItem::kCardSize.y / 2;
    const float factor = drop > room && room > 0 ? room / drop : 1.f;
    for (size_t i = 0; i < cards.size(); ++i) {
        CardItem* parent = i == 0 ? root : cards[i - 1];
        const float step = usual(parent) * factor;
        if (!parent->isRoot()) {
            if (parent->isOppened())
                parent->offsetForAllChildsOpened = {0, step};
            else
                parent->offsetForAllChilds = {0, step};
        }
        // A card in flight lands where its parent's step now says.
        if (cards[i]->move() && cards[i]->move()->IsMoving()) continue;
        const float z = cards[i]->transform()->localPosition().z;
        cards[i]->transform()->SetLocalPosition({0, step, z});
    }
}
