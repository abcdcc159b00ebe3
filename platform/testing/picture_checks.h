#pragma once
// Reading the pixels of a rendered picture in tests: the channels of a 0xAARRGGBB pixel, and the
// pixel under a point of the 1080 x 1920 view drawn at half size (540 x 960, rows top-down); a
// plain quad for draw lists made by hand.
#include <cstdint>

#include "platform/math.h"
#include "platform/render/painter.h"
#include "platform/ui/draw_list.h"

namespace picturetest {

inline int A(uint32_t p) {
    return int(p >> 24);
}
inline int R(uint32_t p) {
    return int((p >> 16) & 255);
}
inline int G(uint32_t p) {
    return int((p >> 8) & 255);
}
inline int B(uint32_t p) {
    return int(p & 255);
}

// The view's y runs up, the picture's rows down.
inline uint32_t PixelAt(const SpriteImage& img, Vector2 world) {
    return img.At(int(world.x * 0.5f), int((1920 - world.y) * 0.5f));
}

// A plain quad of colour `c` over `r`, for draw lists made by hand.
inline DrawQuad Solid(Rect r, Color c) {
    DrawQuad q;
    q.kind = DrawQuad::Kind::Solid;
    q.local = r;
    q.color = c;
    return q;
}

}  // namespace picturetest
