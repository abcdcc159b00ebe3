#pragma once
// The rectangle transform of every UI object: anchors in the parent's rectangle, a pivot, an
// anchored position and a size delta (or, equivalently, offsets from the anchors).
//
// With both anchors at one point the object has a fixed size (sizeDelta) and sits at
// anchoredPosition from that point; with stretched anchors the offsets are margins to the
// parent's edges. The local position is derived, so Transform tweens and SetPosition work on it.
#include <array>
#include <string>

#include "platform/object.h"

class Canvas;

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool Overlaps(const Rect& o) const {
        return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
    }
    static Rect MinMax(Vector2 mn, Vector2 mx) { return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y}; }
    bool operator==(const Rect&) const = default;
};

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    explicit RectTransform(GameObject* owner) : Transform(owner) {}

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMin(Vector2 v) { anchorMin_ = v; }
    void SetAnchorMax(Vector2 v) { anchorMax_ = v; }
    void SetAnchors(Vector2 mn, Vector2 mx) {
        anchorMin_ = mn;
        anchorMax_ = mx;
    }
    // Anchors at the parent's edges with zero offsets: fills the parent.
    void Stretch();
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 p) { pivot_ = p; }
    Vector2 anchoredPosition() const { return anchored_; }
    void SetAnchoredPosition(Vector2 p) { anchored_ = p; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 s) { sizeDelta_ = s; }
    // Sets the size along one axis keeping the anchors (the size delta absorbs it).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetSize(Vector2 size);  // both axes
    // Pins the rectangle to one edge of the parent at `inset` from it, `size` long across that
    // edge's axis (the anchors of that axis both move to the edge).
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Offsets of the lower-left and upper-right corners from their anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // The rectangle in local coordinates (origin at the pivot).
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    // Corners in world units: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector2, 4> GetWorldCorners() const;
    // Axis-aligned bounds of the world corners.
    Rect WorldRect() const;
    bool ContainsWorldPoint(Vector2 world) const;

    Vector3 localPosition() const override;
    void SetLocalPosition(Vector3 p) override;
    Affine2 LocalMatrix() const override;
    bool IsSpaceRoot() const override;

    RectTransform* parentRect() const;

    // A screen canvas drives its rectangle: it covers the game view (the canvas sets this).
    void SetDrivingCanvas(Canvas* canvas) { drivingCanvas_ = canvas; }
    Canvas* drivingCanvas() const { return drivingCanvas_; }

private:
    bool Driven() const;
    Rect ParentRect() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchored_{};
    Vector2 sizeDelta_{100, 100};
    float z_ = 0;
    Canvas* drivingCanvas_ = nullptr;
};

// A weak reference to the rect transform of an object: empty once the object is destroyed.
// (Transforms are not objects of their own; the reference follows the object.)
class RectRef {
public:
    RectRef() = default;
    RectRef(std::nullptr_t) {}
    RectRef(RectTransform* rt) : go_(rt ? rt->gameObject() : nullptr) {}
    RectRef(GameObject* go) : go_(go) {}
    RectTransform* get() const;
    RectTransform* operator->() const {
        RectTransform* p = get();
        if (!p) throw std::logic_error("reference to a destroyed object");
        return p;
    }
    explicit operator bool() const { return get() != nullptr; }
    GameObject* gameObject() const { return go_.get(); }

private:
    Ref<GameObject> go_;
};

// The rect transform of a UI object, giving it one first if it still has a plain transform.
RectTransform* EnsureRectTransform(GameObject* go);
// A new object with a rect transform (centred anchors and pivot, 100 x 100).
GameObject* CreateUIObject(std::string name, GameObject* parent = nullptr);
// A new UI object of `size`, anchored at the parent's lower-left corner with its centre at `centre`:
// positions then read as the parent's own units from that corner.
GameObject* CreateUIObjectAt(std::string name, GameObject* parent, Vector2 centre, Vector2 size);
