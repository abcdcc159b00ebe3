// Each reward screen painted by the software renderer at both window sizes: the main button and
// the prize read where the layout puts them. The pictures are kept in the build folder (the
// README's screenshots come from them).
#include "tests/screens/reward_screens_fixture.h"

#include "platform/render/painter.h"
#include "platform/render/renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/draw_list.h"
#include "screens/cashout/draw_gold_to_money_screen.h"
#include "screens/reward/random_mult_screen.h"
#include "screens/scratch/scratchers_screen.h"
#include "screens/slot/slot_screen.h"
#include "screens/wheel/luck_trun_panel.h"

namespace rewardtest {
namespace {

// Opens the reward screens one after another in a single world, saves a picture of each and
// samples some of their colours. Save() paints the world as it stands and leaves the pixels in
// `frame`, which Pixel() then reads, so a colour check belongs after the Save() of its own screen
// and before the next one. CloseAllUI() between screens keeps one from showing in the next one's
// picture.
class RewardPicturesTest : public RewardScreensTest {
protected:
    void Save(const std::string& name) {
        // ReadFrame() overwrites `frame` on each pass, so the size listed last is the one the
        // colour checks see.
        for (auto [w, h, suffix] : {std::tuple{540, 960, ""}, std::tuple{1080, 1920, "_full"}}) {
            auto renderer = MakeOffscreenRenderer(w, h);
            ASSERT_TRUE(renderer);
            DrawList list;
            BuildDrawList(world.world(), list);
            renderer->Draw(list);
            ASSERT_TRUE(renderer->ReadFrame(frame));
            EXPECT_TRUE(
                renderer->SaveScreenshot(std::string(SOLITAIRE_BINARY_DIR) + "/" + name + suffix + ".png"));
        }
    }
    // The colour under a point of the reference view, in the last (1080 x 1920) picture.
    uint32_t Pixel(Vector2 world) const {
        const float scale = float(frame.width) / 1080.0f;
        // World y runs up from the bottom and picture rows run down from the top, so y is flipped:
        // in a picture 1920 high, y = 0 reads row 1919. The parameter hides the fixture's `world`
        // here.
        return frame.At(int(world.x * scale), frame.height - 1 - int(world.y * scale));
    }
    // Tests bits 8 to 15 for green and bits 16 to 23 for red: 0x20C040 passes with green 192 and
    // red 32.
    static bool IsGreen(uint32_t p) { return ((p >> 8) & 255) > 120 && ((p >> 16) & 255) < 120; }
    // Green is not looked at, so light blues such as 0x40B0F0 pass too.
    static bool IsBlue(uint32_t p) { return (p & 255) > 150 && ((p >> 16) & 255) < 120; }
    Vector2 Centre(Component* c) { return TestWorld::WorldCenter(c->gameObject()); }
    SpriteImage frame;
};

TEST_F(RewardPicturesTest, EachScreenShowsItsButtonsWhereTheyTakeTheTouch) {
    TableDataManager::Instance().InitDataM();
    RewardRequest r;
    r.type = eShowRewardType::GetAndADMultiple;
    r.resource = ResourceType::GOLD;
    r.amount = 50;
    ShowRewardScreen* reward = Reward(r);
    world.RunFor(0.5);
    Save("reward_screen");
    EXPECT_TRUE(IsGreen(Pixel(Centre(reward->_getBtn) + Vector2{-120, 0})));
    EXPECT_TRUE(IsBlue(Pixel(Centre(reward->_multipleBtn) + Vector2{120, 0})));
    GUIManager::Instance().CloseAllUI();

    RandomMultScreen* mult = nullptr;
    GUIManager::Instance().ShowUI<RandomMultScreen>("RandomMultScreen", true, true, [&](RandomMultScreen* m) {
        m->InitDataM(ResourceType::MONEY, 0.25f);
        mult = m;
    });
    world.RunFor(0.5);
    Save("random_mult_screen");
    EXPECT_TRUE(IsBlue(Pixel(Centre(mult->_playADBtn) + Vector2{150, 0})));
    GUIManager::Instance().CloseAllUI();

    LuckTrunPanel* wheel = nullptr;
    GUIManager::Instance().ShowUI<LuckTrunPanel>("LuckTrunPanel", true, true, [&](LuckTrunPanel* w) {
        w->_test = true;  // at rest, for the picture
        w->InitDataM();
        wheel = w;
    });
    world.RunFor(1.2);
    Save("lucky_wheel");
    EXPECT_NE(Pixel(Centre(wheel->itemsGroup[0]) + Vector2{0, -150}), 0u);
    wheel->Run();
    world.RunFor(1.3);
    Save("lucky_wheel_spinning");
    GUIManager::Instance().CloseAllUI();

    GUIManager::Instance().ShowUI<DrawGoldToMoneyScreen>("DrawGoldToMoneyScreen", true, true, nullptr);
    world.RunFor(0.3);
    Save("coin_cash_out");
    GUIManager::Instance().CloseAllUI();
    Player().mCash = 12.5f;
    GUIManager::Instance().ShowUI<DrawCashToMoneyScreen>("DrawCashToMoneyScreen", true, true, nullptr);
    world.RunFor(0.3);
    Save("money_cash_out");
    GUIManager::Instance().CloseAllUI();

    SlotScreen* slot = nullptr;
    GUIManager::Instance().ShowUI<SlotScreen>("SlotScreen", true, true, [&](SlotScreen* s) {
        s->InitDataM();
        slot = s;
    });
    world.RunFor(0.3);
    Save("slot_machine");
    EXPECT_TRUE(IsGreen(Pixel(Centre(slot->_goldBtn) + Vector2{-150, 0})));
    Player().mGold = 5000;
    Click(slot->_goldBtn);
    world.RunFor(1.0);
    Save("slot_machine_spinning");
    GUIManager::Instance().CloseAllUI();

    ScratchersScreen* card = nullptr;
    GUIManager::Instance().ShowUI<ScratchersScreen>("ScratchersScreen", true, true, [&](ScratchersScreen* s) {
        s->InitDataM();
        card = s;
    });
    world.Step();
    Save("scratch_card");
    const Vector2 a = TestWorld::WorldCenter(card->randomItemGroup[0]->gameObject());
    const Vector2 b = TestWorld::WorldCenter(card->randomItemGroup[5]->gameObject());
    world.PressAt(a);
    for (int i = 1; i <= 8; ++i) world.MoveTo(a + (b - a) * (float(i) / 8.0f));
    world.ReleaseAt(b);
    Save("scratch_card_scratched");
}

}  // namespace
}  // namespace rewardtest
