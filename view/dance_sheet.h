#pragma once
// "DanceSheet": every win-dance figure on one screen, each on a small table of its own, stopped at
// the middle of its travel, for checking the figures by eye (docs/dance_figures.png); and
// "DanceFigure0" to "DanceFigure30": one figure danced on the bare table from its start.
class GameObject;

struct DanceSheet {
    static constexpr int kColumns = 6;
    // A tile is the 1080 x 1920 table at this scale, under a band for its label.
    static constexpr float kTileScale = 0.148f;
    // Seconds into the dance at which each figure is shown: the middle of its travel.
    static float PoseTime();

    // Builds the sheet in the current world and poses every figure; returns its canvas.
    static GameObject* Build();
    // The bare table dancing figure `index` from its start; returns its canvas.
    static GameObject* BuildFigure(int index);
    static void RegisterScenes();
};
