#pragma once
// A screen that one of the HUD's tabs opens: the HUD sets it up with its data once it is open.
// The screens above the HUD implement it; a screen without it is simply shown.
class IHudTabScreen {
public:
    virtual ~IHudTabScreen() = default;
    virtual void InitDataM() = 0;
};
