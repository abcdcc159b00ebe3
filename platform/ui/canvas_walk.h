#pragma once
// The one walk over the canvases that both drawing and pointer hits use, so what the player sees
// on top is what the pointer touches: root canvases sorted by (layer, order), each in hierarchy
// order, inactive objects skipped, group alpha and mask clips applied.
#include <vector>

#include "platform/ui/graphic.h"

class World;

struct GraphicItem {
    const Graphic* graphic = nullptr;
    DrawState state;
    bool visible = true;      // false for a mask's hidden graphic
    bool raycastable = true;  // raycastTarget, group blocksRaycasts and the canvas raycaster
};

struct CanvasFrame {
    std::vector<GraphicItem> items;  // bottom to top
    std::vector<Rect> clips;         // world rectangles, indexed by DrawState::clip
    void Clear() {
        items.clear();
        clips.clear();
    }
};

void CollectGraphics(World& world, CanvasFrame& out);

// The topmost raycastable graphic at a world point, or none.
const Graphic* RaycastTopmost(const CanvasFrame& frame, Vector2 world);
