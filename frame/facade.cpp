#include "frame/facade.h"

#include "frame/singleton.h"

namespace {
struct FacadeStatics {
    Ref<GameObject> host;
    std::map<std::string, Ref<Component>> managers;
    bool tied = false;
};
FacadeStatics& F() {
    static FacadeStatics f;
    // Assigning a fresh FacadeStatics also clears tied, so the next use hooks teardown again.
    if (!f.tied) f.tied = FrameReset::OnWorldTeardown([] { F() = FacadeStatics{}; });
    return f;
}
}  // namespace

void Facade::InitFramework() {
    if (!m_controller) m_controller = &Controller::Instance();
}

void Facade::RegisterCommand(const std::string& name, IController::CommandFactory type) {
    m_controller->RegisterCommand(name, std::move(type));
}
void Facade::RemoveCommand(const std::string& name) {
    m_controller->RemoveCommand(name);
}
bool Facade::HasCommand(const std::string& name) {
    return m_controller->HasCommand(name);
}
void Facade::RegisterMultiCommand(const IController::CommandFactory& type,
                                  const std::vector<std::string>& names) {
    for (auto& n : names) m_controller->RegisterCommand(n, type);
}
void Facade::RemoveMultiCommand(const std::vector<std::string>& names) {
    for (auto& n : names) m_controller->RemoveCommand(n);
}
void Facade::SendMessageCommand(const std::string& message, std::any body) {
    // The message is a temporary that ends with this call, so a receiver must copy what it wants
    // to keep.
    m_controller->ExecuteCommand(Message(message, std::move(body)));
}

GameObject* Facade::ManagerHost() {
    return F().host.get();
}

void Facade::SetManagerHost(GameObject* host) {
    F().host = Ref<GameObject>(host);
}

std::map<std::string, Ref<Component>>& Facade::Managers() {
    return F().managers;
}
