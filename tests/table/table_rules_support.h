#pragma once
// A small table for the rules tests: a headless world with the statistics component in its
// scene, a logged-in player, the economy's hooks recording what they were asked, and the task
// manager with one daily task per kind of event, whose progress tells what was reported.
#include <climits>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "economy/game_data_manager.h"
#include "economy/table_data_manager.h"
#include "economy/task_data_manager.h"
#include "economy/wallet_display.h"
#include "frame/controller.h"
#include "frame/noti_const.h"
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

// Turns the task manager's progress messages back into the events that raised them: each kind of
// event has its own daily task with a goal out of reach, so the change of its progress is the amount.
class TaskEventRecorder : public IView {
public:
    TaskEventRecorder() {
        const std::pair<eTaskType, ResourceType> kinds[] = {
            {eTaskType::win, ResourceType::None},        {eTaskType::get, ResourceType::GOLD},
            {eTaskType::get, ResourceType::MONEY},       {eTaskType::get, ResourceType::Score},
            {eTaskType::cost, ResourceType::Undo},       {eTaskType::cost, ResourceType::Tips},
            {eTaskType::loginDays, ResourceType::None},  {eTaskType::useLuckTurn, ResourceType::None},
            {eTaskType::onLineGift, ResourceType::None}, {eTaskType::getEveryReward, ResourceType::None},
            {eTaskType::getSkin, ResourceType::None},    {eTaskType::finishEveryTask, ResourceType::None}};
        TableDataManager::Instance();
        TableDataManager::mDialyTaskTableData.clear();
        int id = 1;
        for (auto [type, res] : kinds) {
            DailyTaskTableData row;
            row.mBaseID = id++;
            row.mTaskType = type;
            row.mTargetItemType = res;
            row.mNeedCount = INT_MAX;
            TableDataManager::mDialyTaskTableData.push_back(row);
        }
        TaskDataManager::Instance().InitDataM();
        Controller::Instance().RegisterViewCommand(this, {NotiConst::UPDATE_DAILYTASKINFO});
    }
    void OnMessage(const IMessage& m) override {
        int id = std::any_cast<int>(m.Body());
        DailyTaskInfo* t = TaskDataManager::Instance().GetDailyTaskInfo(id);
        int before = last[id];
        last[id] = t->mProgress;
        calls.push_back({t->mBaseInfo.mTaskType, t->mBaseInfo.mTargetItemType, t->mProgress - before});
    }

    std::vector<TaskCall> calls;
    std::map<int, int> last;
};

class TableRulesWorld {
public:
    TableRulesWorld() {
        GameSettings::Reset();
        GameObject* go = GameObject::Create("StatsSettings");
        stats = go->AddComponent<StatsSettings>();
        world.Step();  // Start loads the (empty) record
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
    TaskEventRecorder recorder;
    std::vector<TaskCall>& tasks = recorder.calls;
    std::vector<ResourceType> bars;
    std::vector<std::pair<int, bool>> dialy;
    int shownScore = -1;
    int shownMoves = -1;
};
