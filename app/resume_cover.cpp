#include "app/resume_cover.h"

#include "frame/loading_scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {
constexpr int kCoverOrder = 50;  // above the cards and the HUD, below the screens and the start-up cover

Text* AddLine(GameObject* parent, const char* name, const char* text, Vector2 centre, float size, bool bold) {
    GameObject* go = CreateUIObjectAt(name, parent, centre, {780, size * 1.6f});
    auto* t = go->AddComponent<Text>();
    t->SetText(text);
    t->fontSize = size;
    t->fontStyle = bold ? Text::FontStyle::Bold : Text::FontStyle::Normal;
    t->SetColor(Color::White());
    return t;
}
}  // namespace

void AddResumeCover() {
    Canvas* canvas = CreateCanvas("LoadingScene", "Default", kCoverOrder);
    GameObject* root = canvas->gameObject();
    // The dim takes every touch, so the table cannot be played while it is being laid out.
    GameObject* dim = CreateUIObject("Dim", root);
    EnsureRectTransform(dim)->Stretch();
    dim->AddComponent<Image>()->SetColor(Color(0, 0, 0, 0.55f));

    GameObject* panel = CreateUIObject("Panel", root);
    EnsureRectTransform(panel)->SetSizeDelta({860, 380});
    auto* back = panel->AddComponent<Image>();
    back->SetSprite("Sprites/panel_dark");
    back->raycastTarget = false;
    // The panel's art is slightly see-through; a second layer keeps the cards from showing through
    // the note.
    GameObject* face = CreateUIObject("Face", panel);
    EnsureRectTransform(face)->Stretch();
    auto* front = face->AddComponent<Image>();
    front->SetSprite("Sprites/panel_dark");
    front->raycastTarget = false;
    AddLine(panel, "Title", "WELCOME BACK", {430, 250}, 64, true);
    AddLine(panel, "Note", "Your game is laid out as you left it", {430, 130}, 36, false);

    root->AddComponent<LoadingScene>();
}
