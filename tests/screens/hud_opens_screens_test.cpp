// The HUD opening screens above the table: the settings by its key, the packages by their tab.
// These run on the whole table world with the real screens, so they live with the screens' tests.
#include <gtest/gtest.h>

#include "frame/gui_manager.h"
#include "frame/screen_backdrop.h"
#include "hud/hud_focus.h"
#include "platform/input_queue.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"
#include "platform/ui/text.h"
#include "screens/leaderboard/package_item.h"
#include "screens/leaderboard/package_screen.h"
#include "screens/leaderboard/register_leaderboard_screens.h"
#include "screens/settings/register_settings_screens.h"
#include "screens/settings/settings_screen.h"
#include "table/game_settings.h"
#include "tests/hud/hud_world.h"
#include "view/stage_key_focus.h"

using hudtest::HudWorld;

namespace {

struct FocusWorld : HudWorld {
    HudFocus& focus() { return *hud->gameObject()->GetComponent<HudFocus>(); }
    StageKeyFocus& table() { return *scene.keyFocus; }
};

TEST(HudFocus, KeysPassOnWhileAWindowCoversTheTable) {
    RegisterSettingsScreens();
    FocusWorld w;
    w.world.KeyPress(Key::Down);
    ASSERT_TRUE(w.table().Ring()->activeInHierarchy());
    w.world.KeyPress('o');  // the settings screen, over the table
    w.world.Step(2);
    ASSERT_NE(GUIManager::Instance().GetTopUI<SettingsScreen>(), nullptr);
    ASSERT_TRUE(w.table().PileRoot(StageKeyFocus::kFirstColumn)->gameObject()->activeInHierarchy());
    EXPECT_FALSE(w.table().KeysAllowed());
    EXPECT_FALSE(w.table().Ring()->activeInHierarchy());
    const int pile = w.table().FocusPile();
    w.world.KeyPress(Key::Right);
    w.world.KeyPress(Key::Tab);
    EXPECT_EQ(w.table().FocusPile(), pile);
    EXPECT_FALSE(w.focus().Ring()->activeInHierarchy());
    EXPECT_EQ(w.focus().Focused(), nullptr);
}

TEST(Tabs, ThePackagesTabOpensThePackageScreenWithThePlayersAmountsAndTheTableTabClosesIt) {
    RegisterLeaderboardScreens();
    HudWorld w;
    w.player().mCash = 12.5f;
    w.player().mGold = 150;
    w.world.KeyPress(Key::F1 + 3);  // F4
    w.world.Step();
    EXPECT_EQ(w.hud->SelectedTab(), eHudPanelType::cashOut);
    auto* packages = GUIManager::Instance().GetTopUI<PackageScreen>();
    ASSERT_NE(packages, nullptr);
    // Set up by the HUD as it opened: the goals read the player's record.
    EXPECT_EQ(packages->itemGroup[0]->mValueText->text(), "$12.50/$200");
    EXPECT_EQ(packages->itemGroup[2]->mValueText->text(), "150/200,000");
    // The tabs stay in reach above it: a click on the table's tab goes to the HUD.
    Ref<GameObject> screen(packages->gameObject());
    w.Click("Tabs/Content/TabPoker");
    EXPECT_EQ(w.hud->SelectedTab(), eHudPanelType::poker);
    EXPECT_FALSE(screen);
}

// A tab's screen leaves the bands of the portrait HUD's status and tabs lit. In a wide window the
// landscape HUD is beside the panel, so the dim covers those bands too and the window shows no lit
// stripes over the panel alone; a portrait table keeps them lit for its HUD, forced into a wide
// window too.
TEST(Tabs, TheDimOverATabsScreenCoversTheHudsBandsOnlyWhereTheHudIsNotThere) {
    RegisterLeaderboardScreens();
    struct Case {
        int width, height;
        OrientationType orientation;
        bool bandsDimmed;
    };
    const Case cases[] = {{1280, 720, OrientationType::Auto, true},
                          {1280, 720, OrientationType::Portrait, false},
                          {540, 960, OrientationType::Auto, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width * 10 + int(c.orientation));
        HudWorld w;
        GameSettings::Instance().orientationType = c.orientation;
        w.world.SetScreenSize(c.width, c.height);
        w.world.Step(2);
        w.world.KeyPress(Key::F1 + 3);  // F4
        w.world.Step(2);
        auto* packages = GUIManager::Instance().GetTopUI<PackageScreen>();
        ASSERT_NE(packages, nullptr);
        const Rect dim = EnsureRectTransform(packages->gameObject())->WorldRect();
        GameObject* backdrop = GameObject::Find("RootCanvas Backdrop");
        ASSERT_NE(backdrop, nullptr);
        ScreenBackdrop* b = backdrop->GetComponent<ScreenBackdrop>();
        ASSERT_TRUE(b && b->panel.get());
        const Rect panel = b->panel.get()->rectTransform()->WorldRect();
        ASSERT_GT(dim.yMin(), panel.yMin() + 1);  // the bands are there
        ASSERT_LT(dim.yMax(), panel.yMax() - 1);
        GameObject* low = backdrop->FindChild("Frame 4");
        GameObject* high = backdrop->FindChild("Frame 5");
        EXPECT_EQ(low->activeSelf(), c.bandsDimmed);
        EXPECT_EQ(high->activeSelf(), c.bandsDimmed);
        if (!c.bandsDimmed) continue;
        const Rect l = EnsureRectTransform(low)->WorldRect(), h = EnsureRectTransform(high)->WorldRect();
        EXPECT_NEAR(l.yMin(), panel.yMin(), 1);
        EXPECT_NEAR(l.yMax(), dim.yMin(), 1);
        EXPECT_NEAR(h.yMin(), dim.yMax(), 1);
        EXPECT_NEAR(h.yMax(), panel.yMax(), 1);
        EXPECT_NEAR(l.xMin(), panel.xMin(), 1);
        EXPECT_NEAR(l.xMax(), panel.xMax(), 1);
        EXPECT_NEAR(low->GetComponent<Image>()->color().a, 0.35f, 0.01f);
    }
}

TEST(Tabs, EscOverThePackageScreenClosesTheLeaderboardFirstThenGoesBackToTheTable) {
    RegisterLeaderboardScreens();
    HudWorld w;
    w.world.KeyPress(Key::F1 + 3);  // F4
    w.world.Step();
    auto* packages = GUIManager::Instance().GetTopUI<PackageScreen>();
    ASSERT_NE(packages, nullptr);
    Ref<GameObject> screen(packages->gameObject());
    packages->ShowTopScreen();
    w.world.Step();
    ASSERT_NE(GameObject::Find("TopScreen"), nullptr);
    w.world.KeyPress(Key::Escape);
    w.world.Step();
    EXPECT_EQ(GameObject::Find("TopScreen"), nullptr);
    EXPECT_TRUE(screen);
    EXPECT_EQ(w.hud->SelectedTab(), eHudPanelType::cashOut);
    w.world.KeyPress(Key::Escape);
    w.world.Step();
    EXPECT_FALSE(screen);
    EXPECT_EQ(w.hud->SelectedTab(), eHudPanelType::poker);
    EXPECT_TRUE(GameObject::Find("Canvas Cards/Stacks")->activeInHierarchy());
    EXPECT_FALSE(Application::quitRequested());  // Esc went to the screen, not to the table
}

}  // namespace
