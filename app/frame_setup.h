#pragma once
// What the frame registers before the first scene: its screen layouts and the first scene itself.

namespace FrameSetup {
// The layouts of the frame's own screens ("GUI/LoadingUI").
void RegisterLayouts();
// The first scene ("Launch"): "_MainGameEntry" with its entry component and the manager host
// "GameManager" under it.
void RegisterLaunchScene();
constexpr const char* kLaunchScene = "Launch";
// What the frame adds to the table scene: the layout rectangle fitted to the screen's safe area
// ("Canvas Layout/SafeArea", whose fitting ends the start-up wait) and the back key.
void AddTableSceneFrame();
}  // namespace FrameSetup
