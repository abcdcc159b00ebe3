#pragma once
// Keeps the frame a window shows (its list and the ops worked out for it) and works out, for the
// next frame, whether only the rectangles where the two differ need drawing again.
#include <SDL.h>

#include <cstddef>
#include <vector>

#include "platform/render/draw_ops.h"
#include "platform/ui/draw_list.h"

class RedrawPlanner {
public:
    // Whether frames may draw again only what changed (the output keeps its pixels).
    void SetRedrawChanges(bool on) { redrawChanges_ = on; }
    bool redrawChanges() const { return redrawChanges_; }

    // Whether `list` is the frame on show.
    bool Shows(const DrawList& list) const { return list == shown_; }
    // The new frame's ops, emptied, with room for `count`.
    std::vector<drawops::DrawOp>& StartOps(size_t count);
    const std::vector<drawops::DrawOp>& ops() const { return ops_; }
    // True when only damage() is to be drawn again for `list`: partial redraws are on, `whole`
    // is not asked for and the changes cover little of `output`.
    bool Plan(const DrawList& list, bool whole, const SDL_Rect& output);
    // What the planned frame draws again; empty when it draws all.
    const std::vector<SDL_Rect>& damage() const { return damage_; }
    // The planned frame is now the one on show.
    void Keep(const DrawList& list);

private:
    bool redrawChanges_ = false;
    std::vector<drawops::DrawOp> ops_, shownOps_;  // this frame's, and the frame on screen's
    std::vector<SDL_Rect> damage_;
    DrawList shown_;  // what the window shows now
};
