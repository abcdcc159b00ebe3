/*
 * Moves itself into the card canvas at the start, then works out the deal label each frame and
 * touches the text and its backing only where they differ.
 */
#include "hud/deal_label.h"

#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "table/deal_numbers.h"

void DealLabel::Start() {
    if (GameObject* cards = GameObject::Find("Canvas Cards")) {
        gameObject()->SetParent(cards);
        gameObject()->SetSiblingIndex(1);  // over the felt, under every card
        stacks = Ref<GameObject>(GameObject::Find("Canvas Cards/Stacks"));
    }
    Refresh();
}

void DealLabel::Update() {
    Refresh();
}

void DealLabel::Refresh() {
    if (!text) return;
    GameObject* table = stacks.get();
    // When the stacks object was not found, the table counts as shown and the label still appears.
    const bool tableShown = !table || table->activeInHierarchy();
    std::string label = tableShown ? DealNumbers::Label() : std::string();
    if (backing && backing->enabled() == label.empty()) backing->SetEnabled(!label.empty());
    if (label != text->text()) text->SetText(std::move(label));
}
