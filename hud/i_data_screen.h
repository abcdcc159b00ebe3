#pragma once
// A screen that fills itself from the player's data once it is open. The HUD opens screens by
// name and calls InitDataM on those that take it, as their own openers do.
class IDataScreen {
public:
    virtual ~IDataScreen() = default;
    virtual void InitDataM() = 0;
};
