#include "hud/hud_orientation.h"

#include "frame/screen_backdrop.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"
#include "table/game_settings.h"
#include "view/table_layout.h"

namespace {
HudOrientation::Place Read(RectTransform* rt) {
    return {rt->anchorMin(), rt->anchorMax(), rt->pivot(), rt->anchoredPosition(), rt->sizeDelta()};
}

void Write(RectTransform* rt, const HudOrientation::Place& p) {
    rt->SetAnchors(p.anchorMin, p.anchorMax);
    rt->SetPivot(p.pivot);
    rt->SetSizeDelta(p.sizeDelta);
    rt->SetAnchoredPosition(p.anchoredPosition);
}
}  // namespace

HudOrientation::Place HudOrientation::AtSide(bool left, Vector2 c, Vector2 size) {
    // x runs from the column's left edge whichever side it stands on; y down from the top.
    const float x = left ? c.x : -(kColumnWidth - c.x);
    const Vector2 anchor{left ? 0.f : 1.f, 1.f};
    return {anchor, anchor, {0.5f, 0.5f}, {x, -c.y}, size};
}

void HudOrientation::Track(GameObject* go, LandscapeFn landscape) {
    if (!go) return;
    tracked_.push_back({Ref<GameObject>(go), Read(EnsureRectTransform(go)), std::move(landscape)});
}

void HudOrientation::Apply(bool landscape, bool left) {
    landscape_ = landscape;
    ScreenBackdrop::hudBesidePanel = landscape;
    const Vector2 world = Screen::worldSize();
    for (const Tracked& t : tracked_) {
        GameObject* go = t.go.get();
        if (!go) continue;
        auto* rt = EnsureRectTransform(go);
        Write(rt, landscape && t.landscape ? t.landscape(t.portrait, world, left) : t.portrait);
    }
}

void HudOrientation::Start() {
    Apply(TableLayout::landscape(), GameSettings::Instance().isHandSet);
}

void HudOrientation::OnEnable() {
    if (listener_ == 0)
        listener_ = TableLayout::AddListener([this](bool landscape, bool left) { Apply(landscape, left); });
}

void HudOrientation::OnDestroy() {
    OnDisable();
    ScreenBackdrop::hudBesidePanel = false;
}

void HudOrientation::OnDisable() {
    TableLayout::RemoveListener(listener_);
    listener_ = 0;
}
