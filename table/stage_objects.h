#pragma once
// The table scene's control objects: the stage manager, the game-flow dispatcher that makes the
// first deal, the statistics record and the game in progress. Built beside the card table's objects.
class GameObject;

struct StageObjects {
    class StageManager* stageManager = nullptr;
    class GameFlowDispatcher* dispatcher = nullptr;
    class StatsSettings* stats = nullptr;
    class ContinueModeGame* savedGame = nullptr;
};

// Adds the objects under `parent` (or as roots); an object already in the scene is kept.
StageObjects AddStageObjects(GameObject* parent = nullptr);
