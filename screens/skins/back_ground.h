#pragma once
// The table's background picture: the player's chosen background, in its portrait or landscape
// form, redrawn when the window turns (and every frame when asked to). Background 0 carries a
// title of its own.
#include "platform/object.h"

class BackGround : public Component {
public:
    void Start() override;
    void Update() override;
    // Shows background `index` of the catalogue for the current orientation.
    void SetBackGround(int index);

    bool useUpdate = false;
    GameObject* titleInBackGround = nullptr;  // optional
    bool isVertical = true;                   // the orientation last drawn
};
