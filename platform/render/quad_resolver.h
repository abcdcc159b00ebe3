#pragma once
// Turns a frame's quads into what each draws in window pixels: its clip, the sprite painted at
// the size it is shown at, a text laid out and placed by its alignment. The ops of a whole frame
// are worked out before anything is drawn.
#include <SDL.h>

#include <vector>

#include "platform/math.h"
#include "platform/render/draw_ops.h"
#include "platform/render/view_mapping.h"
#include "platform/ui/draw_list.h"

class SdlTextureCache;

class QuadResolver {
public:
    explicit QuadResolver(SdlTextureCache& textures) : textures_(textures) {}

    // Starts a frame of `list` in `view` on an output of that size.
    void Begin(const RenderView& view, int outWidth, int outHeight, const DrawList& list);
    // What the quad draws; an op of kind None when it draws nothing.
    drawops::DrawOp Resolve(const DrawQuad& q, int frame);

private:
    SDL_Rect ClipOf(int clip) const;
    drawops::DrawOp Geometry(const Affine2& m, const ::Rect& local, SDL_Texture* tex, float u0, float v0,
                             float u1, float v1, SDL_Color col, const SDL_Rect& clip) const;
    int ScaleLevel(const DrawQuad& q) const;
    drawops::DrawOp ResolveText(const DrawQuad& q, SDL_Color col, const SDL_Rect& clip, int frame);

    SdlTextureCache& textures_;
    Affine2 worldToWindow_;
    SDL_Rect viewClip_{};
    std::vector<SDL_Rect> clipRects_;  // the list's clips in window pixels
    int outW_ = 0, outH_ = 0;
};
