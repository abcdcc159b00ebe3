#pragma once
// Shared pieces of the frame tests: stand-in data managers that record their calls.
#include <memory>
#include <string>
#include <vector>

#include "frame/singleton.h"
#include "frame/startup_hooks.h"

// Records "<name>.InitDataM", "<name>.SaveDataM" and "<name>.DestroyM" into a shared journal.
class RecordingDataManager : public SingletonBase {
public:
    RecordingDataManager(std::string name, std::vector<std::string>* journal)
        : name_(std::move(name)), journal_(journal) {}
    void InitDataM() override { journal_->push_back(name_ + ".InitDataM"); }
    void SaveDataM() override { journal_->push_back(name_ + ".SaveDataM"); }
    void DestroyM() override { journal_->push_back(name_ + ".DestroyM"); }

private:
    std::string name_;
    std::vector<std::string>* journal_;
};

struct RecordingDataManagers {
    std::vector<std::string> journal;
    RecordingDataManager table{"Table", &journal}, task{"Task", &journal}, game{"Game", &journal};
    int enterPlayWorld = 0;

    void Install() {
        auto& hooks = StartupHooks::Instance();
        hooks.SetDataManager(DataManagerSlot::Table, [this] { return &table; });
        hooks.SetDataManager(DataManagerSlot::Task, [this] { return &task; });
        hooks.SetDataManager(DataManagerSlot::Game, [this] { return &game; });
        hooks.enterPlayWorld = [this] { ++enterPlayWorld; };
    }
};
