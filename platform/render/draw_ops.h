#pragma once
// What each quad of a frame draws in window pixels, and where two frames differ: a window drawn in
// software draws again only those rectangles.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/math.h"
#include "platform/ui/draw_list.h"

namespace drawops {

// What one quad draws, in window pixels: worked out for every quad before anything is drawn,
// so that a frame can be compared with the one on screen and only what changed drawn again.
struct DrawOp {
    enum class Kind : uint8_t {
        None,
        Fill,       // a rectangle of colour on whole pixels
        Copy,       // a picture, maybe scaled, on whole pixels
        Turned,     // a picture turned or mirrored
        Triangles,  // a skewed quad, already cut to its clip and the output
    };
    Kind kind = Kind::None;
    SDL_Rect dst{};         // Fill, Copy
    SDL_FRect turnedDst{};  // Turned
    SDL_Rect src{};
    SDL_Texture* texture = nullptr;
    bool fromText = false;  // the texture belongs to the text cache
    SDL_Color color{};
    int flip = 0;
    double angle = 0;
    std::vector<SDL_Vertex> vertices;
    SDL_Rect clip{};    // the quad's clip rectangle
    SDL_Rect bounds{};  // every pixel it may touch, inside the clip; empty when none
};

bool Empty(const SDL_Rect& r);
bool SameRect(const SDL_Rect& a, const SDL_Rect& b);
bool Inside(const SDL_Rect& inner, const SDL_Rect& outer);
// The intersection; empty when they do not meet.
SDL_Rect Cut(const SDL_Rect& a, const SDL_Rect& b);

// What `local` draws through `toWindow` (local units to window pixels), with an optional texture
// part, inside `clip` and the output.
DrawOp QuadOp(const Affine2& toWindow, const Rect& local, SDL_Texture* tex, float u0, float v0, float u1,
              float v1, SDL_Color col, const SDL_Rect& clip, const SDL_Rect& output);

// The rectangles of the output where the frame `now` differs from the frame `was` on screen (each
// with the ops worked out for its quads), merged and cut to the output; false when the whole
// output is to be drawn again.
bool FindDamage(const std::vector<DrawQuad>& was, const std::vector<DrawOp>& wasOps,
                const std::vector<DrawQuad>& now, const std::vector<DrawOp>& nowOps, const SDL_Rect& output,
                std::vector<SDL_Rect>& out);

}  // namespace drawops
