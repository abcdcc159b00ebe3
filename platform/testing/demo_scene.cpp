/*
 * Builds a small card table out of UI objects and counts what the pointer does to it. The builder
 * puts a DemoState on the canvas root first, because the button listeners write their clicks into
 * it; each card carries its own DemoDraggable with its own counters. Registration only stores the
 * builder, so nothing is created until the scene is built.
 */
#include "platform/testing/demo_scene.h"

#include <string>

#include "platform/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

// The label stretches over its whole parent, so `align` alone decides where the text sits. Returns
// the text so that callers can adjust its inset or style.
Text* AddLabel(GameObject* parent, const std::string& name, const std::string& text, float size, Color color,
               TextAnchor align) {
    GameObject* go = CreateUIObject(name, parent);
    EnsureRectTransform(go)->Stretch();
    auto* t = go->AddComponent<Text>();
    t->SetText(text);
    t->fontSize = size;
    t->SetColor(color);
    t->alignment = align;
    t->fontStyle = Text::FontStyle::Bold;
    return t;
}

// The index gives both name and place: i = 4 makes "Card 5" centred at x = 140 + 200 * 4 = 940.
// Centres 200 apart with cards 150 wide leave gaps of 50.
void AddCard(GameObject* cards, int i, const char* rank, const char* suit, bool red, bool faceUp) {
    GameObject* card =
        CreateUIObjectAt("Card " + std::to_string(i + 1), cards, demo::CardCentre(i), demo::kCardSize);
    auto* img = card->AddComponent<Image>();
    card->AddComponent<DemoDraggable>();
    // A face-down card returns before any label is made, so its rank, suit and colour arguments go
    // unused.
    if (!faceUp) {
        img->SetSprite("Sprites/card_back_8");
        img->SetColor(Color::FromRGB(0x2456A8));
        return;
    }
    img->SetColor(Color::FromRGB(0xFAFAF5));
    Color ink = red ? Color::FromRGB(0xD01818) : Color::FromRGB(0x141414);
    Text* r = AddLabel(card, "Rank", std::string(rank) + suit, 44, ink, TextAnchor::UpperLeft);
    EnsureRectTransform(r->gameObject())->SetOffsetMin({10, 0});
    AddLabel(card, "Suit", suit, 96, ink, TextAnchor::MiddleCenter);
}

// The listener holds a bare pointer to `state`, which must live as long as the button can be
// clicked; here both sit under the same canvas root.
void AddButton(GameObject* parent, const std::string& name, Vector2 centre, Color color,
               const std::string& label, DemoState* state, bool interactable) {
    GameObject* go = CreateUIObjectAt(name, parent, centre, {420, 110});
    go->AddComponent<Image>()->SetColor(color);
    auto* b = go->AddComponent<Button>();
    b->SetInteractable(interactable);
    // Separate counters, so a click that got through a disabled button would show up in
    // disabledClicks.
    if (interactable)
        b->onClick.AddListener([state] { state->dealClicks++; });
    else
        b->onClick.AddListener([state] { state->disabledClicks++; });
    AddLabel(go, "Label", label, 52, Color::White(), TextAnchor::MiddleCenter);
}

}  // namespace

// Counts the drag at its start, so one still in progress is included. The reordering lasts after
// the drop: find cards by name, not by child index.
void DemoDraggable::OnBeginDrag(PointerEventData&) {
    dragging = true;
    drags++;
    gameObject()->SetAsLastSibling();  // the dragged card is drawn above the others
}

// Moves by the pointer's step instead of jumping to the pointer, so the card keeps the spot where
// it was grabbed: from (140, 1500) a step of (5, -3) gives (145, 1497). Depth is unchanged.
void DemoDraggable::OnDrag(PointerEventData& e) {
    Vector3 p = transform()->position();
    Vector2 to = p.xy() + e.worldDelta();
    transform()->SetPosition({to.x, to.y, p.z});
}

void DemoDraggable::OnEndDrag(PointerEventData&) {
    dragging = false;
}

void DemoDraggable::OnPointerClick(PointerEventData&) {
    clicks++;
}

GameObject* BuildDemoScene() {
    Canvas* canvas = CreateCanvas("Canvas", "Default", 0);
    GameObject* root = canvas->gameObject();
    auto* state = root->AddComponent<DemoState>();

    GameObject* bg = CreateUIObject("Background", root);
    EnsureRectTransform(bg)->Stretch();
    auto* bgImage = bg->AddComponent<Image>();
    bgImage->SetColor(Color::FromRGB(0x1E6B3A));
    bgImage->raycastTarget = false;

    GameObject* cards = CreateUIObject("Cards", root);
    EnsureRectTransform(cards)->Stretch();
    AddCard(cards, 0, "A", "\u2660", false, true);
    AddCard(cards, 1, "K", "\u2665", true, true);
    AddCard(cards, 2, "10", "\u2666", true, true);
    AddCard(cards, 3, "7", "\u2663", false, true);
    AddCard(cards, 4, "", "", false, false);

    GameObject* buttons = CreateUIObject("Buttons", root);
    EnsureRectTransform(buttons)->Stretch();
    AddButton(buttons, "Deal", demo::kDealCentre, Color::FromRGB(0xE08A1E), "Deal", state, true);
    AddButton(buttons, "Disabled", demo::kDisabledCentre, Color::FromRGB(0x7A7A7A), "Disabled", state, false);

    Canvas* top = CreateCanvas("TopCanvas", "Top", 0);
    GameObject* caption = CreateUIObjectAt("Caption", top->gameObject(), demo::kCaptionCentre, {700, 110});
    auto* capImage = caption->AddComponent<Image>();
    capImage->SetColor(Color(0, 0, 0, 0.55f));
    capImage->raycastTarget = false;
    // AddLabel makes bold text; the caption alone goes back to normal.
    AddLabel(caption, "Label", "UI demo", 56, Color::White(), TextAnchor::MiddleCenter)->fontStyle =
        Text::FontStyle::Normal;
    return root;
}

void RegisterDemoScene() {
    // Without the check a second call would replace the builder already stored under this name.
    if (!SceneManager::HasScene("UIDemo")) SceneManager::RegisterScene("UIDemo", [] { BuildDemoScene(); });
}
