#include "platform/render/op_drawer.h"

#include "platform/render/sdl_texture_cache.h"

using namespace drawops;

void OpDrawer::Begin(SDL_Renderer* renderer, int frame) {
    renderer_ = renderer;
    frame_ = frame;
    currentClip_ = {-1, -1, -1, -1};
}

void OpDrawer::DrawAll(const std::vector<DrawOp>& ops) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (const DrawOp& op : ops) Execute(op, nullptr);
}

long OpDrawer::DrawIn(const std::vector<DrawOp>& ops, const std::vector<SDL_Rect>& rects) {
    long area = 0;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    for (const SDL_Rect& r : rects) {
        SetClip(r);
        SDL_RenderFillRect(renderer_, &r);
        area += long(r.w) * r.h;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const SDL_Rect& r : rects)
        for (const DrawOp& op : ops) Execute(op, &r);
    return area;
}

void OpDrawer::SetClip(const SDL_Rect& r) {
    if (SameRect(r, currentClip_)) return;
    currentClip_ = r;
    SDL_RenderSetClipRect(renderer_, &r);
}

void OpDrawer::Execute(const DrawOp& op, const SDL_Rect* region) {
    if (op.kind == DrawOp::Kind::None || Empty(op.bounds)) return;
    SDL_Rect clip = op.clip;
    if (region) {
        if (!SDL_HasIntersection(&op.bounds, region)) return;
        clip = Cut(clip, *region);
        if (Empty(clip)) return;
    }
    SetClip(clip);
    switch (op.kind) {
        case DrawOp::Kind::None:
            break;
        case DrawOp::Kind::Fill:
            SDL_SetRenderDrawColor(renderer_, op.color.r, op.color.g, op.color.b, op.color.a);
            SDL_RenderFillRect(renderer_, &op.dst);
            break;
        case DrawOp::Kind::Copy:
            Copy(op, clip);
            break;
        case DrawOp::Kind::Turned:
            SDL_SetTextureColorMod(op.texture, op.color.r, op.color.g, op.color.b);
            SDL_SetTextureAlphaMod(op.texture, op.color.a);
            SDL_RenderCopyExF(renderer_, op.texture, &op.src, &op.turnedDst, op.angle, nullptr,
                              SDL_RendererFlip(op.flip));
            break;
        case DrawOp::Kind::Triangles: {
            std::vector<int> indices;
            for (int i = 1; i + 1 < int(op.vertices.size()); ++i)
                indices.insert(indices.end(), {0, i, i + 1});
            if (op.texture) {
                SDL_SetTextureColorMod(op.texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(op.texture, 255);
            }
            SDL_RenderGeometry(renderer_, op.texture, op.vertices.data(), int(op.vertices.size()),
                               indices.data(), int(indices.size()));
            break;
        }
    }
}

void OpDrawer::Copy(const DrawOp& op, const SDL_Rect& clip) {
    SDL_Texture* tex = op.texture;
    const SDL_Rect* src = &op.src;
    SDL_Rect whole{0, 0, op.dst.w, op.dst.h};
    if ((op.src.w != op.dst.w || op.src.h != op.dst.h) && !Inside(op.dst, clip)) {
        // SDL scales a cut picture from the cut part of its source, which lands a pixel off the
        // uncut one at the cut; scaled whole first, it is copied pixel for pixel and cut alike
        // wherever the cut falls.
        if (SDL_Texture* scaled = textures_.Scaled(op, frame_, currentClip_)) {
            tex = scaled;
            src = &whole;
        }
    }
    SDL_SetTextureColorMod(tex, op.color.r, op.color.g, op.color.b);
    SDL_SetTextureAlphaMod(tex, op.color.a);
    SDL_RenderCopy(renderer_, tex, src, &op.dst);
}
