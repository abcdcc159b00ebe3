#include "hud/hud_layout_kit.h"

#include "hud/hud_layout.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace hudkit {

Text* AddText(GameObject* parent, const std::string& name, Vector2 centre, Vector2 size, float fontSize,
              bool bold, Color color, const std::string& value, TextAnchor align) {
    GameObject* go = CreateUIObjectAt(name, parent, centre, size);
    auto* t = go->AddComponent<Text>();
    t->fontSize = fontSize;
    t->fontStyle = bold ? Text::FontStyle::Bold : Text::FontStyle::Normal;
    t->SetColor(color);
    t->alignment = align;
    t->wrap = false;
    t->SetText(value);
    return t;
}

GameObject* Band(GameObject* parent, const std::string& name, bool top, float y, float height, Color color) {
    GameObject* go = CreateUIObject(name, parent);
    auto* rt = EnsureRectTransform(go);
    rt->SetAnchors({0, top ? 1.f : 0.f}, {1, top ? 1.f : 0.f});
    rt->SetSizeDelta({0, height});
    rt->SetAnchoredPosition({0, top ? -y - height / 2 : y + height / 2});
    auto* image = go->AddComponent<Image>();
    image->SetColor(color);
    return go;
}

GameObject* Strip(GameObject* bandObject, float height) {
    GameObject* go = CreateUIObject("Content", bandObject);
    auto* rt = EnsureRectTransform(go);
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetSizeDelta({1080, height});
    return go;
}

Button* ActionButton(GameObject* parent, const std::string& name, Vector2 centre, Vector2 size,
                     const std::string& icon, const std::string& label, const std::string& key) {
    GameObject* go = CreateUIObjectAt(name, parent, centre, size);
    auto* bg = go->AddComponent<Image>();
    bg->SetSprite("Sprites/round_btn");
    bg->type = Image::Type::Sliced;
    bg->borderLeft = bg->borderRight = 40;
    bg->borderTop = bg->borderBottom = 40;
    auto* button = go->AddComponent<Button>();
    button->targetGraphic = Ref<Graphic>(bg);
    const float w = size.x, h = size.y;
    HudPicture(go, "Icon", {w / 2, h - 42}, {64, 64}, icon);
    AddText(go, "Label", {w / 2, h - 96}, {w - 4, 34}, 27, true, Color::White(), label);
    AddText(go, "Key", {w / 2, 20}, {w - 8, 28}, 26, false, kKeyCap, key);
    return button;
}

Text* Badge(GameObject* button, Vector2 buttonSize) {
    Image* disc = HudPicture(button, "Badge", {buttonSize.x - 14, buttonSize.y - 12}, {50, 50},
                             "Sprites/circle", kBadgeRed);
    return AddText(disc->gameObject(), "Count", {25, 25}, {50, 50}, 30, true, Color::White(), "0");
}

GameObject* RedDot(GameObject* parent, Vector2 parentSize) {
    GameObject* dot = HudPicture(parent, "RedPoint", {parentSize.x - 20, parentSize.y - 18}, {28, 28},
                                 "Sprites/circle", kBadgeRed)
                          ->gameObject();
    dot->SetActive(false);
    return dot;
}

}  // namespace hudkit

Image* HudPicture(GameObject* parent, const std::string& name, Vector2 centre, Vector2 size,
                  const std::string& sprite, Color color) {
    GameObject* go = CreateUIObjectAt(name, parent, centre, size);
    auto* image = go->AddComponent<Image>();
    if (!sprite.empty()) image->SetSprite(sprite);
    image->SetColor(color);
    image->raycastTarget = false;
    return image;
}
