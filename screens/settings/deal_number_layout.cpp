// The layout of "GUI/DealNumberScreen": the prompt, the typed number in a white field, the line
// that says why a number was refused, a keypad of the ten digits with DEL and CLEAR, and Cancel
// beside the wider OK at the bottom.
#include <stdexcept>
#include <string>

#include "hud/dialog_window_screen.h"
#include "hud/result_button_initer.h"
#include "hud/window_look.h"
#include "platform/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "screens/settings/deal_number_screen.h"
#include "screens/tasks/screen_kit.h"

using namespace screenkit;

namespace {
// Positions are box centres with y growing upward, so rows further down the window subtract from
// the content height.
constexpr float kWidth = 900, kHeight = 1320;
constexpr Vector2 kKey{220, 116};
// Measured centre to centre: 250 across leaves 30 between keys 220 wide, and 134 down leaves 18
// between keys 116 high.
constexpr float kKeyPitchX = 250, kKeyPitchY = 134;

}  // namespace

GameObject* DealNumberScreen::BuildLayout(GameObject* parent) {
    WindowLook::Frame f =
        WindowLook::Build("DealNumberScreen", parent, {kWidth, kHeight}, "Play deal number", true);
    auto* screen = f.root->AddComponent<DealNumberScreen>();
    screen->panel = f.panel;
    const float h = kHeight - WindowLook::kTitleBarHeight;
    const float mid = kWidth / 2;

    // Prompt, entry and message start empty; the screen's show() and refuse() write them through
    // these pointers.
    screen->promptText =
        Label("Prompt", f.content, {mid, h - 70}, {kWidth - 80, 60}, "", 34, false, Color::FromRGB(kInk));
    GameObject* field = Box("Field", f.content, {mid, h - 180}, {520, 120});
    Fill(field, Color::White(), "Sprites/panel");
    // Centred at y 2 and 4 high, so it runs along the bottom edge of the field across its full
    // width of 520.
    GameObject* rim = Box("Rim", field, {260, 2}, {520, 4});
    Fill(rim, Color::FromRGB(kTitleBlue))->raycastTarget = false;
    screen->entryText = Label("Entry", field, {260, 60}, {500, 120}, "", 64, true, Color::FromRGB(kInk));
    screen->messageText = Label("Message", f.content, {mid, h - 285}, {kWidth - 60, 60}, "", 30, true,
                                Color::FromRGB(0xC62828));

    // 1 2 3 / 4 5 6 / 7 8 9 / DEL 0 CLEAR
    const float firstRow = h - 420;
    // Integer division gives the row and the remainder the column: 6 gives row 1, column 2, so x
    // is 450 + 250 = 700, one pitch below the first row.
    for (int d = 1; d <= 9; ++d) {
        const int row = (d - 1) / 3, col = (d - 1) % 3;
        Button* key = TextButton("Digit" + std::to_string(d), f.content,
                                 {mid + float(col - 1) * kKeyPitchX, firstRow - float(row) * kKeyPitchY},
                                 kKey, "Sprites/btn_blue", std::to_string(d), 52);
        // The digit is captured by value, because the loop variable is gone by the time a key is
        // pressed.
        key->onClick.AddListener([screen, d] { screen->AddDigit(d); });
    }
    // Three pitches down is the fourth row, below 7 8 9.
    const float lastRow = firstRow - 3 * kKeyPitchY;
    Button* zero = TextButton("Digit0", f.content, {mid, lastRow}, kKey, "Sprites/btn_blue", "0", 52);
    zero->onClick.AddListener([screen] { screen->AddDigit(0); });
    Button* del =
        TextButton("Delete", f.content, {mid - kKeyPitchX, lastRow}, kKey, "Sprites/btn_gray", "DEL", 40);
    del->onClick.AddListener([screen] { screen->Backspace(); });
    Button* clear =
        TextButton("Clear", f.content, {mid + kKeyPitchX, lastRow}, kKey, "Sprites/btn_gray", "CLEAR", 40);
    clear->onClick.AddListener([screen] { screen->Clear(); });

    // Cancel spans -350 to -50 and OK -30 to 370, which leaves 20 between them.
    AddDialogButton(f.content, "Cancel", "Cancel", 0, {-200, 50}, {300, 130},
                    [screen] { screen->OnCancel(); });
    AddDialogButton(f.content, "Ok", "OK", 2, {170, 50}, {400, 130}, [screen] { screen->OnOk(); });

    // The frame may come without a close control or without a Button on it; when present it acts
    // as Cancel.
    if (auto* close = f.close ? f.close->GetComponent<Button>() : nullptr)
        close->onClick.AddListener([screen] { screen->OnCancel(); });
    return f.root;
}
