#pragma once
// What one frame draws, in order: quads in world units with their colour, sprite or text, and
// an optional clip rectangle. The UI toolkit builds it from the object tree; the render backends
// only consume it, so the toolkit never needs to know them.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/ui/rect_transform.h"

class World;

enum class TextAnchor : uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct DrawQuad {
    enum class Kind : uint8_t { Solid, Sprite, Text };
    Kind kind = Kind::Solid;
    std::string name;                      // sprite name, or the text
    Affine2 matrix;                        // local to world
    Rect local;                            // the quad in local units
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // part of the sprite (v down from the top)
    Color color;
    int clip = -1;  // index into DrawList::clips
    // Text only.
    float fontSize = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool bold = false;
    bool wrap = true;
    float lineSpacing = 1;
    std::string font;
    bool operator==(const DrawQuad&) const = default;
};

struct DrawList {
    std::vector<DrawQuad> quads;
    std::vector<Rect> clips;  // world rectangles
    bool operator==(const DrawList&) const = default;
    void Clear() {
        quads.clear();
        clips.clear();
    }
};

// Fills `out` with everything the world's canvases show this frame.
void BuildDrawList(World& world, DrawList& out);
