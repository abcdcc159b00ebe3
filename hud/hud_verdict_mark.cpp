#include "hud/hud_verdict_mark.h"

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {

constexpr const char* kMarkName = "Verdict";
constexpr float kDisc = 56;  // reference pixels

struct MarkLook {
    Color color;
    const char* glyph;
};

MarkLook lookOf(TableVerdict verdict) {
    switch (verdict) {
        case TableVerdict::Winnable:
            return {Color::FromRGB(0x2E9E44), "\u2713"};
        case TableVerdict::Lost:
            return {Color::FromRGB(0xC62828), "\u2717"};
        default:
            return {Color::FromRGB(0x5C7A99), "?"};
    }
}

GameObject* ensureMark(GameObject* button) {
    if (GameObject* mark = button->FindChild(kMarkName)) return mark;
    auto* rt = EnsureRectTransform(button);
    const Vector2 size = rt->size();
    GameObject* mark = CreateUIObjectAt(kMarkName, button, {30, size.y - 14}, {kDisc, kDisc});
    auto* disc = mark->AddComponent<Image>();
    disc->SetSprite("Sprites/circle");
    disc->raycastTarget = false;
    GameObject* glyph = CreateUIObjectAt("Glyph", mark, {kDisc / 2, kDisc / 2}, {kDisc, kDisc});
    auto* text = glyph->AddComponent<Text>();
    text->fontSize = 36;
    text->fontStyle = Text::FontStyle::Bold;
    text->alignment = TextAnchor::MiddleCenter;
    text->wrap = false;
    text->SetColor(Color::White());
    return mark;
}

}  // namespace

void HudVerdictMark::SetVerdict(TableVerdict verdict) {
    shown_ = verdict;
    for (Button* b : buttons_) {
        if (!b || b->gameObject()->name() != "Hint") continue;
        GameObject* mark = ensureMark(b->gameObject());
        const MarkLook look = lookOf(verdict);
        if (auto* disc = mark->GetComponent<Image>()) disc->SetColor(look.color);
        if (GameObject* g = mark->FindChild("Glyph"))
            if (auto* text = g->GetComponent<Text>()) text->SetText(look.glyph);
        mark->SetActive(verdict != TableVerdict::Off);
    }
}
