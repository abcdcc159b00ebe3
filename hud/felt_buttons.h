#pragma once
// Buttons that lie on the felt beside the deal label (the task and gift openers). Like the label
// they are moved under the cards when they start, so a long column covers them and keeps its taps
// rather than the other way round; they show only while the HUD's table part does.
#include "platform/object.h"

class FeltButtons : public Component {
public:
    Ref<GameObject> follow;  // the HUD's card-table part

    void Start() override;
    void LateUpdate() override;
};
