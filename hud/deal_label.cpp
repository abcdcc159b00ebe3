#include "hud/deal_label.h"

#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "table/deal_numbers.h"
#include "table/game_settings.h"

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
    const bool tableShown = !table || table->activeInHierarchy();
    // A won game forgets its deal at once; the table still shows that deal until the next is
    // dealt, so the label keeps its number until then (in the same draw mode).
    const GameSettings& g = GameSettings::Instance();
    std::string label = DealNumbers::Label();
    if (g.calendarData[0].empty() && !lastDealt.empty() && lastDealtOneCard == g.isOneCardSet) {
        label = lastDealt;
    } else if (!g.calendarData[0].empty()) {
        lastDealt = label;
        lastDealtOneCard = g.isOneCardSet;
    }
    if (!tableShown) label.clear();
    if (backing && backing->enabled() == label.empty()) backing->SetEnabled(!label.empty());
    if (label != text->text()) text->SetText(std::move(label));
}
