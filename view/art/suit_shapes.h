#pragma once
// The four suit symbols as vector shapes, so pips and corners are crisp at every size.
#include "platform/render/painter.h"

// Adds the symbol of `suit` (0 Diamonds, 1 Hearts, 2 Clubs, 3 Spades) to the current path,
// centred on (cx, cy) and `size` tall.
void AddSuitPath(Painter& p, int suit, float cx, float cy, float size);
// Fills the symbol; `upsideDown` turns it about its centre (the lower pips of a card).
void DrawSuit(Painter& p, int suit, float cx, float cy, float size, const Paint& paint,
              bool upsideDown = false);
bool IsRedSuit(int suit);
