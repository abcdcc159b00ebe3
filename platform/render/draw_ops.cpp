#include "platform/render/draw_ops.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace drawops {

bool Empty(const SDL_Rect& r) {
    return r.w <= 0 || r.h <= 0;
}
bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
bool Inside(const SDL_Rect& inner, const SDL_Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}
SDL_Rect Cut(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect r{};
    if (!SDL_IntersectRect(&a, &b, &r)) return {0, 0, 0, 0};
    return r;
}
namespace {
// The whole pixels under points spread over x0..x1 x y0..y1, with a pixel more on each side for
// the filtering of turned pictures and the rasteriser's rounding.
SDL_Rect PixelBox(float x0, float y0, float x1, float y1) {
    const int l = int(std::floor(x0)) - 1, t = int(std::floor(y0)) - 1;
    const int r = int(std::ceil(x1)) + 1, b = int(std::ceil(y1)) + 1;
    return {l, t, r - l, b - t};
}

// Pixels drawn again around each change, beyond the bounds worked out for it.
constexpr int kDamageMargin = 2;
// Past this share of the output a whole redraw is as cheap.
constexpr double kMostOfTheOutput = 0.5;
constexpr size_t kMaxDamageRects = 8;

// The convex polygon `poly` cut to the rectangle x0..x1 x y0..y1, its texture coordinates carried
// along each cut edge (one pass per side of the rectangle).
std::vector<SDL_Vertex> ClipToRect(std::vector<SDL_Vertex> poly, float x0, float y0, float x1, float y1) {
    auto lerp = [](const SDL_Vertex& a, const SDL_Vertex& b, float t) {
        SDL_Vertex v = a;
        v.position.x = a.position.x + (b.position.x - a.position.x) * t;
        v.position.y = a.position.y + (b.position.y - a.position.y) * t;
        v.tex_coord.x = a.tex_coord.x + (b.tex_coord.x - a.tex_coord.x) * t;
        v.tex_coord.y = a.tex_coord.y + (b.tex_coord.y - a.tex_coord.y) * t;
        return v;
    };
    // Signed distance inside each side of the rectangle.
    const std::function<float(const SDL_Vertex&)> sides[4] = {
        [x0](const SDL_Vertex& v) { return v.position.x - x0; },
        [x1](const SDL_Vertex& v) { return x1 - v.position.x; },
        [y0](const SDL_Vertex& v) { return v.position.y - y0; },
        [y1](const SDL_Vertex& v) { return y1 - v.position.y; }};
    for (const auto& inside : sides) {
        std::vector<SDL_Vertex> out;
        for (size_t i = 0; i < poly.size(); ++i) {
            const SDL_Vertex& a = poly[i];
            const SDL_Vertex& b = poly[(i + 1) % poly.size()];
            const float da = inside(a), db = inside(b);
            if (da >= 0) out.push_back(a);
            if ((da >= 0) != (db >= 0)) out.push_back(lerp(a, b, da / (da - db)));
        }
        poly = std::move(out);
        if (poly.size() < 3) break;
    }
    return poly;
}

}  // namespace

// The rectangles of the window that differ from what is on screen, merged, cut to the
// output; false when the whole window is to be drawn again.
bool FindDamage(const std::vector<DrawQuad>& was, const std::vector<DrawOp>& wasOps,
                const std::vector<DrawQuad>& now, const std::vector<DrawOp>& nowOps, const SDL_Rect& output,
                std::vector<SDL_Rect>& out) {
    if (wasOps.size() != was.size() || nowOps.size() != now.size()) return false;
    auto same = [&](size_t i, size_t j) {
        return was[i] == now[j] && SameRect(wasOps[i].clip, nowOps[j].clip);
    };
    std::vector<SDL_Rect> raw;
    auto add = [&](const SDL_Rect& r) {
        if (Empty(r)) return;
        SDL_Rect grown{r.x - kDamageMargin, r.y - kDamageMargin, r.w + 2 * kDamageMargin,
                       r.h + 2 * kDamageMargin};
        SDL_Rect cut = Cut(grown, output);
        if (!Empty(cut)) raw.push_back(cut);
    };
    if (was.size() == now.size()) {
        for (size_t i = 0; i < now.size(); ++i)
            if (!same(i, i)) {
                add(wasOps[i].bounds);
                add(nowOps[i].bounds);
            }
    } else {
        // Quads came or went: the common start and end stay, everything between changed.
        const size_t n = std::min(was.size(), now.size());
        size_t head = 0, tail = 0;
        while (head < n && same(head, head)) ++head;
        while (tail < n - head && same(was.size() - 1 - tail, now.size() - 1 - tail)) ++tail;
        for (size_t i = head; i < was.size() - tail; ++i) add(wasOps[i].bounds);
        for (size_t i = head; i < now.size() - tail; ++i) add(nowOps[i].bounds);
    }
    // Overlapping rectangles become one, so that none is drawn twice.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < raw.size() && !merged; ++i)
            for (size_t j = i + 1; j < raw.size(); ++j)
                if (SDL_HasIntersection(&raw[i], &raw[j])) {
                    SDL_UnionRect(&raw[i], &raw[j], &raw[i]);
                    raw.erase(raw.begin() + long(j));
                    merged = true;
                    break;
                }
    }
    if (raw.size() > kMaxDamageRects) {
        for (size_t i = 1; i < raw.size(); ++i) SDL_UnionRect(&raw[0], &raw[i], &raw[0]);
        raw.erase(raw.begin() + 1, raw.end());
    }
    double area = 0;
    for (const SDL_Rect& r : raw) area += double(r.w) * r.h;
    if (area > kMostOfTheOutput * double(output.w) * output.h) return false;
    // Turned and skewed pictures are cut to their clip in ways that are not sure to match
    // pixel for pixel when cut again: one that reaches over a rectangle's edge redraws all.
    for (const DrawOp& op : nowOps) {
        if (op.kind != DrawOp::Kind::Turned && op.kind != DrawOp::Kind::Triangles) continue;
        for (const SDL_Rect& r : raw)
            if (SDL_HasIntersection(&op.bounds, &r) && !Inside(op.bounds, r)) return false;
    }
    out = std::move(raw);
    return true;
}

// What `local` (world units through the quad's matrix) draws, with an optional texture part.
DrawOp QuadOp(const Affine2& w, const Rect& local, SDL_Texture* tex, float u0, float v0, float u1, float v1,
              SDL_Color col, const SDL_Rect& clip, const SDL_Rect& output) {
    DrawOp op;
    op.clip = clip;
    op.texture = tex;
    op.color = col;
    const float eps = 1e-4f;
    if (std::fabs(w.b) < eps && std::fabs(w.c) < eps) {
        Vector2 p0 = w.Apply({local.x, local.y});
        Vector2 p1 = w.Apply({local.x + local.width, local.y + local.height});
        // Edges on whole pixels: pieces that meet (the nine parts of a framed button, a
        // band and its neighbour) share an edge exactly, so no seam shows between them at
        // any scale, and a picture painted for its pixels is copied pixel for pixel.
        const int x0 = int(std::lround(std::min(p0.x, p1.x))), x1 = int(std::lround(std::max(p0.x, p1.x)));
        const int y0 = int(std::lround(std::min(p0.y, p1.y))), y1 = int(std::lround(std::max(p0.y, p1.y)));
        SDL_Rect dst{x0, y0, x1 - x0, y1 - y0};
        if (Empty(dst)) return op;
        if (!tex) {
            op.kind = DrawOp::Kind::Fill;
            op.dst = dst;
            op.bounds = Cut(dst, clip);
            return op;
        }
        int tw = 0, th = 0;
        SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
        const float fw = float(tw), fh = float(th);
        // The parts of one picture meet on the same texel edge.
        const int sx0 = int(std::lround(u0 * fw)), sx1 = int(std::lround(u1 * fw));
        const int sy0 = int(std::lround(v0 * fh)), sy1 = int(std::lround(v1 * fh));
        SDL_Rect src{sx0, sy0, sx1 - sx0, sy1 - sy0};
        if (Empty(src)) return op;
        op.src = src;
        // Local y runs up, window y down: an unflipped quad has w.d < 0.
        op.flip = (w.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (w.d > 0 ? SDL_FLIP_VERTICAL : 0);
        if (op.flip) {
            op.kind = DrawOp::Kind::Turned;
            op.turnedDst = {float(dst.x), float(dst.y), float(dst.w), float(dst.h)};
            op.bounds = Cut(PixelBox(float(x0), float(y0), float(x1), float(y1)), clip);
        } else {
            op.kind = DrawOp::Kind::Copy;
            op.dst = dst;
            op.bounds = Cut(dst, clip);
        }
        return op;
    }
    // Turned without skew (a wheel): one turned copy, which SDL's renderers all cut to the clip
    // and the output themselves.
    const float len0 = std::hypot(w.a, w.b), len1 = std::hypot(w.c, w.d);
    if (tex && len0 > eps && len1 > eps && std::fabs(w.a * w.c + w.b * w.d) < 1e-3f * len0 * len1) {
        int tw = 0, th = 0;
        SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
        const float fw = float(tw), fh = float(th);
        SDL_Rect src{int(std::lround(u0 * fw)), int(std::lround(v0 * fh)), int(std::lround((u1 - u0) * fw)),
                     int(std::lround((v1 - v0) * fh))};
        if (Empty(src)) return op;
        const Vector2 centre = w.Apply({local.x + local.width / 2, local.y + local.height / 2});
        const float dw = std::fabs(local.width) * len0, dh = std::fabs(local.height) * len1;
        op.kind = DrawOp::Kind::Turned;
        op.src = src;
        op.turnedDst = {centre.x - dw / 2, centre.y - dh / 2, dw, dh};
        op.angle = std::atan2(double(w.b), double(w.a)) * 180.0 / 3.14159265358979;
        // The picture's downward edge follows the local -y axis; the other way round it is a mirror.
        const bool mirrored = (-w.c) * (-w.b) + (-w.d) * w.a < 0;
        op.flip = mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
        const float half = std::hypot(dw, dh) / 2;
        op.bounds = Cut(PixelBox(centre.x - half, centre.y - half, centre.x + half, centre.y + half), clip);
        return op;
    }
    // Skewed: two triangles.
    Vector2 c[4] = {w.Apply({local.x, local.y + local.height}),
                    w.Apply({local.x + local.width, local.y + local.height}),
                    w.Apply({local.x + local.width, local.y}), w.Apply({local.x, local.y})};
    SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    std::vector<SDL_Vertex> verts(4);
    for (int i = 0; i < 4; ++i) verts[size_t(i)] = {{c[i].x, c[i].y}, col, uv[i]};
    // SDL's software rasterizer reads outside the texture for a triangle that reaches past the
    // clip rectangle or the output (a wheel turning under a mask), so the quad is cut to them
    // first and the rasterizer has nothing left to cut.
    const SDL_Rect area = Cut(clip, output);
    if (Empty(area)) return op;
    verts = ClipToRect(std::move(verts), float(area.x), float(area.y), float(area.x + area.w),
                       float(area.y + area.h));
    if (verts.size() < 3) return op;
    float x0 = verts[0].position.x, x1 = x0, y0 = verts[0].position.y, y1 = y0;
    for (const SDL_Vertex& v : verts) {
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    }
    op.kind = DrawOp::Kind::Triangles;
    op.vertices = std::move(verts);
    op.bounds = Cut(PixelBox(x0, y0, x1, y1), clip);
    return op;
}

}  // namespace drawops
