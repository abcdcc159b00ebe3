#pragma once
// The loading cover shown on the top layer while the table scene loads. It ticks on the update
// registry (every twentieth of a second) to animate its dots.
#include <string>

#include "frame/ui_base.h"
#include "frame/update_component_manager.h"

class Text;

class LoadingUI : public UIBase, public IUpdateComponent {
public:
    void Awake() override;
    void OnDestroy() override;
    void InitUI() override;
    void OnMessage(const IMessage& message) override;
    void UpdateM(float deltaTime, float fixedDeltaTime, float realDeltaTime) override;

    // Builds the layout "GUI/LoadingUI" (a full-screen cover with a title and a progress line).
    static void RegisterLayout();

    float progress = 0;
    std::string hint;

private:
    Ref<Text> status_;
    float elapsed_ = 0;
};
