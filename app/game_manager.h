#pragma once
// The game manager: at its creation it starts the SDKs, the clock, the web client, the
// application (game mode and data managers) and the notifications, in that order.
#include "frame/manager_base.h"

class GameManager : public ManagerBase<GameManager> {
public:
    static GameManager* Instance();
    void Awake() override { Init(); }
    void Init();
};
