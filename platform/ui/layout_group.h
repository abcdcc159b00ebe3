#pragma once
// Layout groups place the active children of their object in a row, a column or a grid, once a
// frame before drawing (LateUpdate) or at once with Rebuild(). Children are placed by their
// top-left corner (anchors at the parent's top-left); the group's padding and spacing are in
// world units. With fitContent the group also sizes its own rectangle to what it holds (the
// content of a scroll view).
#include "platform/object.h"
#include "platform/ui/draw_list.h"

// Keeps a child out of the layout, or gives it a fixed size in it.
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float preferredWidth = -1;  // -1: the child's own width
    float preferredHeight = -1;
};

class LayoutGroup : public Component {
public:
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool fitContentWidth = false;
    bool fitContentHeight = false;

    void LateUpdate() override { Rebuild(); }
    virtual void Rebuild() = 0;

protected:
    std::vector<RectTransform*> Children() const;
    static Vector2 ChildSize(RectTransform* child);
    // Puts a child's top-left corner at (x, y) below and right of the parent's top-left corner.
    static void Place(RectTransform* child, float x, float y, Vector2 size);
    float AlignFactorX() const;  // 0 left, 0.5 centre, 1 right
    float AlignFactorY() const;  // 0 top, 0.5 middle, 1 bottom
    void Fit(Vector2 contentSize);
};

// A row (horizontal) or a column (vertical).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;  // set the children's widths (to fill with force expand)
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

protected:
    void Layout(bool horizontalAxis);
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void Rebuild() override { Layout(true); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void Rebuild() override { Layout(false); }
};

// Cells of one size, filled row by row (or column by column) from the top-left.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
    bool fillColumnsFirst = false;

    void Rebuild() override;
};
