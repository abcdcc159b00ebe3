/*
 * Keeps the enabled cameras in the order they were enabled, so main() can search from the newest
 * back.
 */
#include "platform/ui/camera.h"

#include <algorithm>
#include <vector>

namespace {
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

void Camera::OnEnable() {
    Enabled().push_back(this);
}

// The list holds plain pointers, so a camera must leave it before it is destroyed.
void Camera::OnDisable() {
    std::erase(Enabled(), this);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Vector2 w = Screen::ScreenToWorld(screen.xy());
    return {w.x, w.y, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector2 s = Screen::WorldToScreen(world.xy());
    return {s.x, s.y, world.z};
}

Camera* Camera::main() {
    auto& all = Enabled();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if ((*it)->isMainCamera) return *it;
    // Without a flagged camera the newest enabled one serves; null when none is enabled.
    return all.empty() ? nullptr : all.back();
}
