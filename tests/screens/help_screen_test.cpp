// The how-to-play window: opened by its key (once, however often the key comes in a frame), shows
// the rules and a row for every key, and closes by its X through the pointer and by Esc's way of
// closing the top screen.
#include <gtest/gtest.h>

#include <string>

#include "frame/gui_manager.h"
#include "platform/input_queue.h"
#include "platform/testing/test_world.h"
#include "platform/ui/text.h"
#include "screens/help/help_screen.h"

namespace {

class HelpScreenTest : public ::testing::Test {
protected:
    HelpScreenTest() {
        GUIManager::Instance();
        GameObject::Create("HelpScreenKey")->AddComponent<HelpScreenKey>();
        world.Step();
    }
    HelpScreen* top() { return GUIManager::Instance().GetTopUI<HelpScreen>(); }
    void queueKey(int key) {
        InputEvent down;
        down.type = InputEvent::Type::KeyDown;
        down.key = key;
        InputEvent up = down;
        up.type = InputEvent::Type::KeyUp;
        world.Push(down);
        world.Push(up);
    }

    TestWorld world{1.0 / 45.0};
};

TEST_F(HelpScreenTest, TheKeyOpensOneWindowAndItsCloseButtonClosesIt) {
    // Two presses in the same frame, then one more: still one window.
    queueKey(HelpScreen::kOpenKey);
    queueKey(HelpScreen::kOpenKey);
    world.Step(2);
    HelpScreen* help = top();
    ASSERT_NE(help, nullptr);
    world.KeyPress(HelpScreen::kOpenKey);
    world.Step();
    EXPECT_EQ(top(), help);

    world.RunFor(0.5);  // the opening scale has played
    world.ClickAt(TestWorld::WorldCenter(help->gameObject()->FindDeep("Close")));
    world.Step();
    // A second window stacked under the first would be on top now.
    EXPECT_EQ(top(), nullptr);
}

TEST_F(HelpScreenTest, ItShowsTheRulesAndOneRowForEachKey) {
    HelpScreen::Open();
    world.Step(2);
    HelpScreen* help = top();
    ASSERT_NE(help, nullptr);
    GameObject* rules = help->gameObject()->FindDeep("Rules");
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->GetComponent<Text>()->text(), HelpScreen::Rules());
    const auto& keys = HelpScreen::Keys();
    for (size_t i = 0; i < keys.size(); ++i) {
        GameObject* row = help->gameObject()->FindDeep("Row" + std::to_string(i));
        ASSERT_NE(row, nullptr) << i;
        EXPECT_EQ(row->FindChild("Key")->GetComponent<Text>()->text(), keys[i].keys);
        EXPECT_EQ(row->FindChild("What")->GetComponent<Text>()->text(), keys[i].what);
    }
    EXPECT_EQ(help->gameObject()->FindDeep("Row" + std::to_string(keys.size())), nullptr);
}

}  // namespace
