#pragma once
// Building blocks the reward screens share on top of the task screens' kit: the video button
// (blue, with a small play icon), a row of buttons spread evenly, and the windows' scale-in.
#include <string>
#include <vector>

#include "platform/math.h"

class Button;
class GameObject;

namespace rewardkit {

inline constexpr unsigned kGoldInk = 0xC98A00;  // gold numbers on the light panel (readable, unlike kGold)
inline constexpr unsigned kNight = 0x1B2340;    // the dark backdrop of the wheel, slot and scratch panels

// A blue button with a play icon left of its label.
Button* VideoButton(const std::string& name, GameObject* parent, Vector2 centre, Vector2 size,
                    const std::string& label);
// Places the buttons side by side, centred across `width`, on the line `y`.
void RowOfButtons(const std::vector<Button*>& buttons, float width, float y);
// The windows' opening: 0.85 to 1 with a slight overshoot in 0.25 s.
void ScaleIn(GameObject* panel);

}  // namespace rewardkit
