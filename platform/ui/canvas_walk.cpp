#include "platform/ui/canvas_walk.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_map>

#include "platform/ui/canvas.h"
#include "platform/ui/mask.h"
#include "platform/world.h"

namespace {

// What a component is to the walk, worked out once for each of its types: the walk visits every
// component of every canvas each frame, and a failed dynamic_cast costs a string compare.
struct Roles {
    bool canvas = false, group = false, mask = false, rectMask = false, graphic = false;
};

const Roles& RolesOf(Component* c) {
    static thread_local std::unordered_map<const std::type_info*, Roles> known;
    const std::type_info* type = &typeid(*c);
    auto it = known.find(type);
    if (it != known.end()) return it->second;
    Roles r;
    r.canvas = dynamic_cast<Canvas*>(c) != nullptr;
    r.group = dynamic_cast<CanvasGroup*>(c) != nullptr;
    r.mask = dynamic_cast<Mask*>(c) != nullptr;
    r.rectMask = dynamic_cast<RectMask2D*>(c) != nullptr;
    r.graphic = dynamic_cast<Graphic*>(c) != nullptr;
    return known.emplace(type, r).first->second;
}

// The object's first live component of that role, as GetComponent finds it.
template <class T>
T* First(const GameObject* go, bool Roles::*role) {
    for (auto& c : go->components())
        if (RolesOf(c.get()).*role && !c->destroyPending()) return static_cast<T*>(c.get());
    return nullptr;
}

struct RootEntry {
    Canvas* canvas;
    int layer;
    int order;
};

bool IsOwnSortingRoot(const Canvas* c) {
    return c->enabled() && (c->isRootCanvas() || c->overrideSorting);
}

void FindCanvases(GameObject* go, std::vector<RootEntry>& out) {
    if (!go->activeSelf()) return;
    if (auto* c = First<Canvas>(go, &Roles::canvas); c && IsOwnSortingRoot(c))
        out.push_back({c, c->sortingLayerIndex(), c->sortingOrder});
    for (auto& ch : go->children()) FindCanvases(ch.get(), out);
}

struct Walker {
    CanvasFrame& out;
    bool raycasterOn = true;

    // Adds a new rectangle instead of narrowing the parent's, which other items still refer to. A
    // parent spanning 0 to 100 and a child spanning 50 to 150 give 50 to 100.
    int Intersect(int clip, Rect r) {
        if (clip >= 0) {
            const Rect& p = out.clips[size_t(clip)];
            Vector2 mn{std::max(p.xMin(), r.xMin()), std::max(p.yMin(), r.yMin())};
            Vector2 mx{std::min(p.xMax(), r.xMax()), std::min(p.yMax(), r.yMax())};
            // Rectangles that do not meet would come out inverted: 0 to 100 against 150 to 200
            // gives 150 to 100. This makes it an empty one at 150.
            mx = {std::max(mx.x, mn.x), std::max(mx.y, mn.y)};
            r = Rect::MinMax(mn, mx);
        }
        out.clips.push_back(r);
        return int(out.clips.size()) - 1;
    }

    void Walk(GameObject* go, const Affine2& parentMatrix, float alpha, bool blocks, int clip, bool isRoot,
              bool useWorldMatrix) {
        if (!go->activeSelf()) return;
        if (!isRoot)
            if (auto* c = First<Canvas>(go, &Roles::canvas); c && c->enabled() && c->overrideSorting) return;
        Affine2 m =
            useWorldMatrix ? go->transform()->WorldMatrix() : parentMatrix * go->transform()->LocalMatrix();
        if (auto* g = First<CanvasGroup>(go, &Roles::group); g && g->enabled()) {
            alpha = g->ignoreParentGroups ? g->alpha : alpha * g->alpha;
            blocks = blocks && g->blocksRaycasts;
        }
        const Mask* mask = nullptr;
        const RectMask2D* rectMask = nullptr;
        for (auto& comp : go->components()) {
            Component* c = comp.get();
            if (!c->enabled()) continue;
            const Roles& r = RolesOf(c);
            if (r.mask) mask = static_cast<Mask*>(c);
            if (r.rectMask) rectMask = static_cast<RectMask2D*>(c);
        }
        for (auto& comp : go->components()) {
            if (!RolesOf(comp.get()).graphic) continue;
            auto* g = static_cast<Graphic*>(comp.get());
            if (!g->enabled()) continue;
            GraphicItem item;
            item.graphic = g;
            item.state = {m, alpha, clip};
            item.visible = !(mask && !mask->showMaskGraphic);
            item.raycastable = g->raycastTarget && blocks && raycasterOn;
            out.items.push_back(item);
        }
        if (mask || rectMask) {
            if (auto* rt = dynamic_cast<RectTransform*>(go->transform())) {
                Rect r = rt->WorldRect();
                if (rectMask && !mask)
                    r = Rect::MinMax({r.xMin() + rectMask->paddingLeft, r.yMin() + rectMask->paddingBottom},
                                     {r.xMax() - rectMask->paddingRight, r.yMax() - rectMask->paddingTop});
                clip = Intersect(clip, r);
            }
        }
        for (auto& ch : go->children()) Walk(ch.get(), m, alpha, blocks, clip, false, false);
    }
};

}  // namespace

void CollectGraphics(World& world, CanvasFrame& out) {
    out.Clear();
    std::vector<RootEntry> roots;
    for (auto& r : world.roots()) FindCanvases(r.get(), roots);
    std::stable_sort(roots.begin(), roots.end(), [](const RootEntry& a, const RootEntry& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
    });
    Walker w{out};
    for (auto& e : roots) {
        GameObject* go = e.canvas->gameObject();
        // Groups above a nested canvas that sorts on its own still fade it.
        float alpha = 1;
        // The walk starts at the canvas itself, so the groups above it are folded in here first.
        bool blocks = true;
        for (GameObject* p = go->parent(); p; p = p->parent())
            if (auto* g = p->GetComponent<CanvasGroup>(); g && g->enabled()) {
                alpha *= g->alpha;
                blocks = blocks && g->blocksRaycasts;
                // This group's own alpha still counts; those above it do not.
                if (g->ignoreParentGroups) break;
            }
        Canvas* root = e.canvas->rootCanvas();
        auto* ray = root->GetComponent<GraphicRaycaster>();
        w.raycasterOn = !ray || ray->enabled();
        // Starts without a clip, so masks above a canvas that sorts on its own do not cut it.
        w.Walk(go, Affine2{}, alpha, blocks, -1, true, true);
    }
}

// The last item is drawn on top, so the first hit from the back wins. Visibility is not tested: a
// mask's hidden graphic can still be hit.
const Graphic* RaycastTopmost(const CanvasFrame& frame, Vector2 world) {
    for (auto it = frame.items.rbegin(); it != frame.items.rend(); ++it) {
        if (!it->raycastable) continue;
        if (it->state.clip >= 0 && !frame.clips[size_t(it->state.clip)].Contains(world)) continue;
        if (it->graphic->Raycast(world)) return it->graphic;
    }
    return nullptr;
}
