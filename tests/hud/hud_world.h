#pragma once
// The whole table with the real HUD on it, headless.
#include "hud/hud_controller.h"
#include "tests/e2e/stage_world.h"

namespace hudtest {

struct HudWorld : stagetest::StageWorld {
    explicit HudWorld(stagetest::Mode mode = {}) : StageWorld(mode) {
        hud = HUDController::instance();
        world.Step(2);
    }
    HUDController* hud = nullptr;
};

}  // namespace hudtest
