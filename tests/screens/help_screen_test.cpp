// The how-to-play window: opened by its key (once, however often the key comes in a frame), shows
// the rules and a row for every key, among them each key the HUD's buttons show, and closes by its X
// through the pointer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/gui_manager.h"
#include "platform/input_queue.h"
#include "platform/testing/test_world.h"
#include "platform/ui/text.h"
#include "screens/help/help_screen.h"
#include "tests/hud/hud_world.h"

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

// Each key a HUD button shows is a key of the how-to-play window's list.
TEST(HelpScreenKeys, TheWindowListsEveryKeyTheHudShows) {
    hudtest::HudWorld w;
    std::vector<std::string> listed;
    for (const HelpKey& k : HelpScreen::Keys()) {
        std::string keys = k.keys;
        for (size_t at = 0; at != std::string::npos;) {
            const size_t comma = keys.find(", ", at);
            listed.push_back(keys.substr(at, comma == std::string::npos ? std::string::npos : comma - at));
            at = comma == std::string::npos ? comma : comma + 2;
        }
    }
    int shown = 0;
    std::vector<GameObject*> todo = {GameObject::Find("Canvas HUD")};
    ASSERT_NE(todo[0], nullptr);
    while (!todo.empty()) {
        GameObject* go = todo.back();
        todo.pop_back();
        for (const auto& child : go->children()) todo.push_back(child.get());
        if (go->name() != "Key") continue;
        const Text* text = go->GetComponent<Text>();
        if (!text || text->text().empty()) continue;
        ++shown;
        EXPECT_NE(std::find(listed.begin(), listed.end(), text->text()), listed.end()) << text->text();
    }
    EXPECT_GT(shown, 0);
}

}  // namespace
