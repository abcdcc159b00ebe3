#include "frame/gui_manager.h"

#include <memory>

#include "frame/common.h"
#include "frame/singleton.h"
#include "platform/resources.h"
#include "platform/ui/rect_transform.h"

namespace {
struct GuiStatics {
    Ref<GUIManager> instance;
    bool tied = false;
};
GuiStatics& G() {
    static GuiStatics g;
    if (!g.tied) g.tied = FrameReset::OnWorldTeardown([] { G() = GuiStatics{}; });
    return g;
}

GameObject* MakeRectObject(const std::string& name, GameObject* parent) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetTransform(std::make_unique<RectTransform>(go));
    return go;
}
}  // namespace

GUIManager& GUIManager::Instance() {
    auto& g = G();
    if (!g.instance) {
        GameObject* go = GameObject::Create("_GUIManager");
        go->transform()->SetLocalPosition({540, 960, 0});
        go->DontDestroyOnLoad();
        GUIManager* manager = go->AddComponent<GUIManager>();
        g.instance = Ref<GUIManager>(manager);
        manager->Build();
    }
    return *g.instance;
}

bool GUIManager::Exists() {
    return bool(G().instance);
}

void GUIManager::Build() {
    camera_ = Ref<GUICamera>(gameObject()->AddComponent<GUICamera>());
    animator = gameObject()->AddComponent<Animator>();
    // The input event system is a world service here: it exists for every world without an object.
    if (Canvas::SortingLayerIndex("Top") == Canvas::SortingLayerIndex("Default"))
        Canvas::AddSortingLayer("Top");
    m_rootCanvas = Ref<Canvas>(CreateCanvas("RootCanvas", "Default", 100, camera_.get(), gameObject(),
                                            Canvas::RenderMode::ScreenSpaceCamera));
    m_rootCanvas->planeDistance = 300;
    m_topCanvas = Ref<Canvas>(CreateCanvas("TopCanvas", "Top", 200, camera_.get(), gameObject(),
                                           Canvas::RenderMode::ScreenSpaceCamera));
    m_topCanvas->planeDistance = 200;
}

Canvas* GUIManager::CreateCanvas(const std::string& name, const std::string& sortingLayerName, int sortOrder,
                                 GUICamera*, GameObject* parent, Canvas::RenderMode renderMode) {
    GameObject* go = MakeRectObject(name, nullptr);
    if (parent) go->SetParent(parent, false);
    auto* canvas = go->AddComponent<Canvas>();
    canvas->pixelPerfect = true;
    canvas->sortingLayerName = sortingLayerName;
    canvas->sortingOrder = sortOrder;
    canvas->renderMode = renderMode;
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    scaler->screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
    scaler->matchWidthOrHeight = 1;
    go->AddComponent<GraphicRaycaster>();
    return canvas;
}

void GUIManager::LoadingUI(const std::string& name, bool,
                           const std::function<void(const UITemplate&)>& callback) {
    auto it = m_uiPrefabCache.find(name);
    if (it == m_uiPrefabCache.end()) {
        std::string path = std::string(Common::resPath_GUI) + name;
        if (!Resources::Has(path)) {
            // Said once per name, so a run lists the screens that are still to be built.
            if (m_missingLayouts.insert(name).second) Log::Warn("screen \"" + name + "\" has no layout");
            return;
        }
        it = m_uiPrefabCache.emplace(name, UITemplate{name, path}).first;
    }
    UITemplate tmpl = it->second;  // the callback may clear the cache
    if (callback) callback(tmpl);
}

GameObject* GUIManager::CreateUIFromPrefab(const UITemplate& tmpl) {
    GameObject* obj =
        Resources::Instantiate(tmpl.path, m_rootCanvas.get() ? m_rootCanvas->gameObject() : nullptr);
    if (!obj) throw std::logic_error("Layout builder made nothing: " + tmpl.path);
    std::string name = obj->name();
    if (auto pos = name.find("(Clone)"); pos != std::string::npos) name.erase(pos, 7);
    obj->SetName(name);
    if (auto* canvas = obj->GetComponent<Canvas>()) {
        // A layout with its own canvas is drawn by the UI camera in camera space.
        obj->SetParent(gameObject(), false);
        canvas->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
    } else {
        if (obj->parent() != m_rootCanvas->gameObject()) obj->SetParent(m_rootCanvas->gameObject(), false);
        obj->transform()->SetLocalScale({1, 1, 1});
    }
    return obj;
}

GameObject* GUIManager::TryLoadUIFromCache(const std::string& name) {
    auto it = m_uiPrefabCache.find(name);
    if (it == m_uiPrefabCache.end()) return nullptr;
    return CreateUIFromPrefab(it->second);
}

void GUIManager::PopUI() {
    if (!m_uiStack.empty()) {
        Ref<GameObject> top = m_uiStack.back();
        m_uiStack.pop_back();
        if (top) Object::Destroy(top.get());
    }
    // With one screen left it stays as it was; deeper stacks show their new top again.
    if (m_uiStack.size() >= 2 && m_uiStack.back()) m_uiStack.back()->SetActive(true);
}

void GUIManager::PopUI(bool popOne_, bool isHide_) {
    if (popOne_) {
        while (!m_uiStack.empty()) PopAndDestroyUI();
    } else if (isHide_ && !m_uiStack.empty() && m_uiStack.back()) {
        m_uiStack.back()->SetActive(false);
    }
}

void GUIManager::PopAndDestroyUI() {
    if (m_uiStack.empty()) return;
    Ref<GameObject> top = m_uiStack.back();
    m_uiStack.pop_back();
    if (top) Object::Destroy(top.get());
}

void GUIManager::ShowRootUI() {
    while (m_uiStack.size() > 1) PopAndDestroyUI();
    if (!m_uiStack.empty() && m_uiStack.back()) m_uiStack.back()->SetActive(true);
}

void GUIManager::CloseAllUI() {
    while (!m_uiStack.empty()) PopAndDestroyUI();
    PopTopUI();
}

void GUIManager::PopTopUI() {
    if (m_TopUI) Object::Destroy(m_TopUI.get());
    m_TopUI = nullptr;
}

bool GUIManager::TopLayerTaken() const {
    GameObject* top = m_TopUI.get();
    if (!top || top->destroyPending() || !top->activeInHierarchy()) return false;
    const UIBase* screen = top->GetComponent<UIBase>();
    return !screen || !screen->GivesWayOnTopLayer();
}

std::vector<std::string> GUIManager::WaitingTopUI() const {
    std::vector<std::string> names;
    for (const WaitingTop& w : m_topQueue) names.push_back(w.name);
    return names;
}

void GUIManager::Update() {
    while (!m_topQueue.empty() && !TopLayerTaken()) {
        WaitingTop next = std::move(m_topQueue.front());
        m_topQueue.erase(m_topQueue.begin());
        if (next.stillApplies && !next.stillApplies()) {
            Log::Info("ShowTopUI dropped: " + next.name + " no longer applies");
            continue;
        }
        if (m_TopUI) Object::Destroy(m_TopUI.get());
        m_TopUI = nullptr;
        next.open();
    }
}

void GUIManager::ClearM() {
    m_topQueue.clear();
    CloseAllUI();
    m_uiPrefabCache.clear();
}

GameObject* GUIManager::GetTopUIObj() const {
    return m_uiStack.empty() ? nullptr : m_uiStack.back().get();
}

GameObject* GUIManager::FindUI(const std::string& name) const {
    if (!m_rootCanvas) return nullptr;
    for (auto& ch : m_rootCanvas->gameObject()->children())
        if (ch->name() == name && !ch->destroyPending()) return ch.get();
    return nullptr;
}

void GUIManager::AddTopUI(GameObject* screen) {
    if (!screen) return;
    if (auto* canvas = screen->GetComponent<Canvas>()) {
        screen->SetParent(gameObject(), false);
        canvas->sortingOrder = m_topCanvas->sortingOrder + 1;
    } else {
        screen->SetParent(m_topCanvas->gameObject(), false);
    }
}

GameObject* GUIManager::AddTopChild(const UITemplate& tmpl) {
    GameObject* obj = Resources::Instantiate(tmpl.path, m_topCanvas->gameObject());
    if (obj && obj->parent() != m_topCanvas->gameObject()) obj->SetParent(m_topCanvas->gameObject(), false);
    return obj;
}

void GUIManager::CloseWaitingUI(bool) {
    // Leaves m_TopUI set, as the game always has.
    if (m_TopUI) Object::Destroy(m_TopUI.get());
}
