#pragma once
// The how-to-play window: the rules in a few lines, then every key of the game with what it does,
// one row each, in a list that scrolls. Opened by the key K at the table and by HOW TO PLAY in the
// options; its X, or Esc, closes it.
#include <vector>

#include "frame/ui_base.h"

class GameObject;

// One row of the list: the keys ("Enter, Space": each key between commas) and what they do.
struct HelpKey {
    const char* keys;
    const char* what;
};

class HelpScreen : public UIBase {
public:
    static constexpr const char* kLayout = "GUI/HelpScreen";
    static constexpr int kOpenKey = 'k';

    // The rules shown above the keys.
    static const char* Rules();
    // Every key of the game, in the order shown.
    static const std::vector<HelpKey>& Keys();
    // Registers "GUI/HelpScreen", once.
    static void RegisterLayout();
    // Opens the window over what is shown, unless it is already on top.
    static void Open();
    // The layout builder of "GUI/HelpScreen".
    static GameObject* BuildLayout(GameObject* parent);

    void OnClosePressed();

    GameObject* panel = nullptr;

protected:
    void OnAddListener() override;
};

// The key K opens the window while the table is live.
class HelpScreenKey : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    int binding = 0;
};
