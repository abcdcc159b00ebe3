#include "platform/ui/image.h"

#include <algorithm>

#include "platform/render/draw_list.h"

std::function<bool(const std::string&, Vector2&)>& Image::SpriteSizeLookup() {
    static std::function<bool(const std::string&, Vector2&)> lookup;
    return lookup;
}

bool Image::SpriteSize(Vector2& size) const {
    auto& lookup = SpriteSizeLookup();
    return hasSprite() && lookup && lookup(sprite_, size) && size.x > 0 && size.y > 0;
}

void Image::SetNativeSize() {
    Vector2 size;
    if (SpriteSize(size)) rectTransform()->SetSize(size);
}

void Image::Emit(DrawList& out, const DrawState& state) const {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    float u0 = uvRect.x, v0 = uvRect.y, u1 = uvRect.x + uvRect.width, v1 = uvRect.y + uvRect.height;
    if (preserveAspect) {
        Vector2 s;
        if (SpriteSize(s) && r.width > 0 && r.height > 0) {
            float k = std::min(r.width / s.x, r.height / s.y);
            Vector2 c = r.center();
            r = {c.x - s.x * k / 2, c.y - s.y * k / 2, s.x * k, s.y * k};
        }
    }
    if (type == Type::Filled) {
        float t = std::clamp(fillAmount, 0.f, 1.f);
        if (t <= 0) return;
        if (fillMethod == FillMethod::Horizontal) {
            float w = r.width * t, du = (u1 - u0) * t;
            if (fillOrigin) {
                r.x = r.xMax() - w;
                u0 = u1 - du;
            } else {
                u1 = u0 + du;
            }
            r.width = w;
        } else {
            // v runs down from the top of the picture.
            float h = r.height * t, dv = (v1 - v0) * t;
            if (fillOrigin) {
                r.y = r.yMax() - h;
                v1 = v0 + dv;
            } else {
                v0 = v1 - dv;
            }
            r.height = h;
        }
    }
    DrawQuad& q = AddQuad(out, state);
    q.kind = hasSprite() ? DrawQuad::Kind::Sprite : DrawQuad::Kind::Solid;
    q.name = sprite_;
    q.local = r;
    q.u0 = u0;
    q.v0 = v0;
    q.u1 = u1;
    q.v1 = v1;
}
