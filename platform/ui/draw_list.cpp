#include "platform/ui/draw_list.h"

#include "platform/ui/canvas_walk.h"

void BuildDrawList(World& world, DrawList& out) {
    out.Clear();
    // Kept between frames so a steady scene allocates nothing.
    static thread_local CanvasFrame frame;
    CollectGraphics(world, frame);
    out.clips = frame.clips;
    for (auto& item : frame.items)
        if (item.visible) item.graphic->Emit(out, item.state);
}
