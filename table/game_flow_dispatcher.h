#pragma once
// Where the game's flow enters the table: the first deal after start-up, new deals and restarts
// asked for by the stage manager, and the returns from the menu, the calendar and the settings.
// One in the table scene; it holds the scene's stage manager.
#include "platform/object.h"
#include "platform/routine.h"

class StageManager;

class GameFlowDispatcher : public Component {
public:
    // The registered one, else the object named "GameFlowDispatcher"; null when there is none.
    static GameFlowDispatcher* Instance();
    static inline GameFlowDispatcher* instance = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void NewGame();
    void RestartGame();
    void ContinueGame() {}
    void PauseGame();
    void FromManagerToNewGame();
    void FromManagerToRestartGame();
    void FromManagerToMenu();
    void FromMenuToGame();
    void FromCalendarToGame();
    void FromSettingsToGame();

    Ref<StageManager> stageManager;  // found on Start when the scene did not set it

private:
    StageManager* manager();
    void closeTopScreen();
    static Routine FirstDeal(GameFlowDispatcher* self);
};
