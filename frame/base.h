#pragma once
// The component base of the views on the message bus.
#include <string>
#include <vector>

#include "frame/message.h"
#include "platform/object.h"

class AppFacade;

class Base : public Component, public IView {
public:
    // Both do nothing for an empty list.
    void RegisterMessage(IView* view, const std::vector<std::string>& names);
    void RemoveMessage(IView* view, const std::vector<std::string>& names);
    AppFacade& Facade() const;
};

// A plain view component.
class View : public Base {};
