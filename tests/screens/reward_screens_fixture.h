#pragma once
// The reward screens in the headless world: the real screens opened by name, the real ad manager
// over the ad stand-in (a fill rate and a short video of the case's choosing), the player record
// of a first start, and the configuration rows each case sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/game_data_manager.h"
#include "economy/table_data_manager.h"
#include "economy/task_data_manager.h"
#include "economy/tip_panel.h"
#include "frame/app_facade.h"
#include "frame/build_settings.h"
#include "frame/controller.h"
#include "frame/gui_manager.h"
#include "frame/noti_const.h"
#include "platform/ads/ad_service.h"
#include "platform/testing/test_world.h"
#include "platform/ui/text.h"
#include "screens/reward/register_reward_screens.h"
#include "screens/reward/show_reward_screen.h"
#include "services/sdk_manager.h"
#include "table/stage_manager.h"
#include "tests/support/hud_probe.h"
#include "view/art/game_art.h"

namespace rewardtest {

// Counts one message of the bus.
class MessageCounter : public IView {
public:
    explicit MessageCounter(const std::string& name) {
        Controller::Instance().RegisterViewCommand(this, {name});
    }
    void OnMessage(const IMessage&) override { ++heard; }
    int heard = 0;
};

class RewardScreensTest : public ::testing::Test {
protected:
    RewardScreensTest() : saved(BuildSettings::Get()) {}
    ~RewardScreensTest() override { BuildSettings::Set(saved); }

    void SetUp() override {
        RegisterGameArt();
        RegisterRewardScreens();
        ConnectRewardScreens();
        TableDataManager::Instance();
        TaskDataManager::Instance().InitDataM();
        GameDataManager::Instance().LoginInit("dev");
        StageManager::showMoney = true;
        world.Step();
    }
    void TearDown() override { StageManager::showMoney = false; }

    // The ad manager with a fill rate (1: every video can be shown) and a 1-second video.
    SDKManager& StartAds(double fill = 1) {
        BuildSettings s;
        s.adAppKey = "1a2b3c4d";
        s.adFillRate = fill;
        s.adVideoSeconds = 1;
        BuildSettings::Set(s);
        Facade::SetManagerHost(GameObject::Create("GameManager", GameObject::Create("_MainGameEntry")));
        SDKManager* sdk = AppFacade::Instance().AddManager<SDKManager>("SDKManager");
        sdk->Init();
        if (fill > 0) {
            EXPECT_TRUE(world.StepUntil([] { return AdService::Current().IsRewardedVideoAvailable(); }, 200));
        }
        return *sdk;
    }
    // Lets a shown video run to its end; its reward reaches the game on the next frame.
    void WatchVideo() {
        ASSERT_TRUE(AdService::Current().IsShowing());
        ASSERT_TRUE(world.StepUntil([] { return !AdService::Current().IsShowing(); }, 400));
        world.Step(2);
    }

    ShowRewardScreen* Reward(const RewardRequest& r) {
        EXPECT_TRUE(RewardScreenLink::Get().ShowReward(r));
        world.Step();
        return OpenReward();
    }
    ShowRewardScreen* OpenReward() {
        if (auto* top = GUIManager::Instance().GetTheTopUI<ShowRewardScreen>()) return top;
        return GUIManager::Instance().GetTopUI<ShowRewardScreen>();
    }
    // How many screens of a kind are open (shown, on either layer).
    template <class T>
    static int Count() {
        int n = 0;
        auto walk = [&n](auto& self, GameObject* go) -> void {
            if (!go || !go->activeInHierarchy()) return;
            if (go->GetComponent<T>()) ++n;
            for (auto& child : go->children()) self(self, child.get());
        };
        auto& gui = GUIManager::Instance();
        if (gui.rootCanvas()) walk(walk, gui.rootCanvas()->gameObject());
        if (gui.topCanvas() && gui.topCanvas() != gui.rootCanvas()) walk(walk, gui.topCanvas()->gameObject());
        return n;
    }
    void Click(Component* c) { world.ClickAt(TestWorld::WorldCenter(c->gameObject())); }
    std::string Tip() { return TipPanel::Instance()->text->text(); }
    PlayerData& Player() { return GameDataManager::Instance().playerData(); }

    BuildSettings saved;
    TestWorld world{1.0 / 45.0};
};

}  // namespace rewardtest
