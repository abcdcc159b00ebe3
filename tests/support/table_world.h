#pragma once
// A whole table in the headless world, for the tests of the game's folders (the whole-program
// tests add the autoplayer in tests/e2e/stage_world.h): the real table scene, the stage manager, the flow
// dispatcher and the statistics, a logged-in player and one fixed solved deal per draw mode. The
// stage manager's seams to parts that come later (HUD, dialogs) record what they were asked. The
// advertisements are the real ones over a stand-in that never fills, so an ad's refusal path runs
// at once; the sound is the real one on the null audio device, which remembers every clip.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/game_data_manager.h"
#include "engine/deal_library.h"
#include "engine/solitaire.h"
#include "frame/app_facade.h"
#include "frame/build_settings.h"
#include "frame/gui_manager.h"
#include "platform/application.h"
#include "platform/audio/audio_output.h"
#include "platform/testing/test_world.h"
#include "services/sdk_manager.h"
#include "table/game_flow_dispatcher.h"
#include "table/game_settings.h"
#include "table/stage_manager.h"
#include "table/stage_objects.h"
#include "table/stats_settings.h"
#include "tests/e2e/fixed_deals.h"
#include "tests/support/hud_probe.h"
#include "view/card_item.h"
#include "view/card_shaker_anim.h"
#include "view/stage_view_helper.h"
#include "view/table_scene.h"
#include "view/view_screen.h"

namespace stagetest {

enum class Scoring { Standard, Vegas, CumulativeVegas };

struct Mode {
    bool oneCard = true;
    Scoring scoring = Scoring::Standard;
};

inline void UseMode(Mode mode) {
    auto& s = GameSettings::Instance();
    s.isOneCardSet = mode.oneCard;
    s.isStandardSet = mode.scoring == Scoring::Standard;
    s.isVegasSet = mode.scoring == Scoring::Vegas;
    s.isCumulativeVegasSet = mode.scoring == Scoring::CumulativeVegas;
}

class TableWorld {
public:
    // `beforeTable` runs in the new world just before the table is built.
    explicit TableWorld(Mode mode = {}, const std::function<void()>& beforeTable = {}) : world(1.0 / 45.0) {
        GameSettings::Reset();
        SolutionAsset::SetTextLoader([](bool isOneCard) {
            return isOneCard ? OnePairLibrary(kDrawOneDeal, kDrawOneSolution)
                             : OnePairLibrary(kDrawThreeDeal, kDrawThreeSolution);
        });
        UseMode(mode);
        // The live verdict answers from its own thread whenever its search ends, and its answer
        // changes the hint and may open its offer: the tables of the other tests keep to the
        // rules alone, so that what they see does not depend on when the answer comes. The
        // verdict's own tests switch it on.
        GameSettings::Instance().isVerdictSet = false;
        windows.showDialog = [this](const StageDialogRequest& r) {
            dialogs.push_back(r.title);
            dialogRequests.push_back(r);
        };
        savedBuild = BuildSettings::Get();
        BuildSettings noFill = savedBuild;
        noFill.adFillRate = 0;
        BuildSettings::Set(noFill);
        Facade::SetManagerHost(GameObject::Create("GameManager", GameObject::Create("_MainGameEntry")));
        AppFacade::Instance().AddManager<SDKManager>("SDKManager")->Init();
        windows.showResultWindow = [this](const std::vector<StageResultLine>& l, bool won) {
            resultLines = l;
            resultWon = won;
            ++resultWindows;
        };
        GUIManager::Instance();  // the screen manager that start-up makes
        if (beforeTable) beforeTable();
        scene = BuildTableScene();
        objects = AddStageObjects(scene.root);
        GameDataManager::Instance().LoginInit("device");
        world.Step();
        DealSettled();
    }
    virtual ~TableWorld() {
        Application::ResetQuit();  // Esc and the autoplayer may have asked to quit
        SolutionAsset::SetTextLoader({});
        GameSettings::Reset();
        BuildSettings::Set(savedBuild);
    }

    // The cues played so far, by the clip each one chose.
    std::vector<std::string> Cues() const {
        static const std::vector<std::pair<std::string, std::string>> prefixes = {
            {"missCard", "MissCard"},
            {"touchCard", "TouchCard"},
            {"startNew", "StartNew"},
            {"destroyKCard", "CardFound"},
            {"win_", "Win"},
            {"claps_", "Claps"},
            {"up_", "Up"},
            {"down_", "Down"},
            {"hintCard", "HintCard"},
            {"undoCard", "UndoCard"}};
        std::vector<std::string> out;
        for (auto& p : AudioOutput::Current().nullDevice()->played())
            for (auto& [prefix, cue] : prefixes)
                if (p.clip.rfind(prefix, 0) == 0) out.push_back(cue);
        return out;
    }
    // The ads asked for so far, by placement.
    std::vector<std::string> Ads() const {
        std::vector<std::string> out;
        for (auto& line : world.logLines())
            for (const char* ask : {"PlayInterstitialAD:", "PlayRewardAD:"})
                if (line.text.rfind(ask, 0) == 0) out.push_back(line.text.substr(std::string(ask).size()));
        return out;
    }

    StageManager& stage() { return *objects.stageManager; }
    ManagerLogic& rules() { return stage().GetManagerLogic(); }
    Solitaire& engine() { return *stage().GetSolitaire(); }
    PlayerData& player() { return GameDataManager::Instance().playerData(); }
    StatsSettings& stats() { return *objects.stats; }
    GameSettings& settings() { return GameSettings::Instance(); }
    SolitaireStageViewHelperClass& view() { return *scene.helper; }
    CardItem* card(int id) { return scene.helper->FindCard(id); }
    int type() { return rules().GetGameTypeIndex(); }

    // Waits until a deal is laid out and every card is at rest.
    void DealSettled(const Solitaire* previous = nullptr) {
        ASSERT_TRUE(world.StepUntil(
            [&] {
                return stage().GetSolitaire() && stage().GetSolitaire() != previous && !view().IsDealing() &&
                       view().IsSettled();
            },
            45 * 30));
        world.Step(2);
    }
    void Settle() {
        ASSERT_TRUE(world.StepUntil([&] { return view().IsSettled(); }, 45 * 10));
        world.Step();
    }

    // The centre of a card or slot root on the table, in world units.
    Vector2 At(int id) { return TestWorld::WorldCenter(card(id)->gameObject()); }
    // A tap on the stock, through the pointer.
    void TapStock() {
        world.ClickAt(At(engine().GetStackHolderId().DECK_STACK_HOLDER()));
        Settle();
    }

    // The cards shaking right now (a shake is how the table points at a hint).
    std::vector<int> Shaking() {
        std::vector<int> ids;
        for (CardItem* c : scene.root->GetComponentsInChildren<CardItem>())
            if (c->shaker() && c->shaker()->IsShaking()) ids.push_back(c->Id());
        return ids;
    }

    TestWorld world;
    HudProbe hud;  // the HUD and its windows, as the tests watch them
    EndWindowsProbe windows;
    TableScene scene;
    StageObjects objects;
    std::vector<std::string> dialogs;
    BuildSettings savedBuild;
    std::vector<StageDialogRequest> dialogRequests;
    std::vector<StageResultLine> resultLines;
    bool resultWon = false;
    int resultWindows = 0;
};

}  // namespace stagetest
