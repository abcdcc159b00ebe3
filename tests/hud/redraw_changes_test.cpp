// The real table with its HUD drawn by a renderer that draws again only what changed, frame by
// frame beside one that draws every frame whole: the next-login countdown ticking, a card laid
// on another pile, the toast coming and going, a resize. Every frame is the same to the pixel,
// and a tick draws only a small part of the window.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "economy/tip_panel.h"
#include "frame/app_facade.h"
#include "frame/event_dispatcher.h"
#include "frame/time_manager.h"
#include "platform/render/renderer.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/screen.h"
#include "table/stage_manager.h"
#include "tests/hud/hud_world.h"

namespace {

struct CountdownTable : hudtest::HudWorld {
    CountdownTable() {
        TimeManager::PinDeviceClock([this] { return now; });
        AppFacade::Instance().AddManager<TimeManager>("TimeManager");
        // Off and on again: the HUD finds the clock and follows its seconds.
        hud->gameObject()->SetActive(false);
        hud->gameObject()->SetActive(true);
        player().creatTime = now - HUDController::kNextLoginWaitMs + 5 * 3600 * 1000;
        // The cash side of the HUD, where the countdown's button stands.
        StageManager::showMoney = true;
        hud->SetCash(true);
        world.Step();
    }
    ~CountdownTable() override { StageManager::showMoney = false; }
    void Tick() {
        now += 1000;
        EventDispatcher().DoEvent("1TimeManager", {});
        world.Step();
    }

    int64_t now = 1'800'000'000'000;
};

class RedrawChangesTest : public ::testing::Test {
protected:
    void Open(int width, int height) {
        Screen::SetSize(width, height);
        changes = MakeOffscreenRenderer(width, height, true);
        whole = MakeOffscreenRenderer(width, height);
        ASSERT_TRUE(changes && whole);
    }
    void Resize(int width, int height) {
        Screen::SetSize(width, height);
        changes->SetWindowSize(width, height);
        whole->SetWindowSize(width, height);
    }

    // Draws the table's frame with both; returns the share the changes renderer drew.
    double Frame(const std::string& what) {
        DrawList list;
        BuildDrawList(t.world.world(), list);
        changes->Draw(list);
        whole->Draw(list);
        SpriteImage a, b;
        EXPECT_TRUE(changes->ReadFrame(a));
        EXPECT_TRUE(whole->ReadFrame(b));
        if (a.pixels.size() != b.pixels.size() || a.pixels.empty()) {
            ADD_FAILURE() << what << ": pictures of different sizes";
            return 1;
        }
        int differ = 0;
        size_t first = 0;
        for (size_t i = 0; i < a.pixels.size(); ++i)
            if (a.pixels[i] != b.pixels[i] && differ++ == 0) first = i;
        EXPECT_EQ(differ, 0) << what << ": first at " << first % size_t(a.width) << ", "
                             << first / size_t(a.width);
        return changes->redrawnShare();
    }

    CountdownTable t;
    std::unique_ptr<Renderer> changes, whole;
};

}  // namespace

TEST_F(RedrawChangesTest, TheTableStaysTheSameToThePixelAndATickDrawsLittle) {
    Open(540, 960);
    Text* countdown = t.hud->_nextLoginGfitTime;
    ASSERT_TRUE(countdown && countdown->gameObject()->activeInHierarchy());
    EXPECT_EQ(Frame("first frame"), 1);
    EXPECT_EQ(Frame("unchanged"), 0);
    for (int i = 0; i < 3; ++i) {
        const std::string before = countdown->text();
        t.Tick();
        ASSERT_NE(countdown->text(), before);
        const double share = Frame("tick " + std::to_string(i));
        EXPECT_GT(share, 0);
        EXPECT_LT(share, 0.05) << "tick " << i;
    }

    // The top card of the last column laid on the first, and the table settling.
    const int id = t.card(t.Column(6))->TopItem()->Id();
    t.Lay(id, t.Column(0), true);
    for (int i = 0; i < 30; ++i) {
        t.world.Step();
        Frame("card laid, frame " + std::to_string(i));
    }

    // The toast comes, slides, fades and goes while the countdown ticks under it.
    TipPanel* tip = TipPanel::Instance();
    ASSERT_NE(tip, nullptr);
    tip->ButtonOpen({"Well played!"});
    for (int i = 0; i < 70; ++i) {
        if (i % 45 == 20) t.Tick();
        t.world.Step();
        Frame("toast, frame " + std::to_string(i));
    }
    t.Tick();
    EXPECT_LT(Frame("tick after the toast"), 0.05);

    // Resized to a landscape window: drawn whole, then only the ticks again.
    Resize(1280, 720);
    t.world.Step(3);
    EXPECT_EQ(Frame("resized"), 1);
    Frame("after the resize");
    for (int i = 0; i < 2; ++i) {
        t.Tick();
        EXPECT_LT(Frame("tick after the resize " + std::to_string(i)), 0.05);
    }
}
