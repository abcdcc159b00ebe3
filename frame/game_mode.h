#pragma once
// Game modes: the portrait table (the only one that does anything) and the declared landscape
// one. A mode lives on its own kept object named after its type.
#include <string>

#include "frame/app_const.h"
#include "frame/type_name.h"
#include "platform/object.h"

class GameMode : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override { Init(); }

    virtual void Init() { InitUI(); }
    virtual void LoadMapStart() {}
    virtual void LoadMapDone(std::string sceneName);
    virtual void OnLeaveMap() {}
    virtual void OnAddListener() {}
    virtual void OnRemoveListener() {}
    virtual void InitUI() {}

    // Replaces the current mode (its OnLeaveMap runs before the new object exists).
    template <class T>
    static T* ChangeGameMode() {
        LeaveCurrentMode();
        GameObject* go = GameObject::Create(TypeName<T>());
        go->DontDestroyOnLoad();
        T* mode = go->AddComponent<T>();
        SetCurrentMode(mode);
        return mode;
    }

    static GameState gameState();
    static void SetGameState(GameState state);
    static GameState mLastGameState();
    static GameMode* mCurrentMode();

private:
    static void LeaveCurrentMode();
    static void SetCurrentMode(GameMode* mode);
    int startSub_ = 0;
    int endSub_ = 0;
};

class StageVerticalMode : public GameMode {
public:
    void Init() override;
};

// Declared for a landscape table that this game does not have: it sets nothing and loads nothing.
class StageHorizontalMode : public GameMode {};
