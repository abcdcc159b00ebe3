#pragma once
// Objects, components and transforms: the tree every scene is made of.
//
// A GameObject owns its children and its components. Sibling order is drawing order.
// Destroy() is deferred to the end of the frame; Ref<T> reads as empty once the target is gone.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/math.h"
#include "platform/routine.h"

class GameObject;
class Component;
class World;

// Liveness token shared between an object and the weak references to it.
struct LifeToken {
    bool alive = true;
};

class Object {
public:
    Object() : token_(std::make_shared<LifeToken>()) {}
    virtual ~Object() { token_->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<LifeToken>& Token() const { return token_; }

    // Deferred to the end of the frame.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    static void DestroyImmediate(GameObject* object);

private:
    std::shared_ptr<LifeToken> token_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p), token_(p ? p->Token() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : ptr_(o.get()), token_(o.get() ? o.get()->Token() : nullptr) {}

    T* get() const { return token_ && token_->alive ? ptr_ : nullptr; }
    T* operator->() const {
        T* p = get();
        if (!p) throw std::logic_error("reference to a destroyed object");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> token_;
};

// Position, rotation (degrees about z, may exceed 360) and scale relative to the parent.
// World units are reference pixels with y pointing up.
class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}
    virtual ~Transform() = default;

    GameObject* gameObject() const { return owner_; }
    Transform* parent() const;

    virtual Vector3 localPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    float localRotation() const { return rotation_; }
    void SetLocalRotation(float degrees) { rotation_ = degrees; }
    Vector3 localScale() const { return scale_; }
    void SetLocalScale(Vector3 s) { scale_ = s; }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    float rotation() const;  // summed over the parents
    Vector2 lossyScale() const;

    virtual Affine2 LocalMatrix() const;
    // A space root (the rect of a screen canvas) starts its own world space: the transforms of
    // its parents do not move it.
    virtual bool IsSpaceRoot() const { return false; }
    Affine2 WorldMatrix() const;
    Vector2 InverseTransformPoint(Vector2 world) const { return WorldMatrix().Inverse().Apply(world); }
    Vector2 TransformPoint(Vector2 local) const { return WorldMatrix().Apply(local); }

private:
    GameObject* owner_;
    Vector3 localPosition_{};
    float rotation_ = 0;
    Vector3 scale_{1, 1, 1};
};

class Component : public Object {
public:
    virtual ~Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The empty ones mark their component, which later frames then pass by in that phase (most
    // components have none of them, and a window at rest runs several fixed steps a frame). An
    // override does not call them.
    virtual void Update() { noUpdate_ = true; }
    virtual void FixedUpdate() { noFixedUpdate_ = true; }
    virtual void LateUpdate() { noLateUpdate_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationQuit() {}

    GameObject* gameObject() const { return owner_; }
    Transform* transform() const;
    const std::string& name() const;
    bool enabled() const { return enabled_; }
    bool destroyPending() const { return destroyPending_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    template <class T>
    T* GetComponent() const;

private:
    friend class GameObject;
    friend class World;
    friend class Object;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyPending_ = false;
    // Its Update, FixedUpdate or LateUpdate is the empty one.
    bool noUpdate_ = false, noFixedUpdate_ = false, noLateUpdate_ = false;
    int createdFrame_ = 0;
};

class GameObject : public Object {
public:
    // Creates an object under `parent`, or as a root of the current scene.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // Finds an active object by name or by path ("Canvas Cards/Stacks") from the roots.
    static GameObject* Find(std::string_view nameOrPath);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    Transform* transform() const { return transform_.get(); }
    // Replaces the transform (the UI toolkit gives its objects a rect transform).
    void SetTransform(std::unique_ptr<Transform> t);

    GameObject* parent() const { return parent_; }
    void SetParent(GameObject* newParent, bool worldPositionStays = false);
    int childCount() const { return int(children_.size()); }
    GameObject* GetChild(int index) const { return children_.at(size_t(index)).get(); }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // Child by name or relative path "a/b"; inactive children are found too.
    GameObject* FindChild(std::string_view path) const;
    GameObject* FindDeep(std::string_view name) const;  // depth-first search of the subtree

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectComponents<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    bool destroyPending() const { return destroyPending_; }
    // Survives scene loads (kept as a root of the persistent set).
    void DontDestroyOnLoad();

private:
    friend class World;
    friend class Object;
    friend class Component;
    GameObject(std::string name, World* world);
    void Attach(std::unique_ptr<Component> c);
    void PropagateActive(bool nowActive);
    template <class T>
    void CollectComponents(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) out.push_back(t);
        for (auto& ch : children_) ch->CollectComponents<T>(out, includeInactive);
    }

    std::string name_;
    World* world_;
    bool active_ = true;
    bool destroyPending_ = false;
    bool persistent_ = false;
    GameObject* parent_ = nullptr;
    std::unique_ptr<Transform> transform_;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
