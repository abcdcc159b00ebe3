#pragma once
// The settings screen and the skin shop over the real table in the headless world: the table
// scene with its stage manager, flow dispatcher, statistics and game in progress, a logged-in
// player, the real advertisements over their stand-in (filling, or never filling), and the sound
// on the null audio device. Dialogs are caught on their way to the dialog window, so a test can
// press their buttons as the player would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/game_data_manager.h"
#include "economy/player_data.h"
#include "economy/tip_panel.h"
#include "engine/solitaire.h"
#include "frame/app_facade.h"
#include "frame/build_settings.h"
#include "frame/gui_manager.h"
#include "platform/audio/audio_output.h"
#include "platform/render/renderer.h"
#include "platform/testing/test_world.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/text.h"
#include "screens/settings/register_settings_screens.h"
#include "screens/settings/settings_screen.h"
#include "screens/skins/register_skin_screens.h"
#include "screens/skins/skin_shop_screen.h"
#include "services/sdk_manager.h"
#include "table/continue_mode_game.h"
#include "table/game_flow_dispatcher.h"
#include "table/game_settings.h"
#include "table/stage_manager.h"
#include "table/stats_settings.h"
#include "tests/support/hud_probe.h"
#include "view/art/game_art.h"
#include "view/card_item.h"
#include "view/stage_view_helper.h"
#include "view/table_scene.h"

namespace settingstest {

class SettingsFixture : public ::testing::Test {
protected:
    // `fill`: whether the ad stand-in has videos to show.
    explicit SettingsFixture(bool fill = true) : world(1.0 / 45.0), saved(BuildSettings::Get()) {
        GameSettings::Reset();
        RegisterGameArt();
        RegisterSettingsScreens();
        RegisterSkinScreens();
        BuildSettings build = saved;
        build.adFillRate = fill ? 1 : 0;
        build.adVideoSeconds = 1;
        BuildSettings::Set(build);
        Facade::SetManagerHost(GameObject::Create("GameManager", GameObject::Create("_MainGameEntry")));
        AppFacade::Instance().AddManager<SDKManager>("SDKManager")->Init();
        GUIManager::Instance();
        windows.showDialog = [this](const StageDialogRequest& r) { dialogs.push_back(r); };
        hud.setScore = [this](int score) { hudScores.push_back(score); };
    }
    ~SettingsFixture() override { BuildSettings::Set(saved); }

    // The table with a dealt game, at rest.
    void BuildTable() {
        scene = BuildTableScene();
        GameObject::Create("StatsSettings", scene.root)->AddComponent<StatsSettings>();
        stage = GameObject::Create("StageManager", scene.root)->AddComponent<StageManager>();
        GameObject::Create("GameFlowDispatcher", scene.root)->AddComponent<GameFlowDispatcher>();
        GameObject::Create("ContinueModeGame", scene.root)->AddComponent<ContinueModeGame>();
        GameDataManager::Instance().LoginInit("device");
        world.Step();
        Settle(nullptr);
    }
    // Waits for a deal other than `previous` to lie at rest.
    void Settle(const Solitaire* previous) {
        ASSERT_TRUE(world.StepUntil(
            [&] {
                return stage->GetSolitaire() && stage->GetSolitaire() != previous &&
                       !scene.helper->IsDealing() && scene.helper->IsSettled();
            },
            45 * 30));
        world.Step(2);
    }
    // Lets the ad stand-in load its first videos.
    void AdsLoaded() { world.RunFor(1.5); }

    SettingsScreen* OpenSettings() {
        SettingsScreen* shown = nullptr;
        GUIManager::Instance().ShowUI<SettingsScreen>("SettingsScreen", true, true,
                                                      [&](SettingsScreen* s) { shown = s; });
        world.Step(2);
        return shown;
    }
    // A click on the control at `path` under the open settings screen ("Panel/Sound").
    void Click(const std::string& path) {
        GameObject* screen = GUIManager::Instance().FindUI("SettingsScreen");
        GameObject* go = screen ? screen->FindChild(path) : nullptr;
        ASSERT_NE(go, nullptr) << path;
        world.ClickAt(TestWorld::WorldCenter(go));
    }
    // Presses a button of the last dialog asked for.
    void Answer(const std::string& caption) {
        ASSERT_FALSE(dialogs.empty());
        for (auto& b : dialogs.back().buttons)
            if (b.text == caption) {
                auto action = b.action;
                action();
                world.Step();
                return;
            }
        FAIL() << "no button " << caption;
    }
    // Waits out a rewarded video or interstitial.
    void WatchAd() { world.RunFor(1.6); }

    // Sound cues played so far, by clip name prefix ("up_", "down_").
    int Played(const std::string& prefix) const {
        int n = 0;
        for (auto& p : AudioOutput::Current().nullDevice()->played()) n += p.clip.rfind(prefix, 0) == 0;
        return n;
    }
    std::vector<std::string> Ads() const {
        std::vector<std::string> out;
        for (auto& line : world.logLines())
            for (const char* ask : {"PlayInterstitialAD:", "PlayRewardAD:"})
                if (line.text.rfind(ask, 0) == 0) out.push_back(line.text.substr(std::string(ask).size()));
        return out;
    }
    std::string Tip() { return TipPanel::Instance()->text->text(); }
    // Cards on the waste, as the table shows them.
    int WasteCards() {
        int n = 0;
        for (auto& c : scene.helper->GetAllCards())
            n += c.zone == IDebugCardInfo::Zone::Deck && c.zoneIndex == 1;
        return n;
    }
    void TapStock() {
        world.ClickAt(TestWorld::WorldCenter(scene.helper->GetStockStack()->gameObject()));
        ASSERT_TRUE(world.StepUntil([&] { return scene.helper->IsSettled(); }, 45 * 5));
        world.Step();
    }
    void SavePicture(const std::string& file, int width = 540, int height = 960) {
        auto renderer = MakeOffscreenRenderer(width, height);
        ASSERT_TRUE(renderer);
        DrawList list;
        BuildDrawList(world.world(), list);
        renderer->Draw(list);
        EXPECT_TRUE(renderer->SaveScreenshot(std::string(SOLITAIRE_BINARY_DIR) + "/" + file));
    }

    GameSettings& settings() { return GameSettings::Instance(); }
    PlayerData& player() { return GameDataManager::Instance().playerData(); }

    TestWorld world;
    BuildSettings saved;
    HudProbe hud;
    EndWindowsProbe windows;
    std::vector<StageDialogRequest> dialogs;
    std::vector<int> hudScores;
    TableScene scene;
    StageManager* stage = nullptr;
};

}  // namespace settingstest
