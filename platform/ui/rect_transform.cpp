#include "platform/ui/rect_transform.h"

#include <algorithm>

#include "platform/ui/canvas.h"
#include "platform/ui/screen.h"

namespace {
Vector2 Mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
}  // namespace

RectTransform* RectTransform::parentRect() const {
    return dynamic_cast<RectTransform*>(parent());
}

// Having a driving canvas set is not enough: while that canvas is not a root canvas, the anchors
// and offsets apply as for any other rectangle.
bool RectTransform::Driven() const {
    return drivingCanvas_ && drivingCanvas_->isRootCanvas();
}

bool RectTransform::IsSpaceRoot() const {
    return Driven();
}

// Without a rect transform as parent this is an empty rectangle at the origin, so anchors add
// nothing and the size delta is the whole size.
Rect RectTransform::ParentRect() const {
    RectTransform* p = parentRect();
    return p ? p->rect() : Rect{};
}

void RectTransform::Stretch() {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {0, 0};
    anchored_ = {0, 0};
}

// Solves rect()'s size formula for the size delta. With anchors 0 to 1 in a parent 400 wide, a
// size of 300 stores 300 - 400 = -100. The result holds for the parent's present size; a stretched
// rectangle still resizes with it later.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vector2 parent = ParentRect().size();
    if (axis == Axis::Horizontal)
        sizeDelta_.x = size - parent.x * (anchorMax_.x - anchorMin_.x);
    else
        sizeDelta_.y = size - parent.y * (anchorMax_.y - anchorMin_.y);
}

void RectTransform::SetSize(Vector2 size) {
    SetSizeWithCurrentAnchors(Axis::Horizontal, size.x);
    SetSizeWithCurrentAnchors(Axis::Vertical, size.y);
}

// The anchored position places the pivot, so the pivot's share of the size is added to the inset.
// Right edge, inset 10, size 100, pivot 0.5: -10 - 50 = -60, which puts the right side 10 inside
// the parent. The other axis is left alone.
void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    bool horizontal = edge == Edge::Left || edge == Edge::Right;
    bool far = edge == Edge::Right || edge == Edge::Top;
    float anchor = far ? 1.f : 0.f;
    if (horizontal) {
        anchorMin_.x = anchorMax_.x = anchor;
        sizeDelta_.x = size;
        anchored_.x = far ? -inset - size * (1 - pivot_.x) : inset + size * pivot_.x;
    } else {
        anchorMin_.y = anchorMax_.y = anchor;
        sizeDelta_.y = size;
        anchored_.y = far ? -inset - size * (1 - pivot_.y) : inset + size * pivot_.y;
    }
}

Vector2 RectTransform::offsetMin() const {
    return anchored_ - Mul(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchored_ + Mul(sizeDelta_, Vector2{1 - pivot_.x, 1 - pivot_.y});
}

// Moves only the lower-left corner. With size delta 100, pivot 0.5 and anchored 0, changing the
// offset from -50 to -30 gives size 80 and anchored 10, and the upper-right offset stays 10 + 40 =
// 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 d = v - offsetMin();
    sizeDelta_ -= d;
    anchored_ += Mul(d, Vector2{1 - pivot_.x, 1 - pivot_.y});
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 d = v - offsetMax();
    sizeDelta_ += d;
    anchored_ += Mul(d, pivot_);
}

Rect RectTransform::rect() const {
    if (Driven()) {
        // The canvas covers the game view, in canvas units, centred on its pivot.
        float f = drivingCanvas_->scaleFactor();
        Vector2 size{float(Screen::width()) / f, float(Screen::height()) / f};
        if (drivingCanvas_->panelOfReference)
            if (auto* scaler = drivingCanvas_->GetComponent<CanvasScaler>();
                scaler && !scaler->followScreenReference && scaler->referenceResolution.x > 0)
                size = scaler->referenceResolution;
        return {-size.x / 2, -size.y / 2, size.x, size.y};
    }
    Vector2 size = sizeDelta_ + Mul(anchorMax_ - anchorMin_, ParentRect().size());
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector3 RectTransform::localPosition() const {
    if (Driven()) {
        Vector2 w = Screen::worldSize();
        return {w.x / 2, w.y / 2, z_};
    }
    Rect pr = ParentRect();
    // The pivot's place between the two anchors.
    Vector2 anchor = anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_);
    // The parent's rectangle has its origin at the parent's pivot, hence the start from its
    // minimum corner: parent 400 wide with a centred pivot, anchors 0.5, anchored 30 gives -200 +
    // 200 + 30 = 30.
    Vector2 p = pr.min() + Mul(anchor, pr.size()) + anchored_;
    return {p.x, p.y, z_};
}

// Shifts the anchored position by the difference from the current place, so the anchors keep their
// values. A driven rectangle accepts only z.
void RectTransform::SetLocalPosition(Vector3 p) {
    z_ = p.z;
    if (Driven()) return;
    Vector3 now = localPosition();
    anchored_ += Vector2{p.x - now.x, p.y - now.y};
}

// For a driven rectangle, rect() spans pixels / scaleFactor units; multiplied by k that becomes
// pixels / Screen::scale(), the world size of the view, whatever the scale factor.
Affine2 RectTransform::LocalMatrix() const {
    if (Driven()) {
        // Canvas units to world units (reference pixels): 1 with the reference scaler.
        float k = drivingCanvas_->scaleFactor() / Screen::scale();
        Vector3 p = localPosition();
        Vector3 s = localScale();
        return Affine2::Make({p.x, p.y}, localRotation(), {s.x * k, s.y * k});
    }
    return Transform::LocalMatrix();
}

std::array<Vector2, 4> RectTransform::GetWorldCorners() const {
    Rect r = rect();
    Affine2 m = WorldMatrix();
    return {m.Apply({r.xMin(), r.yMin()}), m.Apply({r.xMin(), r.yMax()}), m.Apply({r.xMax(), r.yMax()}),
            m.Apply({r.xMax(), r.yMin()})};
}

Rect RectTransform::WorldRect() const {
    auto c = GetWorldCorners();
    Vector2 mn = c[0], mx = c[0];
    for (auto& p : c) {
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    return Rect::MinMax(mn, mx);
}

// Tested in local space, so it stays exact for a rotated rectangle, where WorldRect() would be too
// large.
bool RectTransform::ContainsWorldPoint(Vector2 world) const {
    return rect().Contains(InverseTransformPoint(world));
}

RectTransform* EnsureRectTransform(GameObject* go) {
    if (auto* rt = dynamic_cast<RectTransform*>(go->transform())) return rt;
    go->SetTransform(std::make_unique<RectTransform>(go));
    return static_cast<RectTransform*>(go->transform());
}

GameObject* CreateUIObject(std::string name, GameObject* parent) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    EnsureRectTransform(go);
    return go;
}

GameObject* CreateUIObjectAt(std::string name, GameObject* parent, Vector2 centre, Vector2 size) {
    GameObject* go = CreateUIObject(std::move(name), parent);
    auto* rt = EnsureRectTransform(go);
    // The pivot keeps its centred default, which is what makes the anchored position the centre.
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(centre);
    return go;
}

// Also null when the object lives but has a plain transform.
RectTransform* RectRef::get() const {
    GameObject* g = go_.get();
    return g ? dynamic_cast<RectTransform*>(g->transform()) : nullptr;
}
