#pragma once
// The message facade: commands and views through the controller, and the registry of component
// managers on the manager host, the object the program names when it builds its first scene.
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

    // Adds a T to the manager host under `key`; nothing when the key is taken. Throws when no
    // host has been named (or it is gone).
    template <class T>
    T* AddManager(const std::string& key) {
        auto& managers = Managers();
        if (auto it = managers.find(key); it != managers.end()) return dynamic_cast<T*>(it->second.get());
        GameObject* host = ManagerHost();
        if (!host) throw std::logic_error("No manager host: the managers have no object to live on");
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

    // m_GameManager: the object the managers live on, named by the program ("GameManager" under
    // "_MainGameEntry") for the current world; none until then.
    static GameObject* ManagerHost();
    static void SetManagerHost(GameObject* host);
    // m_Managers.
    static std::map<std::string, Ref<Component>>& Managers();

protected:
    IController* m_controller = nullptr;
};
