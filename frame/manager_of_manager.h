#pragma once
// Starts and stops the data managers. They stop in another order than they start: the player
// record is written before the task record's owner goes.
#include "frame/singleton.h"

class ManagerOfManager : public Singleton<ManagerOfManager> {
public:
    // Tables, tasks, player data.
    void InitAllManagerM();
    // Every manager saves, then tables, player data, tasks are torn down. Runs twice at exit (quit
    // and the entry's destruction); the second run finds nothing left to save.
    void DestroyAllManagerM();
};
