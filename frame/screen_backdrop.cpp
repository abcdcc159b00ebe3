#include "frame/screen_backdrop.h"

#include <algorithm>

#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"

ScreenBackdrop* ScreenBackdrop::Create(Canvas* panel, GameObject* parent) {
    Canvas* canvas = CreateCanvas(panel->gameObject()->name() + " Backdrop", panel->sortingLayerName,
                                  panel->sortingOrder - 1, parent);
    auto* backdrop = canvas->gameObject()->AddComponent<ScreenBackdrop>();
    backdrop->panel = Ref<Canvas>(panel);
    for (size_t i = 0; i < backdrop->frames.size(); ++i) {
        GameObject* go = CreateUIObjectAt("Frame " + std::to_string(i), canvas->gameObject(), {0, 0}, {0, 0});
        auto* image = go->AddComponent<Image>();
        image->SetColor(Color::Clear());
        go->SetActive(false);
        backdrop->frames[i] = image;
    }
    return backdrop;
}

float ScreenBackdrop::PanelDim() const {
    return Darkening().dim;
}

ScreenBackdrop::Dim ScreenBackdrop::Darkening() const {
    Dim d;
    Canvas* c = panel.get();
    if (!c) return d;
    // Screens stacked on one another darken the table together, as they do over the panel.
    float through = 1;
    bool any = false;
    for (const auto& child : c->gameObject()->children()) {
        if (!child->activeInHierarchy()) continue;
        auto* rt = dynamic_cast<RectTransform*>(child->transform());
        auto* image = child->GetComponent<Image>();
        if (!rt || !image || !image->enabled() || !image->sprite().empty()) continue;
        const bool wholePanel = rt->anchorMin() == Vector2{0, 0} && rt->anchorMax() == Vector2{1, 1};
        const Color k = image->color();
        if (!wholePanel || k.r >= 0.1f || k.g >= 0.1f || k.b >= 0.1f) continue;
        through *= 1 - std::clamp(k.a, 0.f, 1.f);
        const Rect r = rt->WorldRect();
        d.yMin = any ? std::min(d.yMin, r.yMin()) : r.yMin();
        d.yMax = any ? std::max(d.yMax, r.yMax()) : r.yMax();
        any = true;
    }
    d.dim = 1 - through;
    return d;
}

void ScreenBackdrop::LateUpdate() {
    Canvas* c = panel.get();
    const Dim d = Darkening();
    const float dim = d.dim;
    const Vector2 world = Screen::worldSize();
    Rect p{0, 0, world.x, world.y};
    if (c && c->rectTransform()) p = c->rectTransform()->WorldRect();
    // A tab's screen leaves bands of the panel lit, where the portrait HUD has its status and its
    // tabs. With the HUD laid out beside the panel nothing of it is there, and lit bands over the
    // panel alone would stand out, so they are darkened with the rest.
    const bool beside = hudBesidePanel;
    const float bandLow = beside ? std::clamp(d.yMin, p.yMin(), p.yMax()) : p.yMin();
    const float bandHigh = beside ? std::clamp(d.yMax, p.yMin(), p.yMax()) : p.yMax();
    // Left, right, below, above: the window outside the panel; then the panel's lit bands.
    const Rect parts[6] = {{0, 0, p.xMin(), world.y},
                           {p.xMax(), 0, world.x - p.xMax(), world.y},
                           {p.xMin(), 0, p.width, p.yMin()},
                           {p.xMin(), p.yMax(), p.width, world.y - p.yMax()},
                           {p.xMin(), p.yMin(), p.width, bandLow - p.yMin()},
                           {p.xMin(), bandHigh, p.width, p.yMax() - bandHigh}};
    for (size_t i = 0; i < frames.size(); ++i) {
        Image* image = frames[i];
        if (!image) continue;
        const Rect& r = parts[i];
        const bool show = dim > 0 && r.width > 0.5f && r.height > 0.5f;
        GameObject* go = image->gameObject();
        if (go->activeSelf() != show) go->SetActive(show);
        if (!show) continue;
        auto* rt = EnsureRectTransform(go);
        rt->SetSizeDelta(r.size());
        rt->SetAnchoredPosition(r.center());
        image->SetColor(Color(0, 0, 0, dim));
    }
}
