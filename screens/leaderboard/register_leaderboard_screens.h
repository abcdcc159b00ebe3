#pragma once
// Registers the package screen and the leaderboard under "GUI/", the leaderboard's row under
// "Prefabs/", and the leaderboard's head icons.
void RegisterLeaderboardScreens();
