#pragma once
// Connects the lower folders' links to the screens above them that open by name: the table's
// end-of-game windows and new-game screen, the reward screen and the lucky wheel, and the guide.
// A link resets with its world, so every world that plays the game is wired again; the game does
// it at start-up, and the tests that build a whole table call it too. These answer only while no
// higher object has registered itself (the HUD's windows and the reward screens do).
void WireGameLinks();
