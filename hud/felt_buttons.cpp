#include "hud/felt_buttons.h"

void FeltButtons::Start() {
    if (GameObject* cards = GameObject::Find("Canvas Cards")) {
        gameObject()->SetParent(cards);
        gameObject()->SetSiblingIndex(1);  // over the felt, under every card
    }
}

void FeltButtons::LateUpdate() {
    const bool shown = follow && follow->activeInHierarchy();
    for (auto& child : gameObject()->children())
        if (child->activeSelf() != shown) child->SetActive(shown);
}
