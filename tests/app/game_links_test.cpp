// The program's openers by name under the lower folders' links: without them a request from the
// table or the player data opens nothing; wired, each opens its screen.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/game_links.h"
#include "economy/i_guide_screen.h"
#include "economy/reward_screen.h"
#include "frame/gui_manager.h"
#include "frame/ui_base.h"
#include "platform/resources.h"
#include "platform/testing/test_world.h"
#include "platform/ui/rect_transform.h"
#include "table/i_game_end_windows.h"

namespace {

std::vector<std::string>* g_opened = nullptr;

class GameLinksTest : public ::testing::Test {
protected:
    GameLinksTest() {
        g_opened = &opened;
        GUIManager::Instance();  // the table's scene has its screen manager
        for (const char* name : {"WinWindowsScreen", "ResultWindowScreen", "DialogWindowScreen",
                                 "ChangeAgainScreen", "GuideScreen", "LuckTrunPanel"}) {
            const std::string layout = std::string("GUI/") + name;
            if (Resources::Has(layout)) continue;
            Resources::Register(layout, [screen = std::string(name)](GameObject* parent) {
                if (g_opened) g_opened->push_back(screen);
                GameObject* go = CreateUIObject(screen, parent);
                go->AddComponent<UIBase>();
                return go;
            });
        }
    }
    ~GameLinksTest() override { g_opened = nullptr; }

public:
    TestWorld world;
    std::vector<std::string> opened;
    int winLoaded = 0;
};

TEST_F(GameLinksTest, EachRequestOpensItsScreenOnlyOnceTheProgramHasWiredTheLinks) {
    struct Case {
        std::string screen;
        std::function<void(GameLinksTest&)> ask;
    };
    const std::vector<Case> cases = {
        {"WinWindowsScreen",
         [](GameLinksTest& t) { GameEndWindowsLink::Get().ShowWinWindow([&t] { ++t.winLoaded; }); }},
        {"ResultWindowScreen", [](GameLinksTest&) { GameEndWindowsLink::Get().ShowResultWindow({}, true); }},
        {"DialogWindowScreen",
         [](GameLinksTest&) {
             GameEndWindowsLink::Get().ShowDialog({"STORE", "", {}, false, {}});
         }},
        {"ChangeAgainScreen", [](GameLinksTest&) { TableScreensLink::Get().ShowNewGameScreen(); }},
        {"GuideScreen", [](GameLinksTest&) { GuideScreenLink::Get().ShowGuide(); }},
        {"LuckTrunPanel", [](GameLinksTest&) { RewardScreenLink::Get().ShowLuckTrunPanel(); }},
    };
    for (const Case& c : cases) c.ask(*this);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(winLoaded, 0);
    EXPECT_FALSE(RewardScreenLink::Get().ShowReward({}));  // nothing shown, nothing paid

    WireGameLinks();
    for (const Case& c : cases) {
        opened.clear();
        c.ask(*this);
        EXPECT_EQ(opened, std::vector<std::string>{c.screen}) << c.screen;
    }
    EXPECT_EQ(winLoaded, 1);
    // The table's close of the top screen closes the stack's top.
    GameObject* top = GUIManager::Instance().GetTopUIObj();
    ASSERT_NE(top, nullptr);
    GameEndWindowsLink::Get().CloseTopScreen();
    EXPECT_NE(GUIManager::Instance().GetTopUIObj(), top);
}

}  // namespace
