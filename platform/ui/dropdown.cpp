/*
 * Opens a list of options under the root canvas and reports the chosen one. A click on the control
 * switches between Show, which builds the blocker and one toggle per option, and Hide, which
 * destroys both. A toggle's listener closes the list and passes its index to SetValue, which
 * clamps it, updates the caption and signals a real change.
 */
#include "platform/ui/dropdown.h"

#include <algorithm>

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace {

// Closes its dropdown when clicked (the area around the open list).
class DropdownBlocker : public Component, public IPointerClickHandler {
public:
    Ref<Dropdown> owner;
    void OnPointerClick(PointerEventData&) override {
        if (Dropdown* d = owner.get()) d->Hide();
    }
};

}  // namespace

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The open list hangs under the root canvas, not under this object, so it would stay on screen
    // if it were not closed here.
    Hide();
}

void Dropdown::OnDestroy() {
    Hide();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (auto& t : texts) options.push_back({t, {}});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    // Written directly rather than through Set, so listeners are not told of the reset.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::Set(int v, bool notify) {
    if (options.empty()) {
        value_ = 0;
        RefreshShownValue();
        return;
    }
    // The empty case has returned above because the upper bound would be -1, which std::clamp does
    // not allow. With three options, 7 becomes 2.
    v = std::clamp(v, 0, int(options.size()) - 1);
    if (v == value_) {
        RefreshShownValue();
        return;
    }
    // Stored before the signal, so listeners that call value() read the new option.
    value_ = v;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(v);
}

void Dropdown::RefreshShownValue() {
    // options is public and can shrink without value_ following; the caption is then blank.
    bool any = value_ >= 0 && value_ < int(options.size());
    if (Text* t = captionText.get()) t->SetText(any ? options[size_t(value_)].text : std::string());
    if (Image* img = captionImage.get()) {
        img->SetSprite(any ? options[size_t(value_)].image : std::string());
        // An enabled Image with no sprite would draw a solid rectangle.
        img->SetEnabled(img->hasSprite());
    }
}

void Dropdown::OnPointerClick(PointerEventData& e) {
    if (e.button != 0 || !isActiveAndEnabled() || !IsInteractable()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::Show() {
    if (IsExpanded() || options.empty()) return;
    Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
    if (!canvas) return;
    GameObject* root = canvas->rootCanvas()->gameObject();
    auto* self = dynamic_cast<RectTransform*>(transform());
    if (!self) return;
    Rect own = self->WorldRect();
    float h = itemHeight > 0 ? itemHeight : own.height;

    // The blocker covers the whole view under the list: a click beside the list closes it.
    GameObject* blocker = CreateUIObject("Blocker", root);
    EnsureRectTransform(blocker)->Stretch();
    // Transparent, but still a graphic the pointer can hit.
    blocker->AddComponent<Image>()->SetColor(Color::Clear());
    blocker->AddComponent<DropdownBlocker>()->owner = this;
    blocker_ = blocker;

    GameObject* list = CreateUIObject("Dropdown List", root);
    auto* lrt = EnsureRectTransform(list);
    lrt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // The pivot is the top middle, placed on the dropdown's lower edge: three 40-high items under
    // an edge at y 80 reach down to -40.
    lrt->SetPivot({0.5f, 1});
    lrt->SetSizeDelta({own.width, h * float(options.size())});
    lrt->SetPosition({own.center().x, own.yMin(), 0});
    list->AddComponent<Image>()->SetColor(listColor);
    list_ = list;

    for (size_t i = 0; i < options.size(); ++i) {
        GameObject* item = CreateUIObject("Item " + std::to_string(i) + ": " + options[i].text, list);
        auto* irt = EnsureRectTransform(item);
        irt->SetAnchors({0, 1}, {1, 1});
        irt->SetPivot({0.5f, 1});
        irt->SetSizeDelta({0, h});
        irt->SetAnchoredPosition({0, -h * float(i)});
        auto* bg = item->AddComponent<Image>();
        bg->SetColor(Color::Clear());
        auto* toggle = item->AddComponent<Toggle>();
        // Set silently and before the listener is added, so opening the list chooses nothing.
        toggle->SetIsOnWithoutNotify(int(i) == value_);

        GameObject* label = CreateUIObject("Item Label", item);
        auto* lab = EnsureRectTransform(label);
        lab->Stretch();
        lab->SetOffsetMin({20, 0});
        auto* text = label->AddComponent<Text>();
        text->SetText(options[i].text);
        text->fontSize = itemFontSize;
        text->SetColor(itemTextColor);
        text->alignment = TextAnchor::MiddleLeft;

        Ref<Dropdown> self_ref(this);
        int index = int(i);
        toggle->onValueChanged.AddListener([self_ref, index](bool) {
            if (Dropdown* d = self_ref.get()) {
                // Closed first, so listeners of onValueChanged already find IsExpanded() false.
                d->Hide();
                d->SetValue(index);
            }
        });
        if (onItemCreated) onItemCreated(item, index);
    }
}

void Dropdown::Hide() {
    if (GameObject* l = list_.get()) Object::Destroy(l);
    if (GameObject* b = blocker_.get()) Object::Destroy(b);
    list_ = nullptr;
    blocker_ = nullptr;
}
