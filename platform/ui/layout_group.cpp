/*
 * Places child rectangles in a row, a column or a grid. Both layouts collect the children that
 * take part, work out the content size with padding, let Fit resize the group, and then measure
 * the group's resulting rectangle to align and place the children. Positions are reckoned from the
 * top left corner with y growing downwards, and Place turns them into anchored positions.
 */
#include "platform/ui/layout_group.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/rect_transform.h"

std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> out;
    for (auto& ch : gameObject()->children()) {
        // Skipped children take neither room nor a gap; ignoreLayout counts only while its
        // LayoutElement is enabled.
        if (!ch->activeSelf()) continue;
        if (auto* le = ch->GetComponent<LayoutElement>(); le && le->enabled() && le->ignoreLayout) continue;
        if (auto* rt = dynamic_cast<RectTransform*>(ch->transform())) out.push_back(rt);
    }
    return out;
}

Vector2 LayoutGroup::ChildSize(RectTransform* child) {
    // sizeDelta is the real size only where the anchors coincide, as Place leaves them. A
    // preference of zero or more replaces it, separately for each axis.
    Vector2 s = child->sizeDelta();
    if (auto* le = child->gameObject()->GetComponent<LayoutElement>(); le && le->enabled()) {
        if (le->preferredWidth >= 0) s.x = le->preferredWidth;
        if (le->preferredHeight >= 0) s.y = le->preferredHeight;
    }
    return s;
}

void LayoutGroup::Place(RectTransform* child, float x, float y, Vector2 size) {
    child->SetAnchors({0, 1}, {0, 1});
    child->SetSizeDelta(size);
    Vector2 pv = child->pivot();
    // Moves from the top left corner to the pivot and flips y. A 60 by 40 child at x 45, y 10 with
    // a centred pivot gets (75, -30).
    child->SetAnchoredPosition({x + size.x * pv.x, -(y + size.y * (1 - pv.y))});
}

float LayoutGroup::AlignFactorX() const {
    switch (childAlignment) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            return 0.5f;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return 1;
        default:
            return 0;
    }
}

float LayoutGroup::AlignFactorY() const {
    switch (childAlignment) {
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight:
            return 0.5f;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            return 1;
        // The upper alignments, as y is counted from the top.
        default:
            return 0;
    }
}

void LayoutGroup::Fit(Vector2 contentSize) {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt) return;
    if (fitContentWidth) rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, contentSize.x);
    if (fitContentHeight) rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, contentSize.y);
}

// h picks the main axis, x when true and y when false; the other one is the cross axis.
void HorizontalOrVerticalLayoutGroup::Layout(bool h) {
    auto kids = Children();
    std::vector<Vector2> sizes;
    for (auto* k : kids) sizes.push_back(ChildSize(k));
    float mainSum = 0, crossMax = 0;
    for (auto& s : sizes) {
        mainSum += h ? s.x : s.y;
        crossMax = std::max(crossMax, h ? s.y : s.x);
    }
    int n = int(kids.size());
    float gaps = n > 1 ? spacing * float(n - 1) : 0;
    Vector2 content{paddingLeft + paddingRight, paddingTop + paddingBottom};
    if (h)
        content += {mainSum + gaps, crossMax};
    else
        content += {crossMax, mainSum + gaps};
    Fit(content);

    auto* self = dynamic_cast<RectTransform*>(transform());
    if (!self) return;
    Vector2 area = self->rect().size() - Vector2{paddingLeft + paddingRight, paddingTop + paddingBottom};
    float mainArea = h ? area.x : area.y, crossArea = h ? area.y : area.x;
    bool controlMain = h ? childControlWidth : childControlHeight;
    bool controlCross = h ? childControlHeight : childControlWidth;
    bool expandMain = h ? childForceExpandWidth : childForceExpandHeight;
    bool expandCross = h ? childForceExpandHeight : childForceExpandWidth;

    // Spare room along the axis: shared out to expanded children, or left for the alignment.
    float spare = mainArea - mainSum - gaps;
    // Three 60-wide children with spacing 15 use 210 of a 300-wide area. Expanded, each gets 30 of
    // the spare 90 and the row is full; otherwise centring starts it at 45, with children at 45,
    // 120 and 195.
    float extraEach = (controlMain && expandMain && n > 0 && spare > 0) ? spare / float(n) : 0;
    float used = mainSum + gaps + extraEach * float(n);
    float align = h ? AlignFactorX() : AlignFactorY();
    // Content larger than the area starts at the padding edge, whatever the alignment.
    float pos = std::max(0.f, mainArea - used) * align;
    for (int i = 0; i < n; ++i) {
        Vector2 s = sizes[size_t(i)];
        float m = (h ? s.x : s.y) + extraEach;
        float c = h ? s.y : s.x;
        // The child takes the full cross size only when both flags are set, even if that makes it
        // smaller.
        if (controlCross && expandCross) c = crossArea;
        float crossAlign = h ? AlignFactorY() : AlignFactorX();
        float cpos = std::max(0.f, crossArea - c) * crossAlign;
        Vector2 size = h ? Vector2{m, c} : Vector2{c, m};
        if (h)
            Place(kids[size_t(i)], paddingLeft + pos, paddingTop + cpos, size);
        else
            Place(kids[size_t(i)], paddingLeft + cpos, paddingTop + pos, size);
        pos += m + spacing;
    }
}

void GridLayoutGroup::Rebuild() {
    auto kids = Children();
    int n = int(kids.size());
    auto* self = dynamic_cast<RectTransform*>(transform());
    if (!self) return;
    Vector2 area = self->rect().size() - Vector2{paddingLeft + paddingRight, paddingTop + paddingBottom};
    int cols = 1, rows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cols = std::max(1, constraintCount);
        // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows. The minimum of 1 keeps one
        // row of room in an empty grid.
        rows = std::max(1, (n + cols - 1) / cols);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = std::max(1, constraintCount);
        cols = std::max(1, (n + rows - 1) / rows);
    } else {
        // One spacing is added because the last column has none after it: a width of 320 with
        // cells of 100 and spacing 10 gives 330 / 110 = 3.
        cols = std::max(1, int(std::floor((area.x + spacing.x) / (cellSize.x + spacing.x))));
        rows = std::max(1, (n + cols - 1) / cols);
    }
    Vector2 content{paddingLeft + paddingRight + float(cols) * cellSize.x + float(cols - 1) * spacing.x,
                    paddingTop + paddingBottom + float(rows) * cellSize.y + float(rows - 1) * spacing.y};
    Fit(content);
    area = self->rect().size() - Vector2{paddingLeft + paddingRight, paddingTop + paddingBottom};
    float usedW = float(cols) * cellSize.x + float(cols - 1) * spacing.x;
    float usedH = float(rows) * cellSize.y + float(rows - 1) * spacing.y;
    float x0 = paddingLeft + std::max(0.f, area.x - usedW) * AlignFactorX();
    float y0 = paddingTop + std::max(0.f, area.y - usedH) * AlignFactorY();
    for (int i = 0; i < n; ++i) {
        // With 3 rows and 3 columns, child 5 goes to column 1, row 2 when columns fill first, and
        // otherwise to column 2, row 1.
        int col = fillColumnsFirst ? i / rows : i % cols;
        int row = fillColumnsFirst ? i % rows : i / cols;
        Place(kids[size_t(i)], x0 + float(col) * (cellSize.x + spacing.x),
              y0 + float(row) * (cellSize.y + spacing.y), cellSize);
    }
}
