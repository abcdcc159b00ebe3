#pragma once
// The small window behind "Play deal number...": the player types a deal number with the keyboard
// or the on-screen digits, and OK deals it as a fresh game. A number outside the draw mode's
// library is refused with a message and the window stays. Opened by name ("DealNumberScreen")
// over the settings screen.
#include <string>
#include <vector>

#include "frame/ui_base.h"

class GameObject;
class Text;

class DealNumberScreen : public UIBase {
public:
    static constexpr const char* kLayout = "GUI/DealNumberScreen";
    static constexpr size_t kMaxDigits = 6;

    static GameObject* BuildLayout(GameObject* parent);
    // Opens the window over what is shown.
    static void Open();

    // The entry: a digit is added (a leading zero and a seventh digit are ignored), the last one
    // taken back, or all cleared.
    void AddDigit(int digit);
    void Backspace();
    void Clear();
    // Deals the typed number and closes this window and the settings beneath it; a number out of
    // range (or none) shows why instead and keeps the window. Whether the deal was made.
    bool OnOk();
    void OnCancel();

    const std::string& Entry() const { return entry; }
    // The refusal shown, or empty.
    std::string Message() const;

    Text* entryText = nullptr;
    Text* promptText = nullptr;
    Text* messageText = nullptr;
    GameObject* panel = nullptr;

protected:
    void OnAddListener() override;
    // The texts exist only once the layout is built, after the first enabling.
    void InitUI() override;
    void OnRemoveListener() override;

private:
    void show();
    void refuse(const std::string& why);

    std::string entry;
    int libraryCount = 0;  // deals in the draw mode's library, read when the window opens
    std::vector<int> keyBindings;
};
