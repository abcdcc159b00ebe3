/*
 * Runs the object tree: creation, lookup, activation, reparenting and teardown, plus the transform
 * arithmetic that follows parent links. An object is owned through a unique_ptr in its parent's
 * child list or the world's root list, so reparenting moves that pointer between lists.
 * PropagateActive, Attach and SetEnabled share two flags: awoken_ lets Awake run once, and
 * onEnableCalled_ pairs each OnEnable with one OnDisable. Destroy hands its target to the world's
 * queue, while DestroyImmediate tears the subtree down on the spot.
 */
#include "platform/object.h"

#include <algorithm>

#include "platform/world.h"

// ---- Object ----

void Object::Destroy(GameObject* object) {
    if (!object || object->destroyPending_) return;
    object->world_->QueueDestroy(object);
}

void Object::Destroy(Component* component) {
    if (!component || component->destroyPending_) return;
    component->owner_->world_->QueueDestroy(component);
}

void Object::DestroyImmediate(GameObject* object) {
    if (!object) return;
    // Stops routines and sends OnDisable through the active subtree before any OnDestroy runs. The
    // active_ flags themselves are not changed.
    if (object->activeInHierarchy()) object->PropagateActive(false);
    // OnDestroy for every awoken component of the subtree, children first.
    std::function<void(GameObject*)> notify = [&](GameObject* g) {
        for (auto& ch : g->children_) notify(ch.get());
        for (auto& c : g->components_)
            if (c->awoken_) c->OnDestroy();
    };
    notify(object);
    if (object->parent_) {
        auto& sib = object->parent_->children_;
        auto it = std::find_if(sib.begin(), sib.end(), [&](auto& p) { return p.get() == object; });
        if (it != sib.end()) {
            // Ownership leaves the list before the object is freed at the end of this block, so
            // destructors run against a sibling list that no longer holds it.
            auto keep = std::move(*it);
            sib.erase(it);
        }
    } else {
        object->world_->DetachRoot(object).reset();
    }
}

// ---- Transform ----

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? p->transform() : nullptr;
}

Affine2 Transform::LocalMatrix() const {
    Vector3 p = localPosition();
    // z has no place in the 2D matrix; position() adds it up separately.
    return Affine2::Make({p.x, p.y}, rotation_, {scale_.x, scale_.y});
}

// Each ancestor is multiplied on the left, nearest first, up to and including a space root. With a
// parent at x = 100 scaled by 2, a child at local x = 10 ends at 2 * 10 + 100 = 120.
Affine2 Transform::WorldMatrix() const {
    Affine2 m = LocalMatrix();
    if (IsSpaceRoot()) return m;
    for (Transform* p = parent(); p; p = p->parent()) {
        m = p->LocalMatrix() * m;
        if (p->IsSpaceRoot()) break;
    }
    return m;
}

Vector3 Transform::position() const {
    Affine2 m = WorldMatrix();
    float z = localPosition().z;
    // z is a plain sum over the ancestors, untouched by their scale or rotation. SetPosition
    // subtracts the same sum, so the two must change together.
    for (Transform* p = parent(); p; p = p->parent()) z += p->localPosition().z;
    return {m.tx, m.ty, z};
}

void Transform::SetPosition(Vector3 world) {
    Transform* p = parent();
    // Undoes the parent's matrix: with the parent at x = 100 scaled by 2, world x = 120 gives
    // local x = 10. Under a parent with zero scale, Inverse yields the identity and the world
    // point is stored as it is.
    Vector2 local = p ? p->InverseTransformPoint(world.xy()) : world.xy();
    float z = world.z;
    for (Transform* q = p; q; q = q->parent()) z -= q->localPosition().z;
    // The parent matrix maps local coordinates from the parent's origin; LocalMatrix adds our own
    // position, so the point found is our new local position.
    SetLocalPosition({local.x, local.y, z});
}

// The sum is not wrapped: 350 under a parent at 20 gives 370.
float Transform::rotation() const {
    float r = rotation_;
    if (IsSpaceRoot()) return r;
    for (Transform* p = parent(); p; p = p->parent()) {
        r += p->localRotation();
        if (p->IsSpaceRoot()) break;
    }
    return r;
}

// Multiplies the scales axis by axis and ignores rotation, so a child turned by 90 degrees under a
// parent scaled (2, 1) still reports its own x as doubled.
Vector2 Transform::lossyScale() const {
    Vector2 s{scale_.x, scale_.y};
    if (IsSpaceRoot()) return s;
    for (Transform* p = parent(); p; p = p->parent()) {
        s = {s.x * p->localScale().x, s.y * p->localScale().y};
        if (p->IsSpaceRoot()) break;
    }
    return s;
}

// ---- Component ----

Transform* Component::transform() const {
    return owner_->transform();
}
const std::string& Component::name() const {
    return owner_->name();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // On an inactive object, or before Awake, only the flag changes. PropagateActive reads it when
    // the object becomes active.
    if (!owner_->activeInHierarchy() || !awoken_) return;
    if (enabled && !onEnableCalled_) {
        // Set before the callback, so that an OnEnable which disables its own component still gets
        // the matching OnDisable.
        onEnableCalled_ = true;
        OnEnable();
    } else if (!enabled && onEnableCalled_) {
        onEnableCalled_ = false;
        OnDisable();
    }
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (!isActiveAndEnabled()) {
        // The engine we stand in for refuses this too; the routine is dropped.
        return {};
    }
    // The component is passed as the owner, the key by which StopAllCoroutines and PropagateActive
    // later stop its routines.
    return owner_->world_->routines().Start(std::move(routine), this);
}

void Component::StopCoroutine(const RoutineHandle& handle) {
    owner_->world_->routines().Stop(handle);
}
void Component::StopAllCoroutines() {
    owner_->world_->routines().StopOwner(this);
}

// ---- GameObject ----

GameObject::GameObject(std::string name, World* world)
    : name_(std::move(name)), world_(world), transform_(std::make_unique<Transform>(this)) {}

GameObject::~GameObject() {
    // Children first, then our components, so no component outlives its object's children.
    children_.clear();
    // Unregister has to come before clear(), while the raw pointers still refer to live
    // components.
    for (auto& c : components_) world_->Unregister(c.get());
    components_.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    // A child joins its parent's world; the current world matters only for a new root.
    World* world = parent ? parent->world_ : World::Current();
    if (!world) throw std::logic_error("no world to create objects in");
    auto go = std::unique_ptr<GameObject>(new GameObject(std::move(name), world));
    GameObject* raw = go.get();
    if (parent) {
        raw->parent_ = parent;
        parent->children_.push_back(std::move(go));
    } else {
        world->AddRoot(std::move(go));
    }
    return raw;
}

namespace {
// Matches one path segment per level and backtracks: with two children named "a", "a/b" is found
// under the second if the first has no "b". Objects waiting for destruction are skipped with their
// subtrees.
GameObject* FindPath(GameObject* from, std::string_view path, bool activeOnly) {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (auto& ch : from->children()) {
        if (ch->name() != head || ch->destroyPending()) continue;
        if (activeOnly && !ch->activeSelf()) continue;
        if (slash == std::string_view::npos) return ch.get();
        if (auto* r = FindPath(ch.get(), path.substr(slash + 1), activeOnly)) return r;
    }
    return nullptr;
}
// Depth-first with the parent before its children, so a match deep under the first sibling wins
// over a match on the second sibling itself.
GameObject* FindByName(GameObject* from, std::string_view name, bool activeOnly) {
    for (auto& ch : from->children()) {
        if (ch->destroyPending() || (activeOnly && !ch->activeSelf())) continue;
        if (ch->name() == name) return ch.get();
        if (auto* r = FindByName(ch.get(), name, activeOnly)) return r;
    }
    return nullptr;
}
}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
    World* w = World::Current();
    if (!w) return nullptr;
    bool isPath = nameOrPath.find('/') != std::string_view::npos;
    if (!nameOrPath.empty() && nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
    for (auto& root : w->roots()) {
        // activeSelf is enough here: the search descends from the roots and does not enter
        // inactive objects, so whatever it reaches is active in the hierarchy.
        if (!root->activeSelf() || root->destroyPending()) continue;
        if (isPath) {
            size_t slash = nameOrPath.find('/');
            if (root->name() == nameOrPath.substr(0, slash))
                if (auto* r = FindPath(root.get(), nameOrPath.substr(slash + 1), true)) return r;
        } else {
            if (root->name() == nameOrPath) return root.get();
            if (auto* r = FindByName(root.get(), nameOrPath, true)) return r;
        }
    }
    return nullptr;
}

GameObject* GameObject::FindChild(std::string_view path) const {
    return FindPath(const_cast<GameObject*>(this), path, false);
}

GameObject* GameObject::FindDeep(std::string_view name) const {
    return FindByName(const_cast<GameObject*>(this), name, false);
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (!g->active_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (active_ == active) return;
    bool parentActive = !parent_ || parent_->activeInHierarchy();
    active_ = active;
    // Under an inactive ancestor nothing changes its effective state, so no callbacks run now.
    // They come when that ancestor is activated and the walk gets down here.
    if (parentActive) PropagateActive(active);
}

// Activation handles an object's own components before its children, deactivation the children
// first. Children with active_ false are passed over, since their effective state is false either
// way. The loops use indices because callbacks may append components or children, which would
// invalidate iterators; the two flags keep an entry from being called twice.
void GameObject::PropagateActive(bool nowActive) {
    // Walks the subtree of objects whose hierarchy state really changed.
    if (nowActive) {
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (c->destroyPending_) continue;
            if (!c->awoken_) {
                c->awoken_ = true;
                c->Awake();
            }
            // Checked after Awake, which may have disabled the component, switched the object off
            // or already caused OnEnable to run.
            if (c->enabled_ && !c->onEnableCalled_ && activeInHierarchy()) {
                c->onEnableCalled_ = true;
                c->OnEnable();
            }
        }
        for (size_t i = 0; i < children_.size(); ++i)
            if (children_[i]->active_) children_[i]->PropagateActive(true);
    } else {
        for (size_t i = 0; i < children_.size(); ++i)
            if (children_[i]->active_) children_[i]->PropagateActive(false);
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            // Done for disabled components too, because SetEnabled does not stop routines.
            world_->routines().StopOwner(c);
            if (c->onEnableCalled_) {
                c->onEnableCalled_ = false;
                c->OnDisable();
            }
        }
    }
}

// Carries the local position, scale and rotation over to the new transform. They are read first
// because the assignment frees the old one, and pointers taken from transform() earlier dangle
// afterwards. Position goes through the virtual setter, so a derived transform can store it its
// own way.
void GameObject::SetTransform(std::unique_ptr<Transform> t) {
    if (!t) return;
    Vector3 p = transform_->localPosition();
    Vector3 s = transform_->localScale();
    float r = transform_->localRotation();
    transform_ = std::move(t);
    transform_->SetLocalPosition(p);
    transform_->SetLocalScale(s);
    transform_->SetLocalRotation(r);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // Runs before anything is detached, so the throw leaves the tree as it was. A cycle would make
    // the walks up parent_ endless.
    for (GameObject* g = newParent; g; g = g->parent_)
        if (g == this) throw std::logic_error("cannot parent an object under itself");
    // Both values depend on the old ancestors and must be read before the move.
    Vector3 worldPos = transform_->position();
    bool wasActive = activeInHierarchy();
    std::unique_ptr<GameObject> self;
    if (parent_) {
        auto& sib = parent_->children_;
        auto it = std::find_if(sib.begin(), sib.end(), [&](auto& p) { return p.get() == this; });
        self = std::move(*it);
        sib.erase(it);
    } else {
        self = world_->DetachRoot(this);
    }
    parent_ = newParent;
    if (newParent) {
        newParent->children_.push_back(std::move(self));
    } else {
        world_->AddRoot(std::move(self));
    }
    // Only the position is restored; rotation and scale keep their local values, so their world
    // values may change with the new parent. Without the flag the local position is kept as well.
    if (worldPositionStays) transform_->SetPosition(worldPos);
    bool nowActive = activeInHierarchy();
    // Moving between two active parents, or two inactive ones, triggers no callbacks.
    if (wasActive != nowActive) PropagateActive(nowActive);
}

int GameObject::GetSiblingIndex() const {
    const auto& sib = parent_ ? parent_->children_ : world_->roots();
    for (size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == this) return int(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& sib = parent_ ? parent_->children_ : world_->roots_;
    int cur = GetSiblingIndex();
    if (cur < 0) return;
    // The index is the final place, counted after removal: moving A to 2 in [A, B, C, D] first
    // leaves [B, C, D], then gives [B, C, A, D].
    index = std::clamp(index, 0, int(sib.size()) - 1);
    if (index == cur) return;
    auto self = std::move(sib[size_t(cur)]);
    sib.erase(sib.begin() + cur);
    sib.insert(sib.begin() + index, std::move(self));
}

void GameObject::SetAsLastSibling() {
    // Relies on the clamp in SetSiblingIndex to turn the huge index into the last one.
    SetSiblingIndex(1 << 30);
}
void GameObject::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

// The mark goes on the topmost ancestor, so calling this on a child keeps its whole tree.
void GameObject::DontDestroyOnLoad() {
    GameObject* root = this;
    while (root->parent_) root = root->parent_;
    root->persistent_ = true;
}

// Takes ownership and sets owner, list entry and registration before Awake, so Awake can already
// reach its object and sibling components. On an inactive object Awake waits for PropagateActive.
// createdFrame_ is -1 when attached outside a frame.
void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    raw->createdFrame_ = world_->inFrame() ? Time::frameCount() : -1;
    components_.push_back(std::move(c));
    world_->Register(raw);
    if (activeInHierarchy()) {
        raw->awoken_ = true;
        raw->Awake();
        // Awake may have disabled the component, queued its destruction or already triggered
        // OnEnable through SetEnabled, so the state is read again.
        if (raw->enabled_ && !raw->onEnableCalled_ && !raw->destroyPending_) {
            raw->onEnableCalled_ = true;
            raw->OnEnable();
        }
    }
}
