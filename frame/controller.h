#pragma once
// The message controller: routes a message to its registered command, or else to every view that
// registered for its name (in the order the views first registered).
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "frame/message.h"
#include "frame/singleton.h"

class IController {
public:
    using CommandFactory = std::function<std::unique_ptr<Mvc::ICommand>()>;
    virtual ~IController() = default;
    virtual void RegisterCommand(const std::string& name, CommandFactory type) = 0;
    virtual void RegisterViewCommand(IView* view, const std::vector<std::string>& names) = 0;
    virtual void ExecuteCommand(const IMessage& message) = 0;
    virtual void RemoveCommand(const std::string& name) = 0;
    virtual void RemoveViewCommand(IView* view, const std::vector<std::string>& names) = 0;
    virtual bool HasCommand(const std::string& name) = 0;
};

class Controller : public IController, public Singleton<Controller> {
public:
    static Controller& Instance() { return Singleton<Controller>::Instance(); }
    static bool Exists() { return HasInstance(); }

    // Builds the factory for a command class; T must derive from Mvc::ICommand and be
    // constructible without arguments.
    template <class T>
    static CommandFactory TypeOf() {
        return [] { return std::unique_ptr<Mvc::ICommand>(std::make_unique<T>()); };
    }

    void RegisterCommand(const std::string& name, CommandFactory type) override;
    void RegisterViewCommand(IView* view, const std::vector<std::string>& names) override;
    void ExecuteCommand(const IMessage& message) override;
    void RemoveCommand(const std::string& name) override;
    void RemoveViewCommand(IView* view, const std::vector<std::string>& names) override;
    bool HasCommand(const std::string& name) override;
    // Forgets a view entirely (its destruction).
    void ForgetView(IView* view);

private:
    std::map<std::string, CommandFactory> m_commandMap;
    // A map keyed by the pointer would deliver in address order instead.
    std::vector<std::pair<IView*, std::vector<std::string>>> m_viewCmdMap;  // registration order
    // Mutable so that the const NamesOf can lock it too.
    mutable std::recursive_mutex m_syncRoot;
};
