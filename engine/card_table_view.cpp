/*
 * Default pile queries, answered by following parent or child links until they end, so a chain
 * must never loop.
 */
#include "engine/card_table_view.h"

const ICardItem* ICardItem::getRootCard() const {
    const ICardItem* item = this;
    while (const ICardItem* below = item->parentCard()) item = below;
    return item;
}

bool ICardItem::CardInFoundationStack() const {
    const int rootId = getRootCard()->Id();
    // -105, the first tableau root, falls just outside.
    return rootId >= -104 && rootId <= -101;
}

const ICardItem* ICardItem::getChildestCard() const {
    const ICardItem* item = this;
    while (const ICardItem* above = item->childCard()) item = above;
    return item;
}
