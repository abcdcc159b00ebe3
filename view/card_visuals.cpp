#include "view/card_visuals.h"

#include "platform/object.h"
#include "view/card_image.h"
#include "view/card_item.h"
#include "view/salute_animator.h"

CardItem* CardVisuals::CreateCard(GameObject* parent, const std::string& name) {
    GameObject* go = GameObject::Create(name, parent);
    GameObject* face = GameObject::Create("Face", go);
    face->AddComponent<CardImage>();
    GameObject::Create("Back", go);
    GameObject* salute = GameObject::Create("Salute", go);
    salute->AddComponent<SaluteAnimator>();
    return go->AddComponent<CardItem>();
}

CardItem* CardVisuals::CreateRoot(GameObject* parent, const std::string& name) {
    GameObject* go = GameObject::Create(name, parent);
    auto* item = go->AddComponent<CardItem>();
    item->mIsRoot = true;
    return item;
}

void CardVisuals::ApplyBack(CardItem&) {
    // TODO(merge): set the back image's sprite (card.backSprite) and tint (card.backTint).
}
