#pragma once
// Registers the layouts of the task screen, the gift screen and the next-login gift screen under
// "GUI/", so the screen manager opens them by name.
void RegisterTaskScreens();
