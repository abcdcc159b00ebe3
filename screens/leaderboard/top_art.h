#pragma once
// The leaderboard's head icons: "Sprites/head_1" to "Sprites/head_12" for the table's winners and
// "Sprites/head_self" for the player, painted on first use.
void RegisterTopArt();
