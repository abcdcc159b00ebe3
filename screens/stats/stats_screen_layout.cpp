// The layout of "GUI/StatsScreen": six cards, two per row, under the title bar, and the reset
// button at the bottom, with the last deals won between them.
#include "hud/dialog_window_screen.h"
#include "hud/result_button_initer.h"
#include "hud/window_look.h"
#include "platform/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "screens/stats/last_won_deals.h"
#include "screens/stats/stats_group.h"
#include "screens/stats/stats_screen.h"
#include "screens/tasks/screen_kit.h"

namespace {
constexpr float kWidth = 1020;
constexpr float kHeight = 1880;
constexpr Vector2 kCard{470, 452};
constexpr float kGap = 24;
constexpr float kResetBottom = 36, kResetHeight = 116;

const char* const kTypeNames[StatsScreen::COUNT_GAME_TYPE] = {
    "Draw 1 - Standard", "Draw 3 - Standard",   "Draw 1 - Vegas",
    "Draw 3 - Vegas",    "Draw 1 - Cumulative", "Draw 3 - Cumulative",
};
}  // namespace

GameObject* StatsScreen::BuildLayout(GameObject* parent) {
    WindowLook::Frame f = WindowLook::Build("StatsScreen", parent, {kWidth, kHeight}, "Statistics", true);
    auto* screen = f.root->AddComponent<StatsScreen>();
    screen->panel = f.panel;

    // The content is kHeight - title bar tall; the cards sit in its upper part.
    const float contentHeight = kHeight - WindowLook::kTitleBarHeight;
    const float top = contentHeight / 2 - 16;
    for (int i = 0; i < COUNT_GAME_TYPE; ++i) {
        const int col = i % 2, row = i / 2;
        const Vector2 centre{(kCard.x + kGap) * (float(col) - 0.5f),
                             top - kCard.y / 2 - float(row) * (kCard.y + kGap)};
        screen->statsGroups[size_t(i)] =
            StatsGroup::Build(f.content, "Group" + std::to_string(i), kTypeNames[i], centre, kCard);
    }

    // Under the cards, above the reset button: the last deals won.
    const float cardsBottom = top - 3 * kCard.y - 2 * kGap;
    const float resetTop = -contentHeight / 2 + kResetBottom + kResetHeight;
    screen->lastWon = LastWonDeals::Build(f.content, {0, (cardsBottom + resetTop) / 2},
                                          {kWidth - 40, cardsBottom - resetTop - 8});

    AddDialogButton(f.content, "Reset", "Reset", 1, {0, kResetBottom}, {420, kResetHeight},
                    [screen] { screen->OnResetPressed(); });

    // The daily challenges' crowns and trophies, either side of the reset.
    const float sideWidth = (kWidth - 420) / 2 - 20;
    const float rowY = kResetBottom + kResetHeight / 2;
    screen->textCrowns = screenkit::Label("Crowns", f.content, {sideWidth / 2 + 10, rowY}, {sideWidth, 60},
                                          "", 32, true, Color::FromRGB(screenkit::kInk));
    screen->textTropy = screenkit::Label("Trophies", f.content, {kWidth - sideWidth / 2 - 10, rowY},
                                         {sideWidth, 60}, "", 32, true, Color::FromRGB(screenkit::kInk));

    if (auto* close = f.close ? f.close->GetComponent<Button>() : nullptr)
        close->onClick.AddListener([screen] { screen->OnBackPressed(); });
    return f.root;
}
