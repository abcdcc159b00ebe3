/*
 * Draws a highlight frame around a rectangle from eight plain bars: four dark ones and, above
 * them, four in the ring's colour. Create makes the bars without placing them and leaves the ring
 * hidden; Lay shows it, and can be called again whenever the target moves. Bars are found again by
 * name, prefix plus side, so both steps depend on the same names.
 */
#include "view/focus_ring.h"

#include <algorithm>
#include <string>

#include "platform/ui/image.h"

namespace FocusRing {

Color Focus() {
    return Color(0.36f, 0.80f, 1.f, 1.f);
}

Color Picked() {
    return Color(0.96f, 0.77f, 0.26f, 1.f);
}

namespace {
const char* const kSides[4] = {"Top", "Bottom", "Left", "Right"};

void addBars(GameObject* ring, const std::string& prefix, Color color) {
    for (const char* side : kSides) {
        GameObject* bar = CreateUIObject(prefix + side, ring);
        auto* image = bar->AddComponent<Image>();
        image->SetColor(color);
        image->raycastTarget = false;
    }
}

// Lays the four bars named `prefix` + side as a frame of width `width` whose outer edge is `outer`.
void layBars(GameObject* ring, const std::string& prefix, const Rect& outer, float width) {
    const Vector2 c = outer.center();
    const float w = outer.width, h = outer.height;
    // Same order as kSides. Each centre is moved in by half the bar width, so the bar's outer side
    // lies exactly on the edge of `outer`.
    const Vector2 centres[4] = {{c.x, outer.yMax() - width / 2},
                                {c.x, outer.yMin() + width / 2},
                                {outer.xMin() + width / 2, c.y},
                                {outer.xMax() - width / 2, c.y}};
    const Vector2 sizes[4] = {{w, width}, {w, width}, {width, h}, {width, h}};
    for (int i = 0; i < 4; ++i) {
        GameObject* bar = ring->FindChild(prefix + kSides[i]);
        if (!bar) continue;
        auto* rt = EnsureRectTransform(bar);
        rt->SetSizeDelta(sizes[i]);
        rt->SetPosition({centres[i].x, centres[i].y, 0});
    }
}

Rect grow(const Rect& r, float by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}
}  // namespace

GameObject* Create(GameObject* parent, const std::string& name, Color color) {
    GameObject* ring = CreateUIObject(name, parent);
    // The shadow bars are added first so that the bright ones are drawn over them.
    addBars(ring, "Shadow", Color(0, 0, 0, 0.6f));
    addBars(ring, "Bar", color);
    ring->SetActive(false);
    return ring;
}

void Lay(GameObject* ring, const Rect& around) {
    if (!ring) return;
    ring->SetActive(true);
    // The ring moves before its bars are laid, since moving the parent afterwards would carry them
    // along.
    EnsureRectTransform(ring)->SetPosition({around.center().x, around.center().y, 0});
    const Rect bright = grow(around, kMargin + kBright);
    // The shadow shows by kShadow on both sides of the bright bar. Say the margin is 4, bright 6,
    // shadow 2 and the target's left edge 100: the bright bar covers 90 to 96 and the shadow 88 to
    // 98.
    layBars(ring, "Shadow", grow(bright, kShadow), kBright + 2 * kShadow);
    layBars(ring, "Bar", bright, kBright);
    ring->SetAsLastSibling();
}

void Lay(GameObject* ring, const Rect& around, const Rect& within) {
    const float reach = kMargin + kBright + kShadow;
    // Pulls in only the edges whose ring would cross `within`: with a reach of 12 and a border at
    // 0, an edge at 5 moves to 12 and one at 20 stays.
    const Vector2 mn{std::max(around.xMin(), within.xMin() + reach),
                     std::max(around.yMin(), within.yMin() + reach)};
    const Vector2 mx{std::min(around.xMax(), within.xMax() - reach),
                     std::min(around.yMax(), within.yMax() - reach)};
    // If nothing is left after the pull, the ring goes around the full target, even where that
    // crosses the border.
    Lay(ring, mn.x < mx.x && mn.y < mx.y ? Rect::MinMax(mn, mx) : around);
}

Rect Union(const Rect& a, const Rect& b) {
    // Covers any gap between the two as well: 0 to 10 and 30 to 40 give 0 to 40.
    return Rect::MinMax({std::min(a.xMin(), b.xMin()), std::min(a.yMin(), b.yMin())},
                        {std::max(a.xMax(), b.xMax()), std::max(a.yMax(), b.yMax())});
}

}  // namespace FocusRing
