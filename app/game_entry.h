#pragma once
// The entry component of the first scene ("_MainGameEntry"): starts the game and drives the
// application's frame step.
#include "frame/game_app.h"
#include "platform/object.h"

class GameEntry : public Component {
public:
    GameEntry() : m_game(&GameApp::Instance()) {}

    void Start() override { InitDataM(); }
    void Update() override { m_game->Update(); }
    void OnEnable() override { m_game->ApplicationEnable(); }
    void OnApplicationQuit() override { m_game->Terminate(); }
    void OnApplicationFocus(bool) override { m_game->ApplicationFocus(); }
    void OnApplicationPause(bool) override { m_game->ApplicationPause(); }
    void OnDestroy() override;

    void InitDataM();

    GameApp* m_game;
};
