#pragma once
// How the HUD's parts open the screens their buttons lead to, and the buttons' click.
#include <string>

// Opens screen `name` with the screen manager's flags and sets it up (its InitDataM) once open.
void HudOpenScreen(const std::string& name, bool isPop, bool isHide);
// The `Up` cue of a HUD button.
void HudClickSound();
