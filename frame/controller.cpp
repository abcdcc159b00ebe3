#include "frame/controller.h"

#include <algorithm>

IView::~IView() {
    // Asked first because a view may be destroyed when there is no controller, and then there is
    // nothing to forget.
    if (Controller::Exists()) Controller::Instance().ForgetView(this);
}

void Controller::RegisterCommand(const std::string& name, CommandFactory type) {
    std::lock_guard lock(m_syncRoot);
    // A second registration under the same name replaces the first factory.
    m_commandMap[name] = std::move(type);
}

void Controller::RegisterViewCommand(IView* view, const std::vector<std::string>& names) {
    if (!view) return;
    std::lock_guard lock(m_syncRoot);
    auto it =
        std::find_if(m_viewCmdMap.begin(), m_viewCmdMap.end(), [&](auto& p) { return p.first == view; });
    if (it == m_viewCmdMap.end()) {
        m_viewCmdMap.emplace_back(view, std::vector<std::string>{});
        it = std::prev(m_viewCmdMap.end());
    }
    for (auto& n : names)
        if (std::find(it->second.begin(), it->second.end(), n) == it->second.end()) it->second.push_back(n);
}

void Controller::ExecuteCommand(const IMessage& message) {
    CommandFactory command;
    std::vector<IView*> views;
    {
        std::lock_guard lock(m_syncRoot);
        if (auto it = m_commandMap.find(message.Name()); it != m_commandMap.end()) {
            command = it->second;
        } else {
            for (auto& [view, names] : m_viewCmdMap)
                if (std::find(names.begin(), names.end(), message.Name()) != names.end())
                    views.push_back(view);
        }
    }
    // Called outside the lock, so a command or view may send messages of its own.
    if (command) {
        // A factory that returns null drops the message; the views are still not tried.
        if (auto c = command()) c->Execute(message);
        return;
    }
    for (IView* v : views) {
        // A view destroyed by an earlier receiver of this message gets nothing.
        bool still = false;
        {
            std::lock_guard lock(m_syncRoot);
            still =
                std::any_of(m_viewCmdMap.begin(), m_viewCmdMap.end(), [&](auto& p) { return p.first == v; });
        }
        if (still) v->OnMessage(message);
    }
}

void Controller::RemoveCommand(const std::string& name) {
    std::lock_guard lock(m_syncRoot);
    m_commandMap.erase(name);
}

// An entry left with no names stays in the table, so a view that registers again keeps its old
// place in the delivery order.
void Controller::RemoveViewCommand(IView* view, const std::vector<std::string>& names) {
    std::lock_guard lock(m_syncRoot);
    for (auto& [v, list] : m_viewCmdMap) {
        if (v != view) continue;
        for (auto& n : names) std::erase(list, n);
    }
}

bool Controller::HasCommand(const std::string& name) {
    std::lock_guard lock(m_syncRoot);
    return m_commandMap.count(name) > 0;
}

void Controller::ForgetView(IView* view) {
    std::lock_guard lock(m_syncRoot);
    std::erase_if(m_viewCmdMap, [&](auto& p) { return p.first == view; });
}
