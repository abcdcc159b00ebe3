#pragma once
// The back key of the table scene: Esc quits the game on the desktop (a phone would only move the
// app to the background). A screen that binds Esc itself takes the key while it is open.
#include "platform/object.h"

class QuitGame : public Component {
public:
    void Awake() override;
    void OnDestroy() override;

private:
    int binding_ = 0;
};
