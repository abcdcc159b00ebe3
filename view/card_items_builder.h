#pragma once
// Makes the playing card objects of a deal, from the scene's model card, under the stock's holder.
class CardItem;
class GameObject;

class CardItemsBuilder {
public:
    CardItemsBuilder(CardItem* origin, GameObject* parent) : origin(origin), parent(parent) {}
    CardItem* BuildNewCardItem(int id, bool isOpen, int suit, int rank);

    CardItem* origin;
    GameObject* parent;
};
