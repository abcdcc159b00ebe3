/*
 * Gives drawable components their rectangle, the default hit test against it and quads prefilled
 * with matrix, clip and colour.
 */
#include "platform/ui/graphic.h"

#include "platform/ui/canvas.h"
#include "platform/ui/draw_list.h"

void Graphic::Awake() {
    EnsureRectTransform(gameObject());
}

RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

Canvas* Graphic::canvas() const {
    return gameObject()->GetComponentInParent<Canvas>();
}

bool Graphic::Raycast(Vector2 world) const {
    RectTransform* rt = rectTransform();
    return rt && rt->ContainsWorldPoint(world);
}

DrawQuad& Graphic::AddQuad(DrawList& out, const DrawState& state) const {
    DrawQuad& q = out.quads.emplace_back();
    q.matrix = state.matrix;
    q.clip = state.clip;
    q.color = DrawColor(state);
    return q;
}

Color Graphic::DrawColor(const DrawState& state) const {
    Color c = color_ * tint_;
    // Only alpha takes the group's fade: with a white tint, a colour alpha of 0.5 under a group
    // alpha of 0.5 draws at 0.25.
    c.a *= state.alpha;
    return c;
}
