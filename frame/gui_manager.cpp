#include "frame/gui_manager.h"
#include "frame/screen_backdrop.h"

#include <memory>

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

// Swaps the plain transform for a RectTransform straight after creation, before CreateCanvas
// parents the object or adds components.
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
        // Half of the 1080 x 1920 reference resolution that CreateCanvas sets: 1080 / 2 = 540 and
        // 1920 / 2 = 960.
        go->transform()->SetLocalPosition({540, 960, 0});
        go->DontDestroyOnLoad();
        GUIManager* manager = go->AddComponent<GUIManager>();
        // Stored before Build(), so a call to Instance() during the build gets this manager
        // instead of starting a second one.
        g.instance = Ref<GUIManager>(manager);
        manager->Build();
    }
    return *g.instance;
}

// Unlike Instance(), asks without creating the manager.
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
    // Screens keep the portrait layout they were built in, as a panel centred in any window; the
    // window round the panel dims with them.
    for (Canvas* c : {m_rootCanvas.get(), m_topCanvas.get()}) {
        c->panelOfReference = true;
        ScreenBackdrop::Create(c, gameObject());
    }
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
    const UITemplate* found = m_layouts.Load(name);
    if (!found) return;
    UITemplate tmpl = *found;  // the callback may clear the cache
    if (callback) callback(tmpl);
}

GameObject* GUIManager::CreateUIFromPrefab(const UITemplate& tmpl) {
    GameObject* obj =
        Resources::Instantiate(tmpl.path, m_rootCanvas.get() ? m_rootCanvas->gameObject() : nullptr);
    if (!obj) throw std::logic_error("Layout builder made nothing: " + tmpl.path);
    std::string name = obj->name();
    // Removes the 7 characters of "(Clone)", so "Shop(Clone)" becomes "Shop". FindUI compares
    // whole names and would otherwise miss the screen.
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
    const UITemplate* cached = m_layouts.Cached(name);
    return cached ? CreateUIFromPrefab(*cached) : nullptr;
}

void GUIManager::PopUI() {
    m_screens.Pop();
}

void GUIManager::PopUI(bool popOne_, bool isHide_) {
    m_screens.PopOrHide(popOne_, isHide_);
}

void GUIManager::PopAndDestroyUI() {
    m_screens.PopAndDestroy();
}

void GUIManager::ShowRootUI() {
    m_screens.PopToRoot();
}

void GUIManager::CloseAllUI() {
    m_screens.Clear();
    PopTopUI();
}

void GUIManager::PopTopUI() {
    m_top.Close();
}

bool GUIManager::TopLayerTaken() const {
    return m_top.Taken();
}

std::vector<std::string> GUIManager::WaitingTopUI() const {
    return m_top.Waiting();
}

void GUIManager::Update() {
    m_top.OpenWaiting();
}

void GUIManager::ClearM() {
    m_top.ClearWaiting();
    CloseAllUI();
    m_layouts.Clear();
}

GameObject* GUIManager::GetTopUIObj() const {
    return m_screens.Top();
}

GameObject* GUIManager::FindUI(const std::string& name) const {
    if (!m_rootCanvas) return nullptr;
    // Looks at direct children only. Screens already marked for destruction are passed over, so a
    // name that was closed and opened again gives the new screen.
    for (auto& ch : m_rootCanvas->gameObject()->children())
        if (ch->name() == name && !ch->destroyPending()) return ch.get();
    return nullptr;
}

// Only places the screen: m_TopUI is not set here, and PopTopUI closes just the screen held there.
void GUIManager::AddTopUI(GameObject* screen) {
    if (!screen) return;
    if (auto* canvas = screen->GetComponent<Canvas>()) {
        screen->SetParent(gameObject(), false);
        // One above the top canvas's order: 200 + 1 = 201 with the value from Build().
        canvas->sortingOrder = m_topCanvas->sortingOrder + 1;
    } else {
        screen->SetParent(m_topCanvas->gameObject(), false);
    }
}

GameObject* GUIManager::AddTopChild(const UITemplate& tmpl) {
    GameObject* obj = Resources::Instantiate(tmpl.path, m_topCanvas->gameObject());
    // Moves the object if instantiation left it under another parent. A null result is passed on
    // to the caller, where CreateUIFromPrefab would throw.
    if (obj && obj->parent() != m_topCanvas->gameObject()) obj->SetParent(m_topCanvas->gameObject(), false);
    return obj;
}

void GUIManager::CloseWaitingUI(bool) {
    // Leaves the shown window's reference set, as the game always has.
    m_top.Close(true);
}
