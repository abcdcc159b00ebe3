#pragma once
// A small table for the rules tests: a headless world with the statistics component in its
// scene, a logged-in player and the economy's hooks recording what they were asked.
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "economy/economy_hooks.h"
#include "economy/game_data_manager.h"
#include "economy/wallet_display.h"
#include "platform/object.h"
#include "platform/testing/test_world.h"
#include "table/game_settings.h"
#include "table/manager_logic.h"
#include "table/stats_settings.h"
#include "tests/support/hud_probe.h"

struct TaskCall {
    eTaskType type;
    ResourceType res;
    int amount;
    bool operator==(const TaskCall&) const = default;
};

class TableRulesWorld {
public:
    TableRulesWorld() {
        GameSettings::Reset();
        GameObject* go = GameObject::Create("StatsSettings");
        stats = go->AddComponent<StatsSettings>();
        world.Step();  // Start loads the (empty) record
        auto& h = EconomyHooks::Instance();
        h.appendTaskInfo = [this](eTaskType t, ResourceType r, int a) { tasks.push_back({t, r, a}); };
        WalletDisplayLink::Set(&wallet);
        hud.setScore = [this](int s) { shownScore = s; };
        hud.setMove = [this](int m) { shownMoves = m; };
        GameDataManager::Instance().LoginInit("device");
        tasks.clear();
    }
    ~TableRulesWorld() { GameSettings::Reset(); }

    PlayerData& player() { return GameDataManager::Instance().playerData(); }
    GameSettings& settings() { return GameSettings::Instance(); }
    void useMode(bool oneCard, int scoring /* 0 standard, 1 Vegas, 2 cumulative */) {
        auto& s = settings();
        s.isOneCardSet = oneCard;
        s.isStandardSet = scoring == 0;
        s.isVegasSet = scoring == 1;
        s.isCumulativeVegasSet = scoring == 2;
    }

    // The HUD's wallet side, recording what it was asked to show.
    struct Wallet : NullWalletDisplay {
        explicit Wallet(TableRulesWorld* owner) : t(owner) {}
        void UpdateBarValue(ResourceType r) override { t->bars.push_back(r); }
        void UpdateDialyProgress(int w, bool show) override { t->dialy.push_back({w, show}); }
        void ShowAddScoreAni(int where, int value) override {
            if (t->onScoreAni) t->onScoreAni(where, value);
        }
        TableRulesWorld* t;
    };

    TestWorld world;
    Wallet wallet{this};
    HudProbe hud;
    std::function<void(int, int)> onScoreAni;
    StatsSettings* stats = nullptr;
    ManagerLogic logic;
    std::vector<TaskCall> tasks;
    std::vector<ResourceType> bars;
    std::vector<std::pair<int, bool>> dialy;
    int shownScore = -1;
    int shownMoves = -1;
};
