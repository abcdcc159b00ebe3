#include "hud/window_look.h"

#include <algorithm>

#include "platform/render/painter.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace WindowLook {

namespace {
constexpr Color kTitleBar = Color::FromRGB(0x2F4F7A);
constexpr Color kPanel = Color::FromRGB(0xF4F1EA);
}  // namespace

const char* ButtonSkin(int colorIndex) {
    // Each index below kButtonSkins needs a path here: an entry left out would be a null pointer,
    // and BuildTemplate turns each one into a std::string.
    static const char* const skins[kButtonSkins] = {"Sprites/btn_gray", "Sprites/btn_blue",
                                                    "Sprites/btn_green"};
    if (colorIndex < 0 || colorIndex >= kButtonSkins) return skins[0];
    return skins[colorIndex];
}

std::string Capitals(const std::string& text) {
    std::string out = text;
    // Only a to z change; digits, punctuation and the bytes of other UTF-8 letters stay as they
    // are.
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return out;
}

void FitTitle(Text* text, const std::string& title, float width, float largest) {
    if (!text) return;
    text->wrap = false;
    text->SetText(title);
    // Measured in the bold face the title is drawn in, with a little slack for the two font
    // engines' rounding; a title that does not fit is drawn smaller rather than wrapped out of its
    // bar.
    Painter measure(1, 1);
    const float wide = measure.MeasureText(title, Font{"DejaVu Sans", largest, true}).x * 1.04f;
    text->fontSize = wide > width ? std::max(40.f, largest * width / wide) : largest;
}

GameObject* Centred(const std::string& name, GameObject* parent, Vector2 offset, Vector2 size) {
    GameObject* go = CreateUIObject(name, parent);
    auto* rect = EnsureRectTransform(go);
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    return go;
}

Text* AddText(GameObject* parent, const std::string& name, float fontSize, bool bold, Color color) {
    GameObject* go = CreateUIObject(name, parent);
    EnsureRectTransform(go)->Stretch();
    auto* text = go->AddComponent<Text>();
    text->fontSize = fontSize;
    text->fontStyle = bold ? Text::FontStyle::Bold : Text::FontStyle::Normal;
    text->SetColor(color);
    text->alignment = TextAnchor::MiddleCenter;
    return text;
}

Frame Build(const std::string& rootName, GameObject* parent, Vector2 size, const std::string& title,
            bool withClose) {
    Frame f;
    f.root = CreateUIObject(rootName, parent);
    EnsureRectTransform(f.root)->Stretch();
    // The dim takes every touch, so nothing on the table reacts while the window is open.
    auto* dim = f.root->AddComponent<Image>();
    dim->SetColor(Color(0, 0, 0, kDimAlpha));

    // A soft shadow under the panel, then the panel itself.
    GameObject* shadow = Centred("Shadow", f.root, {0, -14}, {size.x + 24, size.y + 24});
    auto* shadowImage = shadow->AddComponent<Image>();
    shadowImage->SetSprite("Sprites/panel_dark");
    shadowImage->SetColor(Color(0, 0, 0, 0.35f));
    shadowImage->raycastTarget = false;

    f.panel = Centred("Panel", f.root, {0, 0}, size);
    auto* panelImage = f.panel->AddComponent<Image>();
    panelImage->SetSprite("Sprites/panel");
    panelImage->SetColor(kPanel);

    GameObject* bar = CreateUIObject("TitleBar", f.panel);
    auto* barRect = EnsureRectTransform(bar);
    barRect->SetAnchors({0, 1}, {1, 1});
    barRect->SetPivot({0.5f, 1});
    barRect->SetSizeDelta({0, kTitleBarHeight});
    barRect->SetAnchoredPosition({0, 0});
    auto* barImage = bar->AddComponent<Image>();
    barImage->SetSprite("Sprites/panel_header");
    barImage->SetColor(kTitleBar);
    barImage->raycastTarget = false;
    f.title = AddText(bar, "Title", kTitleFont, true, Color::White());
    auto* titleRect = EnsureRectTransform(f.title->gameObject());
    titleRect->SetOffsetMin({kCloseSize + 20, 0});
    titleRect->SetOffsetMax({-(kCloseSize + 20), 0});
    FitTitle(f.title, Capitals(title), TitleRoom(size.x));

    if (withClose) {
        f.close = CreateUIObject("Close", bar);
        auto* closeRect = EnsureRectTransform(f.close);
        closeRect->SetAnchors({1, 0.5f}, {1, 0.5f});
        closeRect->SetPivot({1, 0.5f});
        closeRect->SetSizeDelta({kCloseSize, kCloseSize});
        closeRect->SetAnchoredPosition({-12, 0});
        auto* closeImage = f.close->AddComponent<Image>();
        closeImage->SetSprite(kCloseSprite);
        f.close->AddComponent<Button>();
    }

    f.content = CreateUIObject("Content", f.panel);
    auto* contentRect = EnsureRectTransform(f.content);
    contentRect->Stretch();
    contentRect->SetOffsetMax({0, -kTitleBarHeight});
    return f;
}

void PlayOpen(GameObject* panel) {
    if (!panel) return;
    Transform* t = panel->transform();
    // An opening tween still running would go on writing the scale, so it is stopped before the
    // start scale is set.
    DOKill(t);
    t->SetLocalScale({kOpenFrom, kOpenFrom, 1});
    // OutBack overshoots full size a little before settling at 1.
    DOScale(t, 1.0f, kOpenSeconds).SetEase(Ease::OutBack);
}

}  // namespace WindowLook
