#pragma once
// Registers the settings screen's layout under "GUI/", so the screen manager opens it by name.
void RegisterSettingsScreens();
