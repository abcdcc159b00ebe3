#pragma once
// The building blocks of the task and gift screens' layouts, in the look of the game's windows:
// a dimmed table, a light rounded panel under a blue title bar, a round close button, green claim
// buttons, progress bars and red dots. Positions are reference pixels, y up from the parent's
// lower-left corner.
#include <functional>
#include <string>

#include "platform/math.h"
#include "platform/object.h"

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

// The click every button of the screens makes (nothing while the sound is off).
void ClickSound();
// A full-screen root with the table dimmed behind it; it takes every touch.
GameObject* ScreenRoot(const std::string& name, GameObject* parent);
// The rounded light panel of `size` centred at `centre`, with a title bar of `titleHeight` along its
// top holding the title text (returned through `title`) and a close button at its upper right.
GameObject* Window(GameObject* root, Vector2 centre, Vector2 size, float titleHeight, Text** title,
                   Button** close);
// What a titled screen's window looks like: the panel's size and centre, its title bar's height
// and the title it shows (empty: the screen writes it later).
struct WindowSpec {
    Vector2 size{};
    std::string title{};
    Vector2 centre{540, 960};
    float titleHeight = 140;
};

// A screen built on a titled window: its component on the dimmed root, the panel, the title text
// and the close button.
template <class S>
struct TitledWindow {
    S* screen = nullptr;
    GameObject* root = nullptr;
    GameObject* panel = nullptr;
    Text* title = nullptr;
    Button* close = nullptr;
};

// Builds the root `name` under `parent` with the screen `S` on it, then the window of `spec`; the
// close button calls `onClose` on the screen when one is given.
template <class S>
TitledWindow<S> TitledScreen(const std::string& name, GameObject* parent, const WindowSpec& spec,
                             void (S::*onClose)() = nullptr);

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

void SetTitle(Text* title, const std::string& text);
void OnClick(Button* button, std::function<void()> action);

template <class S>
TitledWindow<S> TitledScreen(const std::string& name, GameObject* parent, const WindowSpec& spec,
                             void (S::*onClose)()) {
    TitledWindow<S> w;
    GameObject* root = ScreenRoot(name, parent);
    w.root = root;
    w.screen = root->AddComponent<S>();
    w.panel = Window(w.root, spec.centre, spec.size, spec.titleHeight, &w.title, &w.close);
    if (!spec.title.empty()) SetTitle(w.title, spec.title);
    if (onClose) OnClick(w.close, [s = w.screen, onClose] { (s->*onClose)(); });
    return w;
}

}  // namespace screenkit
