#include "screens/tasks/screen_kit.h"

#include <algorithm>

#include "hud/window_look.h"
#include "platform/object.h"
#include "platform/render/painter.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "sound/sound.h"

namespace screenkit {

void ClickSound() {
    if (Sound* s = Sound::Instance()) s->ButtonClick();
}

GameObject* ScreenRoot(const std::string& name, GameObject* parent) {
    GameObject* root = CreateUIObject(name, parent);
    EnsureRectTransform(root)->Stretch();
    // Black at about 55 %: the table stays visible but quiet, and takes no touches.
    Fill(root, Color(0, 0, 0, 0.55f));
    return root;
}

GameObject* Box(const std::string& name, GameObject* parent, Vector2 centre, Vector2 size) {
    return CreateUIObjectAt(name, parent, centre, size);
}

// Adds a new Image on each call, so call it once per object. With a sprite the image is sliced
// with 40 px borders, which keeps rounded corners from stretching; callers that want a plain disc
// set the type back to Simple afterwards. Without a sprite it is a flat rectangle of the colour.
Image* Fill(GameObject* go, Color color, const std::string& sprite) {
    auto* image = go->AddComponent<Image>();
    if (!sprite.empty()) {
        image->SetSprite(sprite);
        image->type = Image::Type::Sliced;
        image->borderLeft = image->borderRight = image->borderTop = image->borderBottom = 40;
    }
    image->SetColor(color);
    return image;
}

Text* Label(const std::string& name, GameObject* parent, Vector2 centre, Vector2 size,
            const std::string& text, float fontSize, bool bold, Color color) {
    GameObject* go = Box(name, parent, centre, size);
    auto* t = go->AddComponent<Text>();
    t->SetText(text);
    t->fontSize = fontSize;
    t->fontStyle = bold ? Text::FontStyle::Bold : Text::FontStyle::Normal;
    t->SetColor(color);
    t->alignment = TextAnchor::MiddleCenter;
    return t;
}

Button* TextButton(const std::string& name, GameObject* parent, Vector2 centre, Vector2 size,
                   const std::string& sprite, const std::string& label, float fontSize) {
    GameObject* go = Box(name, parent, centre, size);
    Fill(go, Color::White(), sprite);
    auto* button = go->AddComponent<Button>();
    // The label is as large as the button and sits 3 px above its middle.
    Label("Text", go, {size.x / 2, size.y / 2 + 3}, size, label, fontSize, true, Color::White());
    return button;
}

GameObject* RedDot(GameObject* owner) {
    // The dot is placed from the owner's current size, so size the owner first. On a 450 x 110
    // button its centre is at (440, 100), and the 28 px disc sticks out 4 px past the corner.
    Vector2 size = EnsureRectTransform(owner)->size();
    GameObject* dot = Box("RedPoint", owner, {size.x - 10, size.y - 10}, {28, 28});
    Image* image = Fill(dot, Color::FromRGB(0xE53935), "Sprites/circle");
    image->type = Image::Type::Simple;
    image->raycastTarget = false;
    dot->SetActive(false);
    return dot;
}

Slider* ProgressBar(const std::string& name, GameObject* parent, Vector2 centre, Vector2 size,
                    Color fillColor) {
    GameObject* go = Box(name, parent, centre, size);
    Image* track = Fill(go, Color::FromRGB(0xD6D9E0));
    track->raycastTarget = false;
    GameObject* fill = CreateUIObject("Fill", go);
    auto* rect = EnsureRectTransform(fill);
    rect->SetAnchors({0, 0}, {0, 1});  // the slider moves the right edge; the fill keeps the full height
    rect->SetSizeDelta({0, 0});
    Image* fillImage = Fill(fill, fillColor);
    fillImage->raycastTarget = false;
    auto* slider = go->AddComponent<Slider>();
    slider->fillRect = rect;
    slider->SetInteractable(false);
    return slider;
}

GameObject* Window(GameObject* root, Vector2 centre, Vector2 size, float titleHeight, Text** title,
                   Button** close) {
    GameObject* shadow = Box("Shadow", root, {centre.x, centre.y - 10}, {size.x + 16, size.y + 16});
    Fill(shadow, Color(0, 0, 0, 0.35f), "Sprites/panel")->raycastTarget = false;
    GameObject* panel = Box("Panel", root, centre, size);
    Fill(panel, Color::White(), "Sprites/panel");
    GameObject* bar = Box("TitleBar", panel, {size.x / 2, size.y - titleHeight / 2}, {size.x, titleHeight});
    Fill(bar, Color::FromRGB(kTitleBlue), "Sprites/panel");
    Text* t = Label("Title", bar, {size.x / 2, titleHeight / 2}, {size.x - 260, titleHeight}, "", 60, true,
                    Color::White());
    if (title) *title = t;
    // The close button: a round 110 px target at the upper right.
    Button* b = CloseButton(panel, {size.x - 70, size.y - titleHeight / 2});
    if (close) *close = b;
    return panel;
}

void SetTitle(Text* title, const std::string& text) {
    title->SetText(text);
}

void OnClick(Button* button, std::function<void()> action) {
    button->onClick.AddListener(std::move(action));
}

Button* CloseButton(GameObject* parent, Vector2 centre) {
    GameObject* go = Box("CloseBtn", parent, centre, {110, 110});
    Image* look = Fill(go, Color::White(), WindowLook::kCloseSprite);
    look->type = Image::Type::Simple;
    return go->AddComponent<Button>();
}

ScrollRect* VerticalList(const std::string& name, GameObject* parent, Vector2 centre, Vector2 size) {
    GameObject* view = Box(name, parent, centre, size);
    // The image is fully transparent; it gives the view a surface for drags that start between the
    // rows.
    view->AddComponent<Image>()->SetColor(Color(1, 1, 1, 0));
    view->AddComponent<RectMask2D>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    GameObject* content = CreateUIObject("Content", view);
    auto* rect = EnsureRectTransform(content);
    // The content hangs from the view's top edge at the view's full width, and its top pivot makes
    // it grow downwards as rows are added. Its height comes from the layout group: five rows of
    // 190 take 10 + 950 + 64 + 10 = 1034 px.
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({0, 0});
    auto* column = content->AddComponent<VerticalLayoutGroup>();
    column->fitContentHeight = true;
    column->spacing = 16;
    column->paddingTop = 10;
    column->paddingBottom = 10;
    column->childAlignment = TextAnchor::UpperCenter;
    scroll->content = rect;
    return scroll;
}

void SetFittedText(Text* label, const std::string& text, float fontSize, float minSize) {
    if (!label) return;
    label->SetText(text);
    label->fontSize = fontSize;
    const float room = EnsureRectTransform(label->gameObject())->rect().width;
    if (text.empty() || room <= 0) return;
    static Painter measure(8, 8);  // only measures; never drawn
    const Font font{"DejaVu Sans", fontSize, label->fontStyle == Text::FontStyle::Bold};
    const float wide = measure.MeasureText(text, font).x;
    if (wide > room) label->fontSize = std::max(minSize, std::floor(fontSize * room / wide));
}

}  // namespace screenkit
