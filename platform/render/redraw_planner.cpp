#include "platform/render/redraw_planner.h"

std::vector<drawops::DrawOp>& RedrawPlanner::StartOps(size_t count) {
    ops_.clear();
    ops_.reserve(count);
    return ops_;
}

bool RedrawPlanner::Plan(const DrawList& list, bool whole, const SDL_Rect& output) {
    damage_.clear();
    return redrawChanges_ && !whole &&
           drawops::FindDamage(shown_.quads, shownOps_, list.quads, ops_, output, damage_);
}

void RedrawPlanner::Keep(const DrawList& list) {
    shown_ = list;
    shownOps_.swap(ops_);
}
