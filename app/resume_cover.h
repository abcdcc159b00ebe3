#pragma once
// The cover of the table scene while a saved game is laid out again: the table dims behind a
// short note, and nothing can be touched until the game is live (LoadingScene removes it).

// Adds the cover to the table scene being built.
void AddResumeCover();
