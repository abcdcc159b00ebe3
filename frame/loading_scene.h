#pragma once
// The resume cover of the table scene: it goes once the saved game has been restored, and after
// five seconds it tells the resume loader to count as loaded, so a stuck restore never hides the table.
#include "platform/object.h"

class LoadingScene : public Component {
public:
    static constexpr float kGiveUpSeconds = 5.0f;
    void Update() override;
    float elapsed = 0;
};
