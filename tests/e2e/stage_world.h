#pragma once
// The whole table of tests/support/table_world.h with the program's autoplayer, which plays the
// deal's stored solution through the pointer like a person.
#include "app/game_links.h"
#include "drivers/autoplay.h"
#include "tests/support/table_world.h"

namespace stagetest {

class StageWorld : public TableWorld {
public:
    // The program's links to the screens above the table are wired in the new world first.
    explicit StageWorld(Mode mode = {}, const std::function<void()>& beforeTable = {})
        : TableWorld(mode, [beforeTable] {
              WireGameLinks();
              if (beforeTable) beforeTable();
          }) {}

    void StartAutoplayer() { autoplayer = GameObject::Create("Autoplayer")->AddComponent<Autoplayer>(true); }
    // Plays the stored solution through the pointer until the game is won.
    bool PlayToWin(int maxFrames = 45 * 600) {
        StartAutoplayer();
        return world.StepUntil([&] { return rules().isGameWin; }, maxFrames);
    }

    Autoplayer* autoplayer = nullptr;
};

}  // namespace stagetest
