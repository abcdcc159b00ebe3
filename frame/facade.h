#pragma once
// The message facade: commands and views through the controller, and the registry of component
// managers hosted on "_MainGameEntry/GameManager".
#include <any>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/controller.h"
#include "platform/object.h"

class Facade {
public:
    virtual ~Facade() = default;

    // Takes the controller; derived facades register their start-up commands here.
    virtual void InitFramework();

    void RegisterCommand(const std::string& name, IController::CommandFactory type);
    void RemoveCommand(const std::string& name);
    bool HasCommand(const std::string& name);
    void RegisterMultiCommand(const IController::CommandFactory& type, const std::vector<std::string>& names);
    void RemoveMultiCommand(const std::vector<std::string>& names);
    void SendMessageCommand(const std::string& message, std::any body = {});

    // Adds a T to the manager host under `key`; nothing when the key is taken. Throws when the
    // first scene has no host object.
    template <class T>
    T* AddManager(const std::string& key) {
        auto& managers = Managers();
        if (auto it = managers.find(key); it != managers.end()) return dynamic_cast<T*>(it->second.get());
        GameObject* host = ManagerHost();
        if (!host) throw std::logic_error("Can't find _MainGameEntry/GameManager");
        // Recorded before its creation step ends, so managers created later can reach it from theirs.
        T* manager = host->AddComponent<T>();
        managers[key] = Ref<Component>(manager);
        return manager;
    }
    // None for an unregistered key; a manager of another type is a programming error.
    template <class T>
    T* GetManager(const std::string& key) {
        auto& managers = Managers();
        auto it = managers.find(key);
        if (it == managers.end() || !it->second) return nullptr;
        auto* typed = dynamic_cast<T*>(it->second.get());
        if (!typed) throw std::logic_error("Specified cast is not valid: " + key);
        return typed;
    }

    // m_GameManager: looked up on first use and kept.
    static GameObject* ManagerHost();
    // m_Managers.
    static std::map<std::string, Ref<Component>>& Managers();

protected:
    IController* m_controller = nullptr;
};
