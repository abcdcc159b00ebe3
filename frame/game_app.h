#pragma once
// The application object: the main component that carries the long-running routines, the
// data-loading hooks, the frame step that drives the update registry, and the event dispatcher.
#include <string>

#include "frame/event_dispatcher.h"
#include "frame/singleton.h"
#include "platform/object.h"
#include "platform/signal.h"

class GameApp : public Singleton<GameApp> {
public:
    // The component every long-running routine runs on; made on a new kept object when unset.
    Component* MainComponent();
    void SetMainComponent(Component* component) { mainComponent_ = Ref<Component>(component); }

    bool Initialize();
    // The frame step: ticks the update registry with this frame's times; an exception is logged
    // as "update() : {0}" and the next frame runs normally.
    void Update();
    void Terminate();
    void ApplicationPause() {}
    void ApplicationFocus() {}
    void ApplicationEnable() {}
    void RegisterEvent();
    void RemoveEvent();
    void LoadGameDataLate();

    Signal<float, std::string, std::string> LoadGameDataProcessFunc;
    Signal<> LoadGameDataDoneFunc;
    float m_realTime = 0;  // real time since start-up at the previous frame step
    EventDispatcher events;

private:
    void OnLoadGameDataDone() {}
    Ref<Component> mainComponent_;
    int doneSubscription_ = 0;
};
