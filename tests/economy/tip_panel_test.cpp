// The tip toast: opened once on the top layer, it shows a text, slides down 500 units over one
// second while it fades, then closes itself; a new tip restarts it.
#include <gtest/gtest.h>

#include <algorithm>

#include "economy/game_data.h"
#include "economy/tip_panel.h"
#include "frame/gui_manager.h"
#include "platform/resources.h"
#include "platform/testing/test_world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {

class TipPanelTest : public ::testing::Test {
protected:
    float slideY(TipPanel* t) { return EnsureRectTransform(t->bg)->anchoredPosition().y; }
    TestWorld world{0.02};
};

// An ordinary screen of the root layer, opened after the toast.
class BackdropScreen : public UIBase {};

TEST_F(TipPanelTest, SlidesFadesAndClosesAfterOneSecond) {
    TipPanel* tip = TipPanel::Instance();
    Resources::Register("GUI/BackdropScreen", [](GameObject* parent) {
        GameObject* go = CreateUIObject("BackdropScreen", parent);
        EnsureRectTransform(go)->Stretch();
        go->AddComponent<BackdropScreen>();
        go->AddComponent<Text>()->SetText("backdrop");
        return go;
    });
    GUIManager::Instance().ShowUI<BackdropScreen>("BackdropScreen", true, true, nullptr);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(GUIManager::Instance().topScreen(), tip->gameObject());
    EXPECT_EQ(TipPanel::Instance(), tip);  // kept

    tip->ButtonOpen({GameData::TIP_NOTENOUGHCOINS});
    EXPECT_EQ(tip->text->text(), "Not enough coins.");
    EXPECT_TRUE(tip->gameObject()->activeInHierarchy());
    world.RunFor(0.5);
    // Drawn last of all, over whatever else is on screen.
    DrawList frame;
    BuildDrawList(world.world(), frame);
    ASSERT_FALSE(frame.quads.empty());
    EXPECT_TRUE(
        std::any_of(frame.quads.begin(), frame.quads.end(), [](auto& q) { return q.name == "backdrop"; }));
    EXPECT_EQ(frame.quads.back().kind, DrawQuad::Kind::Text);
    EXPECT_EQ(frame.quads.back().name, "Not enough coins.");
    EXPECT_NEAR(slideY(tip), -250, 15);
    EXPECT_FLOAT_EQ(tip->bgGroup->alpha, 1);                             // still fully shown
    EXPECT_NEAR(EnsureRectTransform(tip->bg)->localScale().x, 1, 1e-4);  // scaled in
    world.RunFor(0.3);
    EXPECT_LT(tip->bgGroup->alpha, 1);
    EXPECT_GT(tip->bgGroup->alpha, 0);
    world.RunFor(0.3);
    EXPECT_FALSE(tip->gameObject()->activeInHierarchy());
    EXPECT_NEAR(slideY(tip), -500, 1e-3);

    // Shown again, it starts from the top; a second tip during the first starts it over.
    tip->ButtonOpen({GameData::VIDEO_NO_PLAY});
    EXPECT_EQ(slideY(tip), 0);
    world.RunFor(0.6);
    tip->ButtonOpen({GameData::HUD_DIALYTIP});
    EXPECT_EQ(slideY(tip), 0);
    EXPECT_FLOAT_EQ(tip->bgGroup->alpha, 1);
    world.RunFor(0.6);
    EXPECT_TRUE(tip->gameObject()->activeInHierarchy());
    EXPECT_EQ(tip->text->text(), "You have already claimed this gift bag.");
    world.RunFor(0.5);
    EXPECT_FALSE(tip->gameObject()->activeInHierarchy());
}

TEST_F(TipPanelTest, ReopensWhenAnotherTopScreenReplacedItAndIgnoresAnEmptyCall) {
    TipPanel* tip = TipPanel::Instance();
    tip->ButtonOpen({});
    EXPECT_TRUE(world.Logged("TipPanel.ButtonOpen without a text"));
    EXPECT_EQ(tip->text->text(), "");

    Ref<TipPanel> first(tip);
    GUIManager::Instance().PopTopUI();  // the top layer holds one screen; something else took it
    world.Step();
    EXPECT_FALSE(first);
    TipPanel* again = TipPanel::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(GUIManager::Instance().topScreen(), again->gameObject());
    again->ButtonOpen({GameData::TIP_NEXTLOGINGIFT});
    EXPECT_EQ(again->text->text(), "Please claim it after ");
}

}  // namespace
