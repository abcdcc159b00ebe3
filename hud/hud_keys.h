#pragma once
// The HUD's keys: each key presses its button, so a key is refused whenever the button is hidden or
// takes no input (while dealing, during the replay, after a win) or the full click-catcher covers
// the HUD.
#include <string>
#include <vector>

class Button;
class GameObject;

class HudKeys {
public:
    // One key of a button: its key code, modifiers and the name shown on the button.
    struct Key {
        int key = 0;
        int mods = 0;
        std::string label;
    };

    // A key presses the first of its buttons that is shown and takes input.
    void Add(const Key& key, Button* button);
    // Binds the keys in the current world (once), or lets them go.
    void Bind();
    void Unbind();
    // Presses a button as a click would: only when it is shown, takes input and `blocker` is down.
    bool Press(Button* button) const;

    GameObject* blocker = nullptr;  // the full click-catcher

private:
    struct KeyButtons {
        Key key;
        std::vector<Button*> buttons;
    };
    std::vector<KeyButtons> keyButtons_;
    std::vector<int> bindings_;
};
