#pragma once
// What main() hands to the game: the loop options and the game's own flags.
#include <string>

#include "platform/runner.h"

struct GameLaunch {
    RunOptions run;
    std::string autoplay;       // "" or "solution"
    std::string buildSettings;  // path of a build settings file overriding the shipped one
};

int RunSolitaire(const GameLaunch& launch);
