#pragma once
// The base of the component managers registered with the facade (TimeManager, SDKManager,
// MyNetWorkManager, GameManager, StageManager). Their events go through the application's
// dispatcher under the name "<id><type name>", so the clock's per-second event is "1TimeManager".
#include <string>

#include "frame/event_dispatcher.h"
#include "frame/type_name.h"
#include "platform/object.h"

EventDispatcher& ApplicationEvents();  // GameApp's dispatcher (game_app.cpp)

template <class T>
class ManagerBase : public Component {
public:
    static std::string EventName(int id) { return std::to_string(id) + TypeName<T>(); }

    // Adding no handler does nothing.
    virtual void AddEvent(int id, const eventHandlerObj& handler, bool save) {
        if (!handler) return;
        ApplicationEvents().AddEvent(EventName(id), handler, save);
    }
    virtual void DoEvent(int id, const EventArgs& args) { ApplicationEvents().DoEvent(EventName(id), args); }
    virtual void RemoveEvent(int id, const eventHandlerObj& handler) {
        ApplicationEvents().RemoveEvent(EventName(id), handler);
    }
};

// A component base whose start and frame steps are empty (the UI manager's base).
class ManagerMono : public Component {};
