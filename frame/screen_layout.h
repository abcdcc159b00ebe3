#pragma once
// Which layout the table scene is built in, and whether it has been fitted to the screen yet.
// The game modes set the layout, the safe-area fitting raises the fitted flag, start-up waits on
// it and the table reads both. Like every singleton it starts afresh with each world.
#include "frame/singleton.h"

class ScreenLayout : public Singleton<ScreenLayout> {
public:
    bool isVertical = true;     // portrait table (the desktop window is portrait)
    bool mMatchingEnd = false;  // the table layout fits the screen's safe area
};
