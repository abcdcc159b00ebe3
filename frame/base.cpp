/*
 * Passes view registrations on to the shared Controller, and returns early on a null view or an
 * empty name list without touching the controller.
 */
#include "frame/base.h"

#include "frame/app_facade.h"
#include "frame/controller.h"

void Base::RegisterMessage(IView* view, const std::vector<std::string>& names) {
    if (!view || names.empty()) return;
    Controller::Instance().RegisterViewCommand(view, names);
}

void Base::RemoveMessage(IView* view, const std::vector<std::string>& names) {
    if (!view || names.empty()) return;
    Controller::Instance().RemoveViewCommand(view, names);
}

AppFacade& Base::Facade() const {
    return AppFacade::Instance();
}
