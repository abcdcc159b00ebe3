// The keyboard's focus on the HUD, on the whole table with the real HUD, through real key events.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "frame/gui_manager.h"
#include "hud/hud_focus.h"
#include "platform/input_queue.h"
#include "platform/ui/button.h"
#include "table/command_list_updater.h"
#include "tests/hud/hud_world.h"
#include "view/stage_key_focus.h"

using hudtest::HudWorld;

namespace {

struct FocusWorld : HudWorld {
    HudFocus& focus() { return *hud->gameObject()->GetComponent<HudFocus>(); }
    StageKeyFocus& table() { return *scene.keyFocus; }
};

TEST(HudFocus, TabWalksTheShownButtonsAndEnterPressesTheFocusedOne) {
    FocusWorld w;
    const std::vector<Button*> buttons = w.focus().Buttons();
    ASSERT_GE(buttons.size(), 3u);
    EXPECT_FALSE(w.focus().Ring()->activeInHierarchy());

    w.world.KeyPress(Key::Tab);
    EXPECT_EQ(w.focus().Focused(), buttons[0]);
    EXPECT_TRUE(w.focus().Ring()->activeInHierarchy());
    EXPECT_FALSE(w.table().Ring()->activeInHierarchy());  // one focus shows at a time
    w.world.KeyPress(Key::Tab);
    EXPECT_EQ(w.focus().Focused(), buttons[1]);
    w.world.KeyPress(Key::Tab, KeyMod::Shift);
    w.world.KeyPress(Key::Tab, KeyMod::Shift);  // round to the last
    EXPECT_EQ(w.focus().Focused(), buttons.back());
    w.world.KeyPress(Key::Tab);
    EXPECT_EQ(w.focus().Focused(), buttons[0]);

    // Enter and Space press the focused button, not the table's focus (the hint: it opens no window).
    auto hint = std::find_if(buttons.begin(), buttons.end(),
                             [](Button* b) { return b->gameObject()->name() == "Hint"; });
    ASSERT_NE(hint, buttons.end());
    for (auto b = buttons.begin(); b != hint; ++b) w.world.KeyPress(Key::Tab);
    ASSERT_EQ(w.focus().Focused(), *hint);
    int pressed = 0;
    (*hint)->onClick.AddListener([&] { ++pressed; });
    w.world.KeyPress(Key::Enter);
    w.world.KeyPress(Key::Space);
    EXPECT_EQ(pressed, 2);
    EXPECT_EQ(w.table().Picked(), nullptr);

    // An arrow gives the keys back to the table.
    w.world.KeyPress(Key::Left);
    EXPECT_FALSE(w.table().HudHasKeys());
    EXPECT_TRUE(w.table().Ring()->activeInHierarchy());
    w.world.Step();
    EXPECT_FALSE(w.focus().Ring()->activeInHierarchy());
    w.world.KeyPress(Key::Enter);
    EXPECT_EQ(pressed, 2);
}

TEST(HudFocus, TheHudButtonsInTabOrderAreTheShownOnesTopRowFirst) {
    FocusWorld w;
    const std::vector<Button*> buttons = w.focus().Buttons();
    ASSERT_FALSE(buttons.empty());
    EXPECT_TRUE(std::any_of(buttons.begin(), buttons.end(),
                            [](Button* b) { return b->gameObject()->name() == "Hint"; }));
    for (size_t i = 1; i < buttons.size(); ++i) {
        const Vector2 a = EnsureRectTransform(buttons[i - 1]->gameObject())->WorldRect().center();
        const Vector2 b = EnsureRectTransform(buttons[i]->gameObject())->WorldRect().center();
        EXPECT_TRUE(a.y > b.y + 40 || (std::abs(a.y - b.y) <= 40 && a.x <= b.x)) << i;
    }
    // The solution's controls are hidden at the table: Tab does not stop on them.
    for (Button* b : buttons) EXPECT_NE(b->gameObject()->name(), "Pause");
}

TEST(HudFocus, SpaceStillPausesTheSolutionsReplayOnceTheKeyboardWasUsed) {
    FocusWorld w;
    w.world.KeyPress(Key::Down);  // the table's focus holds the keys, yet the replay's Space is its own
    w.world.KeyPress('p');
    w.world.RunFor(StageManager::kReplayDelay + 0.5);
    ASSERT_TRUE(w.stage().IsReplayingSolution());
    ASSERT_FALSE(w.scene.listUpdater->pause);
    w.world.KeyPress(Key::Space);
    EXPECT_TRUE(w.scene.listUpdater->pause);
}

TEST(HudFocus, TheTablesRingFollowsThePileWhenTheLayoutChangesHands) {
    FocusWorld w;
    w.world.KeyPress(Key::Down);
    w.world.KeyPress(Key::Up);  // the foundations' row, then along it to the stock at its right end
    for (int i = 0; i < 8 && w.table().FocusPile() != StageKeyFocus::kStock; ++i)
        w.world.KeyPress(Key::Right);
    ASSERT_EQ(w.table().FocusPile(), StageKeyFocus::kStock);
    auto ringX = [&] { return EnsureRectTransform(w.table().Ring())->WorldRect().center().x; };
    EXPECT_NEAR(ringX(), w.At(w.Stock()).x, 1);
    w.settings().isHandSet = true;  // the stock moves to the left
    w.view().UpdateViewSettings();
    w.world.Step();
    EXPECT_LT(w.At(w.Stock()).x, 540);
    EXPECT_NEAR(ringX(), w.At(w.Stock()).x, 1);
}

}  // namespace
