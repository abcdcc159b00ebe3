#pragma once
// Registers the skin shop's layout under "GUI/", so the screen manager opens it by name.
void RegisterSkinScreens();
