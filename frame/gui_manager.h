#pragma once
// The screen manager: its own camera, the root and top canvases, and the screens it opens. The
// layout cache (LayoutCache), the stack of full screens and the top layer (ScreenStack, TopLayer)
// are its own small parts; it opens screens and places them there. Layouts are builders registered under
// "GUI/<name>"; every opening builds a new instance, and all loading is synchronous, so a screen is open
// (callback run) when ShowUI returns.
//
//   auto& gui = GUIManager::Instance();
//   gui.ShowUI<SlotScreen>("SlotScreen", true, true,
//                          [](SlotScreen* s) { s->InitDataM(); });
//   gui.ShowTopUI<TipPanel>([](TipPanel* t) { ... });  // layout "GUI/TipPanel"
//   gui.PopUI();
#include <functional>
#include <string>
#include <vector>

#include "frame/layout_cache.h"
#include "frame/manager_base.h"
#include "frame/screen_stack.h"
#include "frame/type_name.h"
#include "frame/ui_base.h"
#include "platform/log.h"
#include "platform/ui/animator.h"
#include "platform/ui/canvas.h"

// The UI camera's settings. The renderer draws canvases directly, so these are the values the
// screens and the HUD read (UICamera), not a second render pass.
class GUICamera : public Component {
public:
    bool orthographic = true;
    float orthographicSize = 953.87548828125f;
    std::string cullingLayer = "UI";
    std::string tag = "MainCamera";
    float depth = 50;
    bool clearDepthOnly = true;  // the table's camera draws below it
};

class GUIManager : public ManagerMono {
public:
    static GUIManager& Instance();
    static bool Exists();

    template <class T>
    using Callback = std::function<void(T*)>;

    template <class T>
    void ShowUI(const std::string& layoutName, bool isPop, bool isHide, Callback<T> callback) {
        Log::Info("LoadUI " + layoutName);
        LoadUI<T>(layoutName, true, isPop, isHide, std::move(callback));
    }
    template <class T>
    void ShowUIFromResource(const std::string& layoutName, bool isPop, bool isHide, Callback<T> callback) {
        LoadUI<T>(layoutName, true, isPop, isHide, std::move(callback));
    }
    // One screen on the top layer at a time. A window shown there (a dialog, a reward) is never
    // destroyed by another: the new one waits its turn and opens once the shown one is closed,
    // unless `stillApplies`, asked then, says it no longer does. A screen that gives way (the tip
    // toast) is replaced at once, and a toast asked for over a window is laid over it without
    // taking its place. True when the screen was opened now; the callback of a waiting one runs
    // when it opens, so it must own what it uses.
    template <class T>
    bool ShowTopUI(Callback<T> callback, std::function<bool()> stillApplies = {}) {
        if (TopLayerTaken()) {
            if (T::kGivesWayOnTopLayer) {
                LoadOverTopUI<T>(TypeName<T>(), std::move(callback));
                return true;
            }
            Log::Info("ShowTopUI waits: " + TypeName<T>());
            m_top.Wait(
                TypeName<T>(),
                [this, callback = std::move(callback)] { LoadTopUI<T>(TypeName<T>(), callback); },
                std::move(stillApplies));
            return false;
        }
        m_top.Close();
        LoadTopUI<T>(TypeName<T>(), std::move(callback));
        return true;
    }
    // A window is shown on the top layer (a screen that gives way does not count).
    bool TopLayerTaken() const;
    // Names of the top-layer screens waiting their turn, first first.
    std::vector<std::string> WaitingTopUI() const;
    // Opens the next waiting top-layer screen once the layer is free (every frame).
    void Update() override;
    template <class T>
    void ShowChildUI(const std::string& layoutName, GameObject* parent, Callback<T> callback) {
        if (T* existing = GetChildUI<T>()) {
            existing->gameObject()->SetActive(true);
            if (callback) callback(existing);
            return;
        }
        LoadChildUI<T>(layoutName, parent, std::move(callback));
    }

    // The template loader: cached, else "GUI/<name>"; nothing (no callback) when it is missing.
    void LoadingUI(const std::string& name, bool isResData,
                   const std::function<void(const UITemplate&)>& callback);

    void PopUI();
    void PopUI(bool popOne_, bool isHide_);
    void PopAndDestroyUI();
    void ShowRootUI();
    void CloseAllUI();
    void PopTopUI();
    void ClearM();
    template <class T>
    void PopChildUI(const std::string&, bool isDestroy) {
        if (T* child = GetChildUI<T>()) {
            if (isDestroy)
                Object::Destroy(child->gameObject());
            else
                child->gameObject()->SetActive(false);
        }
    }

    template <class T>
    T* GetTopUI() const {
        GameObject* top = GetTopUIObj();
        if (!top) return nullptr;
        if (T* t = top->GetComponent<T>()) return t;
        return top->GetComponentInChildren<T>(true);
    }
    GameObject* GetTopUIObj() const;
    template <class T>
    T* GetTheTopUI() const {
        GameObject* top = m_top.Shown();
        return top ? top->GetComponent<T>() : nullptr;
    }
    template <class T>
    T* GetChildUI() const {
        GameObject* top = GetTopUIObj();
        if (!top) return nullptr;
        for (auto& ch : top->children())
            if (T* t = ch->GetComponent<T>()) return t;
        return nullptr;
    }
    GameObject* FindUI(const std::string& name) const;

    void AddTopUI(GameObject* screen);
    GameObject* AddTopChild(const UITemplate& tmpl);
    Canvas* CreateCanvas(const std::string& name, const std::string& sortingLayerName, int sortOrder,
                         GUICamera* worldCamera, GameObject* parent, Canvas::RenderMode renderMode);
    GUICamera* UICamera() const { return camera_.get(); }
    void InitDataM() {}
    void DestroyM() {}

    // Messages and waiting covers belong to the dialog screen and the tip toast.
    void ShowWaitingUI(int) {}
    void ShowMessage(const std::string&, bool, std::function<void()>, std::function<void()>) {}
    void ConfirmDialog(const std::string&, std::function<void()>) {}
    void CloseWaitingUI(bool);

    // The open screens, bottom first (dead entries included).
    const std::vector<Ref<GameObject>>& stack() const { return m_screens.screens(); }
    GameObject* topScreen() const { return m_top.Shown(); }
    Canvas* rootCanvas() const { return m_rootCanvas.get(); }
    Canvas* topCanvas() const { return m_topCanvas.get(); }
    bool IsCached(const std::string& name) const { return m_layouts.IsCached(name); }

    // The pop-up animator on the manager's object; the dialog windows define its states.
    Animator* animator = nullptr;

private:
    void Build();
    GameObject* CreateUIFromPrefab(const UITemplate& tmpl);
    GameObject* TryLoadUIFromCache(const std::string& name);
    template <class T>
    T* ScreenOf(GameObject* obj, const std::string& name) {
        T* t = obj->GetComponent<T>();
        if (!t) {
            Object::Destroy(obj);
            throw std::logic_error("Layout has no screen of its type: " + name);
        }
        return t;
    }
    template <class T>
    void Place(GameObject* obj, T* screen, bool isPop, bool isHide) {
        if (screen->GetUIType() == UIType::TOP) {
            AddTopUI(obj);
        } else {
            PopUI(isPop, isHide);
            m_screens.Push(obj);
        }
    }
    template <class T>
    void LoadUI(const std::string& name, bool isResData, bool isPop, bool isHide, Callback<T> callback) {
        if (GameObject* obj = TryLoadUIFromCache(name)) {
            T* screen = ScreenOf<T>(obj, name);
            Place(obj, screen, isPop, isHide);
            if (callback) callback(screen);
            return;
        }
        m_lastLoadingUIName = name;
        LoadingUI(name, isResData, [&](const UITemplate& tmpl) {
            if (m_lastLoadingUIName != name) return;
            GameObject* obj = CreateUIFromPrefab(tmpl);
            T* screen = ScreenOf<T>(obj, name);
            Place(obj, screen, isPop, isHide);
            if (callback) callback(screen);
        });
    }
    template <class T>
    void LoadTopUI(const std::string& name, Callback<T> callback) {
        auto show = [&](GameObject* obj) {
            T* screen = ScreenOf<T>(obj, name);
            AddTopUI(obj);
            m_top.Show(obj);
            if (callback) callback(screen);
        };
        if (GameObject* obj = TryLoadUIFromCache(name)) {
            show(obj);
            return;
        }
        m_lastLoadingUIName = name;
        LoadingUI(name, true, [&](const UITemplate& tmpl) {
            if (m_lastLoadingUIName == name) show(CreateUIFromPrefab(tmpl));
        });
    }
    // A toast over a shown window: on the top layer, but the window keeps its place.
    template <class T>
    void LoadOverTopUI(const std::string& name, Callback<T> callback) {
        auto show = [&](GameObject* obj) {
            T* screen = ScreenOf<T>(obj, name);
            AddTopUI(obj);
            obj->SetAsLastSibling();
            if (callback) callback(screen);
        };
        if (GameObject* obj = TryLoadUIFromCache(name)) {
            show(obj);
            return;
        }
        LoadingUI(name, true, [&](const UITemplate& tmpl) { show(CreateUIFromPrefab(tmpl)); });
    }
    template <class T>
    void LoadChildUI(const std::string& name, GameObject* parent, Callback<T> callback) {
        auto place = [&](const UITemplate& tmpl) {
            GameObject* host = parent;
            if (!host) {
                GameObject* top = GetTopUIObj();
                if (top && !top->activeInHierarchy()) {
                    PopAndDestroyUI();
                    top = GetTopUIObj();
                }
                host = top ? top : gameObject();
            }
            GameObject* obj = CreateUIFromPrefab(tmpl);
            obj->SetParent(host, false);
            T* screen = ScreenOf<T>(obj, name);
            if (callback) callback(screen);
        };
        if (const UITemplate* cached = m_layouts.Cached(name)) {
            place(UITemplate(*cached));
            return;
        }
        LoadingUI(name, true, place);
    }

    LayoutCache m_layouts;
    ScreenStack m_screens;
    TopLayer m_top;
    Ref<Canvas> m_rootCanvas;
    Ref<Canvas> m_topCanvas;
    Ref<Canvas> m_buttomCanvas;  // never set
    Ref<GUICamera> camera_;
    std::string m_lastLoadingUIName;
};
