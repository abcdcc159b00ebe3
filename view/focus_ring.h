#pragma once
// The frame the keyboard's focus is drawn with: four bars around a rectangle, a dark edge outside
// a bright one, so it reads on the felt, on a card's white face and on the HUD's dark bands alike.
// Bars rather than a stretched picture keep the same width around a single card and a long run.
#include <string>

#include "platform/math.h"
#include "platform/ui/rect_transform.h"

class GameObject;

namespace FocusRing {
constexpr float kMargin = 8;  // from the framed rectangle out to the bright bar
constexpr float kBright = 8;  // the bright bar's width
constexpr float kShadow = 4;  // the dark edge on each side of it
Color Focus();                // the ring of the focus: a light blue
Color Picked();               // the ring of a picked run: gold

// A ring object under `parent`, hidden, taking no pointer input.
GameObject* Create(GameObject* parent, const std::string& name, Color color);
// Frames the world rectangle and shows the ring above its siblings.
void Lay(GameObject* ring, const Rect& around);
// The smallest rectangle holding both.
Rect Union(const Rect& a, const Rect& b);
}  // namespace FocusRing
