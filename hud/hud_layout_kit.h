#pragma once
// The pieces the HUD's layout builders share: its colours, texts, bands and buttons, in the
// 1080-wide reference of the portrait layout.
#include <string>

#include "platform/math.h"
#include "platform/ui/text.h"

class Button;
class GameObject;

namespace hudkit {
inline constexpr Color kBand{0.02f, 0.12f, 0.06f, 0.55f};
inline constexpr Color kGold = Color::FromRGB(0xF5C542);
inline constexpr Color kMoneyGreen = Color::FromRGB(0x7CE08A);
inline constexpr Color kLabel{1, 1, 1, 0.75f};
inline constexpr Color kKeyCap{1, 1, 1, 0.6f};
inline constexpr Color kBadgeRed = Color::FromRGB(0xE53935);
inline constexpr Color kTabLit = Color::FromRGB(0x2E7D32);
inline constexpr Color kTabIdle{0, 0, 0, 0.45f};

Text* AddText(GameObject* parent, const std::string& name, Vector2 centre, Vector2 size, float fontSize,
              bool bold, Color color, const std::string& value, TextAnchor align = TextAnchor::MiddleCenter);
// A band across the canvas, 1080 wide, held at its top or bottom edge.
GameObject* Band(GameObject* parent, const std::string& name, bool top, float y, float height, Color color);
// The centred 1080-wide strip inside a band, so that positions read in reference pixels.
GameObject* Strip(GameObject* bandObject, float height);
// A round-cornered action button: icon above a short label, the key underneath.
Button* ActionButton(GameObject* parent, const std::string& name, Vector2 centre, Vector2 size,
                     const std::string& icon, const std::string& label, const std::string& key);
// The red disc with a white number at a button's upper right.
Text* Badge(GameObject* button, Vector2 buttonSize);
// A hidden red dot at the upper right of `parent`.
GameObject* RedDot(GameObject* parent, Vector2 parentSize);
}  // namespace hudkit

class HudOrientation;
// Says for every object of the HUD under `root` that moves when the table turns where it goes in
// landscape (`tabStrip` holds the four tabs).
void TrackHudLandscape(HudOrientation* orientation, GameObject* root, GameObject* tabStrip);
