#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/ui/event_system.h"
#include "platform/ui/screen.h"
#include "platform/world.h"

namespace {
// A layer's index is its drawing rank. "Default" must stay first, because unknown names also get
// index 0.
std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{"Default", "Top"};
    return layers;
}
}  // namespace

void Canvas::Awake() {
    EnsureRectTransform(gameObject())->SetDrivingCanvas(this);
    // Any scene that shows a canvas takes pointer input.
    if (World* w = World::Current()) w->Service<EventSystem>();
}

void Canvas::OnDestroy() {
    // Another canvas may have become the driver since Awake; its claim is left alone.
    if (auto* rt = dynamic_cast<RectTransform*>(transform()); rt && rt->drivingCanvas() == this)
        rt->SetDrivingCanvas(nullptr);
}

bool Canvas::isRootCanvas() const {
    // A disabled canvas above counts too, so disabling a parent does not turn its nested canvases
    // into roots.
    for (GameObject* g = gameObject()->parent(); g; g = g->parent())
        if (g->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (GameObject* g = gameObject()->parent(); g; g = g->parent())
        if (auto* c = g->GetComponent<Canvas>()) root = c;
    return root;
}

float Canvas::scaleFactor() const {
    const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
    if (auto* scaler = root->GetComponent<CanvasScaler>(); scaler && scaler->enabled()) {
        float f = scaler->ComputeScaleFactor();
        // A zero or negative factor falls through to 1, so callers never get a scale they could
        // not divide by.
        if (f > 0) return f;
    }
    return 1;
}

RectTransform* Canvas::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

int Canvas::SortingLayerIndex(const std::string& name) {
    auto& l = Layers();
    auto it = std::find(l.begin(), l.end(), name);
    if (it == l.end()) return 0;
    return int(it - l.begin());
}

void Canvas::AddSortingLayer(const std::string& name) {
    auto& l = Layers();
    if (std::find(l.begin(), l.end(), name) == l.end()) l.push_back(name);
}

float CanvasScaler::ComputeScaleFactor() const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    float w = float(Screen::width()), h = float(Screen::height());
    const Vector2 ref = followScreenReference ? Screen::reference() : referenceResolution;
    float rx = w / ref.x, ry = h / ref.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(rx, ry);
        case ScreenMatchMode::Shrink:
            return std::max(rx, ry);
        case ScreenMatchMode::MatchWidthOrHeight: {
            // Blend in log space so halving one side and doubling the other cancel out.
            float lw = std::log2(rx), lh = std::log2(ry);
            return std::pow(2.f, lw + (lh - lw) * matchWidthOrHeight);
        }
    }
    return 1;
}

Canvas* CreateCanvas(std::string name, const std::string& sortingLayer, int order, GameObject* parent) {
    GameObject* go = CreateUIObject(std::move(name), parent);
    auto* c = go->AddComponent<Canvas>();
    c->sortingLayerName = sortingLayer;
    c->sortingOrder = order;
    go->AddComponent<CanvasScaler>()->followScreenReference = true;
    go->AddComponent<GraphicRaycaster>();
    return c;
}
