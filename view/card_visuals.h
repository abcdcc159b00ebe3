#pragma once
// The objects a card is drawn with: "Face" (with its CardImage), "Back" and the "Salute" burst.
// The pictures themselves are the toolkit's images on these objects.
#include <string>

class CardImage;
class CardItem;
class GameObject;

struct CardVisuals {
    // A playing card object under `parent`, with its components.
    static CardItem* CreateCard(GameObject* parent, const std::string& name);
    // A card face alone (the picture and texts of "Face", no back and no input) under `parent`.
    static CardImage* CreateFace(GameObject* parent, const std::string& name);
    // A slot root: a card item with no face, back or input of its own.
    static CardItem* CreateRoot(GameObject* parent, const std::string& name);
    static void ApplyBack(CardItem& card);
    // Whether face and back take pointer input.
    static void SetInput(CardItem& card, bool allow);
};
