#pragma once
// What main() hands to the game: the loop options and the game's own flags.
#include <string>

#include "platform/runner.h"

struct GameLaunch {
    RunOptions run;
    std::string autoplay;       // "" or "solution"
    std::string buildSettings;  // path of a build settings file overriding the shipped one
    std::string exportIcons;    // when set: write the icon PNGs into this folder and stop
    int deal = 0;               // a deal number to start with; 0 for a random deal or the saved game
};

// The sizes the desktop icon is exported at.
inline constexpr int kIconSizes[] = {48, 128, 256};
// Paints the game's icon at every size of kIconSizes into folder/solitaire-<size>.png; the exit
// status (0 when all were written).
int ExportIcons(const std::string& folder);

int RunSolitaire(const GameLaunch& launch);

// The first scene, the table scene "StageVerticalMode" (the table's objects with the frame's
// layout rectangle and back key) and the frame's screen layouts.
void RegisterGameScenes();
// Connects the game's upper parts to the interfaces of the frame and services below them: the
// start-up command, the data managers, the loading's settings and entry into play, and the
// services' and the sound's readings of the table. Inside a world.
void ConnectGameParts();
// Inside a world: reads the build settings and builds the first scene (the scenes must be
// registered first, see RegisterGameScenes).
void StartSolitaire(const std::string& buildSettingsPath = {});
