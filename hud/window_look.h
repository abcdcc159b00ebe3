#pragma once
// The common frame of the game's windows: the dimmed table behind, a rounded panel with a title
// bar, a close button at its upper right, and the short scale-in when it opens. The dialog, the
// result window and the statistics screen are all built on it.
#include <functional>
#include <string>

#include "platform/math.h"

class GameObject;
class Button;
class Text;

namespace WindowLook {

constexpr float kDimAlpha = 0.55f;
constexpr float kOpenFrom = 0.85f;
constexpr float kOpenSeconds = 0.25f;
constexpr float kTitleBarHeight = 130;
constexpr float kCloseSize = 110;
constexpr float kTitleFont = 56;
// The one look of every close button, the windows' and the screens'.
constexpr const char* kCloseSprite = "Sprites/btn_close";

// The skins of the dialog buttons by colour index: 0 grey-blue, 1 blue, 2 green. An index
// outside the list takes the calm one.
const char* ButtonSkin(int colorIndex);
constexpr int kButtonSkins = 3;

struct Frame {
    GameObject* root = nullptr;   // stretched over the screen, carries the dim
    GameObject* panel = nullptr;  // the rounded panel, centred
    Text* title = nullptr;
    GameObject* close = nullptr;    // the X, or none
    GameObject* content = nullptr;  // the panel's area below the title bar
};

// Builds the frame under `parent`: a panel of `size` (reference pixels) whose title bar shows
// `title` in capitals. With `withClose` the X sits at the panel's upper right.
Frame Build(const std::string& rootName, GameObject* parent, Vector2 size, const std::string& title,
            bool withClose);

// Sets `text` (a bold title) on one line in `width`: at `largest` when it fits, else smaller, down
// to 40.
void FitTitle(Text* text, const std::string& title, float width, float largest = kTitleFont);
// The width a frame's title has beside the close button, in a panel of `panelWidth`.
constexpr float TitleRoom(float panelWidth) {
    return panelWidth - 2 * (kCloseSize + 20);
}

// Upper-cases ASCII letters; other bytes are kept as they are.
std::string Capitals(const std::string& text);

// Plays the opening: the panel grows from 0.85 to 1 with a slight overshoot.
void PlayOpen(GameObject* panel);

// A new object of `size` whose centre sits `offset` from its parent's centre.
GameObject* Centred(const std::string& name, GameObject* parent, Vector2 offset, Vector2 size);

// A bold label or a body text filling `parent` (stretched, with a margin).
Text* AddText(GameObject* parent, const std::string& name, float fontSize, bool bold, Color color);

}  // namespace WindowLook
