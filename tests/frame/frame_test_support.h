#pragma once
// Shared pieces of the frame tests: stand-in data managers that record their calls.
#include <memory>
#include <string>
#include <vector>

#include "frame/manager_of_manager.h"
#include "frame/play_world.h"
#include "frame/singleton.h"

// Records "<name>.InitDataM" and "<name>.DestroyM" into a shared journal.
class RecordingDataManager : public SingletonBase {
public:
    RecordingDataManager(std::string name, std::vector<std::string>* journal)
        : name_(std::move(name)), journal_(journal) {}
    void InitDataM() override { journal_->push_back(name_ + ".InitDataM"); }
    void DestroyM() override { journal_->push_back(name_ + ".DestroyM"); }

private:
    std::string name_;
    std::vector<std::string>* journal_;
};

struct RecordingDataManagers {
    std::vector<std::string> journal;
    RecordingDataManager table{"Table", &journal}, task{"Task", &journal}, game{"Game", &journal};
    int enterPlayWorld = 0;

    // Counts the entries into play that the loading asks for.
    struct PlayWorld : NullPlayWorld {
        explicit PlayWorld(int& n) : entered(n) {}
        void EnterPlayWorld() override { ++entered; }
        int& entered;
    } playWorld{enterPlayWorld};

    void Install() {
        auto& managers = ManagerOfManager::Instance();
        managers.SetDataManager(DataManagerSlot::Table, [this] { return &table; });
        managers.SetDataManager(DataManagerSlot::Task, [this] { return &task; });
        managers.SetDataManager(DataManagerSlot::Game, [this] { return &game; });
        PlayWorldLink::Set(&playWorld);
    }
};
