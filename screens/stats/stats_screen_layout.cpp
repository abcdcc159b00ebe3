// The layout of "GUI/StatsScreen": six cards, two per row, under the title bar, and the reset
// button at the bottom.
#include "hud/dialog_window_screen.h"
#include "hud/result_button_initer.h"
#include "hud/window_look.h"
#include "platform/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "screens/stats/stats_group.h"
#include "screens/stats/stats_screen.h"

namespace {
constexpr float kWidth = 1020;
constexpr float kHeight = 1800;
constexpr Vector2 kCard{470, 452};
constexpr float kGap = 24;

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
    const float top = contentHeight / 2 - 30;
    for (int i = 0; i < COUNT_GAME_TYPE; ++i) {
        const int col = i % 2, row = i / 2;
        const Vector2 centre{(kCard.x + kGap) * (float(col) - 0.5f),
                             top - kCard.y / 2 - float(row) * (kCard.y + kGap)};
        screen->statsGroups[size_t(i)] =
            StatsGroup::Build(f.content, "Group" + std::to_string(i), kTypeNames[i], centre, kCard);
    }

    GameObject* reset = Resources::Instantiate(DialogWindowScreen::kButtonPrefab, f.content);
    reset->SetName("Reset");
    auto* rect = EnsureRectTransform(reset);
    rect->SetAnchors({0.5f, 0}, {0.5f, 0});
    rect->SetPivot({0.5f, 0});
    rect->SetSizeDelta({420, 130});
    rect->SetAnchoredPosition({0, 50});
    auto* initer = reset->GetComponent<ResultButtonIniter>();
    initer->data = ResultButtonData(
        "Reset", 1, [screen] { screen->OnResetPressed(); }, false);
    initer->Show();

    if (auto* close = f.close ? f.close->GetComponent<Button>() : nullptr)
        close->onClick.AddListener([screen] { screen->OnBackPressed(); });
    return f.root;
}
