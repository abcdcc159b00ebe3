#pragma once
// The short window that celebrates a won deal: a burst of gold over the table, a title, and after
// four seconds it closes itself. Opening it drops the saved game in progress, so a restart during
// the celebration does not offer to resume the finished deal.
#include "frame/ui_base.h"
#include "platform/routine.h"

class GameObject;
class ParticleEmitter;

class WinWindowsScreen : public UIBase {
public:
    static constexpr const char* kLayout = "GUI/WinWindowsScreen";
    static constexpr double kShowSeconds = 4.0;

    void Update() override;

    // The layout builder of "GUI/WinWindowsScreen".
    static GameObject* BuildLayout(GameObject* parent);

    ParticleEmitter* winEffect = nullptr;
    bool isAnimating = false;
    float timer = 0;
    GameObject* banner = nullptr;

protected:
    void OnAddListener() override;

private:
    Routine CloseLater();
};
