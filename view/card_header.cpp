/*
 * Rebuilds one reused group from the root card's current children on every request, so an earlier
 * returned reference shows the new contents too.
 */
#include "view/card_header.h"

#include "view/card_item.h"

void CardHeader::Init(int ID, CardItem* root) {
    cardID = ID;
    card = root;
    group.id = ID;
    group.dataCardResumes.reserve(kPoolSize);
}

const DataCardResumeGroup& CardHeader::GetAllChildCard(bool) {
    group.dataCardResumes.clear();
    if (card)
        for (CardItem* c : card->getChildCardsList())
            group.dataCardResumes.push_back({c->Id(), 0, 0, c->isOppened(), 0});
    return group;
}
