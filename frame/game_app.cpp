/*
 * Starts the application, drives its frame step and holds the main component. Initialize picks the
 * game mode, subscribes to the data-loaded signal, starts the managers and then fires that signal
 * through LoadGameDataLate, which drops the subscription afterwards. Update hands three time steps
 * to the component registry.
 */
#include "frame/game_app.h"

#include "frame/game_mode.h"
#include "frame/manager_of_manager.h"
#include "frame/screen_layout.h"
#include "frame/update_component_manager.h"
#include "platform/log.h"
#include "platform/time.h"

EventDispatcher& ApplicationEvents() {
    return GameApp::Instance().events;
}

Component* GameApp::MainComponent() {
    if (!mainComponent_) {
        GameObject* go = GameObject::Create("_MainComponent");
        go->DontDestroyOnLoad();
        mainComponent_ = Ref<Component>(go->AddComponent<Component>());
    }
    return mainComponent_.get();
}

bool GameApp::Initialize() {
    if (ScreenLayout::Instance().isVertical)
        GameMode::ChangeGameMode<StageVerticalMode>();
    else
        GameMode::ChangeGameMode<StageHorizontalMode>();
    RegisterEvent();
    ManagerOfManager::Instance().InitAllManagerM();
    LoadGameDataLate();
    return false;
}

void GameApp::Update() {
    float deltaTime = Time::deltaTime();
    float fixedDeltaTime = Time::fixedDeltaTime();
    float real = float(Time::realtimeSinceStartup());
    // m_realTime starts at 0, so the first step covers all the time since start-up: calls at 3.0 s
    // and 3.5 s give 3.0, then 0.5.
    float realDelta = real - m_realTime;
    // Stored before the update runs, so an exception there does not stretch the next realDelta.
    m_realTime = real;
    try {
        UpdateComponentManager::GetInstance().update(deltaTime, fixedDeltaTime, realDelta);
    } catch (const std::exception& e) {
        Log::Error(std::string("update() : ") + e.what());
    }
}

void GameApp::Terminate() {
    ManagerOfManager::Instance().DestroyAllManagerM();
}

void GameApp::RegisterEvent() {
    // A nonzero id means already subscribed, so repeated calls add no second listener.
    if (!doneSubscription_)
        doneSubscription_ = LoadGameDataDoneFunc.AddListener([this] { OnLoadGameDataDone(); });
}

void GameApp::RemoveEvent() {
    if (doneSubscription_) LoadGameDataDoneFunc.RemoveListener(doneSubscription_);
    doneSubscription_ = 0;
}

void GameApp::LoadGameDataLate() {
    if (!LoadGameDataProcessFunc.empty()) {
        LoadGameDataProcessFunc.Invoke(1.f, "正在初始化本地数据", "");
        Log::Info("正在初始化本地数据");
    }
    Log::Info("正在准备前端数据");
    if (!LoadGameDataDoneFunc.empty()) LoadGameDataDoneFunc.Invoke();
    RemoveEvent();
}
