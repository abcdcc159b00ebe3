#include "platform/render/quad_resolver.h"

#include <algorithm>
#include <cmath>

#include "platform/render/sdl_texture_cache.h"
#include "platform/render/sprite_registry.h"

using namespace drawops;

namespace {

SDL_Color ToSdl(Color c) {
    auto ch = [](float v) { return Uint8(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

}  // namespace

void QuadResolver::Begin(const RenderView& view, int outWidth, int outHeight, const DrawList& list) {
    outW_ = outWidth;
    outH_ = outHeight;
    worldToWindow_ = view.WorldToWindow();
    viewClip_ = {view.x, view.y, view.width, view.height};
    // The window rectangle of each of the list's clips, cut to the view.
    clipRects_.resize(list.clips.size());
    for (size_t i = 0; i < list.clips.size(); ++i) {
        const auto& c = list.clips[i];
        Vector2 a = worldToWindow_.Apply({c.x, c.y});
        Vector2 b = worldToWindow_.Apply({c.x + c.width, c.y + c.height});
        int x0 = int(std::floor(std::min(a.x, b.x))), x1 = int(std::ceil(std::max(a.x, b.x)));
        int y0 = int(std::floor(std::min(a.y, b.y))), y1 = int(std::ceil(std::max(a.y, b.y)));
        SDL_Rect cr{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
        clipRects_[i] = Cut(viewClip_, cr);
    }
}

SDL_Rect QuadResolver::ClipOf(int clip) const {
    if (clip >= 0 && clip < int(clipRects_.size())) return clipRects_[size_t(clip)];
    return viewClip_;
}

DrawOp QuadResolver::Geometry(const Affine2& m, const ::Rect& local, SDL_Texture* tex, float u0, float v0,
                              float u1, float v1, SDL_Color col, const SDL_Rect& clip) const {
    return QuadOp(worldToWindow_ * m, local, tex, u0, v0, u1, v1, col, clip, {0, 0, outW_, outH_});
}

DrawOp QuadResolver::Resolve(const DrawQuad& q, int frame) {
    const SDL_Rect clip = ClipOf(q.clip);
    SDL_Color col = ToSdl(q.color);
    if (col.a == 0 || Empty(clip)) return {};
    switch (q.kind) {
        case DrawQuad::Kind::Solid:
            return Geometry(q.matrix, q.local, nullptr, 0, 0, 1, 1, col, clip);
        case DrawQuad::Kind::Sprite: {
            const SpriteTexture* t = q.name.empty() ? nullptr : textures_.Sprite(q.name, ScaleLevel(q));
            // A missing picture shows as its colour, as an image without a sprite would.
            if (!t) return Geometry(q.matrix, q.local, nullptr, 0, 0, 1, 1, col, clip);
            return Geometry(q.matrix, q.local, t->texture, q.u0, q.v0, q.u1, q.v1, col, clip);
        }
        case DrawQuad::Kind::Text:
            return ResolveText(q, col, clip, frame);
    }
    return {};
}

// The picture's pixel scale follows the size it is shown at, in half-octave steps around the
// view's scale: a card shown at its own size is painted pixel for pixel, a card blown up in an
// animation gets a larger picture instead of a blurred one.
int QuadResolver::ScaleLevel(const DrawQuad& q) const {
    Vector2 native;
    if (!SpriteRegistry::NativeSize(q.name, native)) return 0;
    Affine2 w = worldToWindow_ * q.matrix;
    float sx = std::sqrt(w.a * w.a + w.b * w.b) * std::fabs(q.local.width * (q.u1 - q.u0)) / native.x;
    float sy = std::sqrt(w.c * w.c + w.d * w.d) * std::fabs(q.local.height * (q.v1 - q.v0)) / native.y;
    float e = std::max(sx, sy);
    if (!(e > 0)) return 0;
    return std::clamp(int(std::lround(2 * std::log2(e / textures_.spriteScale()))), -4, 4);
}

DrawOp QuadResolver::ResolveText(const DrawQuad& q, SDL_Color col, const SDL_Rect& clip, int frame) {
    if (q.name.empty() || q.fontSize <= 0) return {};
    Affine2 w = worldToWindow_ * q.matrix;
    float sx = std::sqrt(w.a * w.a + w.b * w.b), sy = std::sqrt(w.c * w.c + w.d * w.d);
    if (sx <= 0 || sy <= 0) return {};
    TextLayoutKey key;
    key.text = q.name;
    key.file = DejaVuFontFile(q.font, q.bold);
    key.pixelSize = std::clamp(int(std::lround(q.fontSize * sy)), 4, 512);
    key.wrapWidth = q.wrap ? std::max(1, int(std::floor(q.local.width * sx + 0.5f))) : 0;
    if (q.wrap && sy < 1) {
        key.layoutPixelSize = std::clamp(int(std::lround(q.fontSize)), 4, 512);
        key.layoutWrapWidth = std::max(1, int(std::floor(q.local.width + 0.5f)));
    }
    int col3 = int(q.alignment) % 3, row3 = int(q.alignment) / 3;
    key.align = col3;
    key.lineSpacing = int(std::lround(std::clamp(q.lineSpacing, 0.1f, 10.f) * 100));
    const TextTexture* t = textures_.Text(key, frame);
    if (!t) return {};
    // The block in local units, placed in the rectangle by the alignment.
    float bw = float(t->width) / sx, bh = float(t->height) / sy;
    ::Rect r = q.local;
    float x = col3 == 0 ? r.x : col3 == 1 ? r.x + (r.width - bw) / 2 : r.xMax() - bw;
    float y = row3 == 0 ? r.yMax() - bh : row3 == 1 ? r.y + (r.height - bh) / 2 : r.y;
    DrawOp op = Geometry(q.matrix, ::Rect{x, y, bw, bh}, t->texture, 0, 0, 1, 1, col, clip);
    op.fromText = true;
    return op;
}
