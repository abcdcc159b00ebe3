#pragma once
// The building blocks of the task and gift screens' layouts, in the look of the game's windows:
// a dimmed table, a light rounded panel under a blue title bar, a round close button, green claim
// buttons, progress bars and red dots. Positions are reference pixels, y up from the parent's
// lower-left corner.
#include <functional>
#include <string>

#include "platform/math.h"

class Button;
class GameObject;
class Image;
class ScrollRect;
class Slider;
class Text;

namespace screenkit {

inline constexpr unsigned kInk = 0x2B2F3A;        // body text on the light panel
inline constexpr unsigned kMuted = 0x6B7080;      // secondary text
inline constexpr unsigned kTitleBlue = 0x1E63B8;  // title bars, selected tabs
inline constexpr unsigned kTabIdle = 0x8A9BB5;    // the calm grey-blue of an idle tab
inline constexpr unsigned kGold = 0xF5C542;
inline constexpr unsigned kMoneyGreen = 0x2E9E4F;

// A full-screen root with the table dimmed behind it; it takes every touch.
GameObject* ScreenRoot(const std::string& name, GameObject* parent);
// The rounded light panel of `size` centred at `centre`, with a title bar of `titleHeight` along its
// top holding the title text (returned through `title`) and a close button at its upper right.
GameObject* Window(GameObject* root, Vector2 centre, Vector2 size, float titleHeight, Text** title,
                   Button** close);
// "CloseBtn": the 110 px close button every screen and window wears, centred at `centre`.
Button* CloseButton(GameObject* parent, Vector2 centre);
GameObject* Box(const std::string& name, GameObject* parent, Vector2 centre, Vector2 size);
Image* Fill(GameObject* go, Color color, const std::string& sprite = "");
Text* Label(const std::string& name, GameObject* parent, Vector2 centre, Vector2 size,
            const std::string& text, float fontSize, bool bold, Color color);
// Writes `text` into a one-line label at `fontSize`, or smaller (down to `minSize`) when it would
// be wider than the label: big amounts shrink rather than run into their neighbours.
void SetFittedText(Text* label, const std::string& text, float fontSize, float minSize = 20);
// A wide button drawn with one of the widget sprites ("Sprites/btn_green") and a bold white label.
Button* TextButton(const std::string& name, GameObject* parent, Vector2 centre, Vector2 size,
                   const std::string& sprite, const std::string& label, float fontSize);
// A 28 px red disc at the upper right of `owner`; hidden at first.
GameObject* RedDot(GameObject* owner);
// A horizontal progress bar: a dark track and a fill in `fillColor`. Not draggable.
Slider* ProgressBar(const std::string& name, GameObject* parent, Vector2 centre, Vector2 size,
                    Color fillColor);
// A list that scrolls up and down inside `size` centred at `centre`: its rows stack in the
// content, which grows to hold them.
ScrollRect* VerticalList(const std::string& name, GameObject* parent, Vector2 centre, Vector2 size);

}  // namespace screenkit
