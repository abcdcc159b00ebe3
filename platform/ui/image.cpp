/*
 * Turns an image into quads for the draw list. Emit first fits the rectangle to the sprite's
 * proportions if asked, then draws nine slices, a cropped part or one plain quad, depending on the
 * type. Proportions and slices need the sprite's pixel size from the look-up; while that is
 * unknown both are skipped, and a sliced image becomes one stretched quad.
 */
#include "platform/ui/image.h"

#include <algorithm>

#include "platform/ui/draw_list.h"

std::function<bool(const std::string&, Vector2&)>& Image::SpriteSizeLookup() {
    // Created on first use, so it can be set during static initialisation in any order.
    static std::function<bool(const std::string&, Vector2&)> lookup;
    return lookup;
}

bool Image::SpriteSize(Vector2& size) const {
    auto& lookup = SpriteSizeLookup();
    // Sizes of zero or less count as unknown, so callers can divide by the result.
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
            // The smaller ratio fits both ways: a 50 by 50 sprite in 200 by 100 gets k = 2 and is
            // drawn 100 by 100, centred.
            float k = std::min(r.width / s.x, r.height / s.y);
            Vector2 c = r.center();
            r = {c.x - s.x * k / 2, c.y - s.y * k / 2, s.x * k, s.y * k};
        }
    }
    if (type == Type::Sliced) {
        Vector2 size;
        if (SpriteSize(size)) {
            EmitSliced(out, state, r, size);
            return;
        }
    }
    if (type == Type::Filled) {
        float t = std::clamp(fillAmount, 0.f, 1.f);
        if (t <= 0) return;
        if (fillMethod == FillMethod::Horizontal) {
            // Rectangle and u range shrink together, so the picture is cropped, not squeezed. At
            // 0.25 of 200 wide, the left origin draws 50 with u from 0 to 0.25; the right origin
            // moves x by 150 and uses 0.75 to 1.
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

void Image::EmitSliced(DrawList& out, const DrawState& state, Rect r, Vector2 s) const {
    float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 1;
    float l = borderLeft / ppu, b = borderBottom / ppu, rt = borderRight / ppu, t = borderTop / ppu;
    // A rectangle smaller than its borders shrinks them alike rather than folding over.
    if (l + rt > r.width && l + rt > 0) {
        // Borders of 30 and 30 in a width of 40 become 20 each, leaving no middle.
        float k = r.width / (l + rt);
        l *= k;
        rt *= k;
    }
    if (b + t > r.height && b + t > 0) {
        float k = r.height / (b + t);
        b *= k;
        t *= k;
    }
    const float xs[4] = {r.xMin(), r.xMin() + l, r.xMax() - rt, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + b, r.yMax() - t, r.yMax()};
    // Taken from the unshrunk borders, so a shrunk corner still shows its whole part of the
    // picture.
    const float us[4] = {0, borderLeft / s.x, 1 - borderRight / s.x, 1};
    // v runs down from the top of the picture, so the bottom row is the picture's last.
    const float vs[4] = {1, 1 - borderBottom / s.y, borderTop / s.y, 0};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            float w = xs[i + 1] - xs[i], h = ys[j + 1] - ys[j];
            if (w <= 0 || h <= 0) continue;
            DrawQuad& q = AddQuad(out, state);
            q.kind = DrawQuad::Kind::Sprite;
            q.name = sprite_;
            q.local = {xs[i], ys[j], w, h};
            q.u0 = us[i];
            q.u1 = us[i + 1];
            q.v0 = vs[j + 1];
            q.v1 = vs[j];
        }
}
