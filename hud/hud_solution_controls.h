#pragma once
// The solution's playback controls (exit, pause, play, twice and three times as fast), which take
// the action row's place on the bottom panel while the stored solution plays.
class GameObject;
class HUDController;
class HudKeys;
class HideBottomPanelAnim;

class HudSolutionControls {
public:
    // `hud` holds the stage manager's link.
    explicit HudSolutionControls(HUDController& hud) : hud_(hud) {}

    void OnExitSolutionPressed();
    void OnPauseSolutionPressed();
    void OnPlaySolutionPressed();
    void OnX2SolutionPressed();
    void OnX3SolutionPressed();

    // Both bottom panels show the controls instead of the main buttons while `shown`.
    void ShowControls(bool shown);
    // Opens or closes both bottom panels in turn.
    void ToggleBottomPanel();

    // ---- References set by the layout
    HideBottomPanelAnim* bottomPanel = nullptr;
    HideBottomPanelAnim* bottomPanelLandscape = nullptr;
    bool isBottomPanelShown = true;

private:
    HUDController& hud_;
};

// The controls into `container` (the bottom panel's, hidden until the solution plays).
void BuildHudSolutionControls(HudSolutionControls& controls, HudKeys& keys, GameObject* container);
