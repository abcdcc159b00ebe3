#pragma once
// Registers the painters of every picture of the game (card faces and backs, table
// backgrounds, currency and resource icons, buttons and panels) with the sprite registry.
// The names are listed in art_names.h. Safe to call more than once.
void RegisterGameArt();

// The game's icon (window and desktop entry), painted at 256 units.
inline constexpr const char* kAppIconSprite = "Sprites/app_icon";

// Registered by RegisterGameArt; each file paints one family.
void RegisterCardBackArt();
void RegisterBackgroundArt();
void RegisterIconArt();
void RegisterWidgetArt();
