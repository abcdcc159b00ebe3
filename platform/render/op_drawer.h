#pragma once
// Draws a frame's ops with an SDL renderer: the whole output, or only some rectangles of it, each
// cleared and then drawn again from every op that reaches into it.
#include <SDL.h>

#include <vector>

#include "platform/render/draw_ops.h"

class SdlTextureCache;

class OpDrawer {
public:
    explicit OpDrawer(SdlTextureCache& textures) : textures_(textures) {}

    // Starts a frame on `renderer`; the clip it had is forgotten.
    void Begin(SDL_Renderer* renderer, int frame);
    // Clears the output and draws every op.
    void DrawAll(const std::vector<drawops::DrawOp>& ops);
    // Clears each of `rects` and draws the ops again inside it, in their order; returns the
    // pixels drawn.
    long DrawIn(const std::vector<drawops::DrawOp>& ops, const std::vector<SDL_Rect>& rects);

private:
    void SetClip(const SDL_Rect& r);
    // Draws `op`, only inside `region` when given.
    void Execute(const drawops::DrawOp& op, const SDL_Rect* region);
    void Copy(const drawops::DrawOp& op, const SDL_Rect& clip);

    SdlTextureCache& textures_;
    SDL_Renderer* renderer_ = nullptr;
    int frame_ = 0;
    SDL_Rect currentClip_{};
};
