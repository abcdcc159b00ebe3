// The guide: its pages from the image settings, paging with "Next", and what closing it does.
#include <gtest/gtest.h>

#include "economy/game_data_manager.h"
#include "frame/gui_manager.h"
#include "platform/testing/test_world.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "screens/guide/guide_screen.h"

namespace {

// Drives the real guide screen inside a simulated world. The constructor registers the layout that
// open() then shows by name, and the tests read the pages it holds, compare rectangles in world
// space or click its button and step the world on. The last test needs no screen: it passes text
// straight to the static page parser.
class GuideScreenTest : public ::testing::Test {
protected:
    // The world member is already built when this body runs, so the manager and the layout are
    // created inside it.
    GuideScreenTest() {
        GUIManager::Instance();
        GuideScreen::RegisterLayout();
    }
    GuideScreen* open() {
        GuideScreen* g = nullptr;
        GUIManager::Instance().ShowUI<GuideScreen>("GuideScreen", true, true, [&](GuideScreen* s) { g = s; });
        world.Step(2);
        return g;
    }
    Rect rectOf(GuideScreen* g, const char* path) {
        return EnsureRectTransform(g->gameObject()->FindDeep(path))->WorldRect();
    }

    TestWorld world{1.0 / 45.0};
};

TEST_F(GuideScreenTest, ThreePagesTeachTheTable) {
    GuideScreen* g = open();
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->PageCount(), 3);
    EXPECT_NE(g->pages[0].mDesc.find("drag"), std::string::npos);
    EXPECT_NE(g->pages[1].mDesc.find("stock"), std::string::npos);
    EXPECT_NE(g->pages[2].mDesc.find("hint"), std::string::npos);
    // The first page lies inside the view: its picture and its text are both seen.
    const Rect view = rectOf(g, "Pages");
    for (const char* part : {"Frame", "Desc"}) {
        const Rect r = rectOf(g, part);
        EXPECT_GE(r.yMin(), view.yMin() - 0.5f) << part;
        EXPECT_LE(r.yMax(), view.yMax() + 0.5f) << part;
    }
}

TEST_F(GuideScreenTest, NextTurnsThePagesThenPlayClosesIt) {
    GuideScreen* g = open();
    EXPECT_EQ(g->nextText->text(), "Next");
    // Pages count from 0, so two clicks reach the last of the three, where the same button changes
    // its caption and closes the screen.
    for (int expected : {1, 2}) {
        world.ClickAt(TestWorld::WorldCenter(g->gameObject()->FindDeep("Next")));
        world.RunFor(0.5);
        EXPECT_EQ(g->CurrentPage(), expected);
    }
    EXPECT_EQ(g->nextText->text(), "Play");
    world.ClickAt(TestWorld::WorldCenter(g->gameObject()->FindDeep("Next")));
    world.Step();
    EXPECT_EQ(GUIManager::Instance().GetTopUI<GuideScreen>(), nullptr);
}

TEST_F(GuideScreenTest, BadSettingsGiveNoPages) {
    // In the last case the bare number and the entry with a numeric mDesc are dropped, which
    // leaves one page of three entries.
    struct Case {
        const char* json;
        size_t pages;
    } cases[] = {
        {"not json", 0},
        {"[]", 0},
        {R"({"mGuideDataGroup": 5})", 0},
        {R"({"mGuideDataGroup": [1, {"mDesc": 2}, {"mImage": "a", "mDesc": "b"}]})", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(GuideScreen::ParsePages(c.json).size(), c.pages) << c.json;
}

}  // namespace
