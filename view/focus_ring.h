#pragma once
// The frame the keyboard's focus is drawn with: four bars around a rectangle, a dark edge outside
// a bright one, so it reads on the felt, on a card's white face and on the HUD's dark bands alike.
// Bars rather than a stretched picture keep the same width around a single card and a long run.
#include <string>

#include "platform/math.h"
#include "platform/ui/rect_transform.h"

class GameObject;

namespace FocusRing {
// Slim enough that the rings of two neighbouring columns (10 units apart) overlap only a little.
constexpr float kMargin = 2;  // from the framed rectangle out to the bright bar
constexpr float kBright = 7;  // the bright bar's width
constexpr float kShadow = 2;  // the dark edge on each side of it
Color Focus();                // the ring of the focus: a light blue
Color Picked();               // the ring of a picked run: gold

// A ring object under `parent`, hidden, taking no pointer input.
GameObject* Create(GameObject* parent, const std::string& name, Color color);
// Frames the world rectangle and shows the ring above its siblings.
void Lay(GameObject* ring, const Rect& around);
// The same, with the frame drawn inside `within` (the screen) where it would cross its edge.
void Lay(GameObject* ring, const Rect& around, const Rect& within);
// The smallest rectangle holding both.
Rect Union(const Rect& a, const Rect& b);
}  // namespace FocusRing
