// The solution's playback controls in the bottom panel of "HUD(Vertical)", five across.
#include <iterator>

#include "hud/hud_keys.h"
#include "hud/hud_layout_kit.h"
#include "hud/hud_solution_controls.h"
#include "platform/input_queue.h"
#include "platform/ui/button.h"

using namespace hudkit;

void BuildHudSolutionControls(HudSolutionControls& controls, HudKeys& keys, GameObject* container) {
    struct Action {
        const char* name;
        const char* icon;
        const char* label;
        HudKeys::Key key;
        void (HudSolutionControls::*handler)();
    };
    const Action solution[] = {
        {"Exit", "Sprites/icon_close", "Exit", {'x', 0, "X"}, &HudSolutionControls::OnExitSolutionPressed},
        {"Pause",
         "Sprites/icon_lock",
         "Pause",
         {Key::Space, 0, "Space"},
         &HudSolutionControls::OnPauseSolutionPressed},
        {"Play", "Sprites/icon_play_ad", "Play", {'1', 0, "1"}, &HudSolutionControls::OnPlaySolutionPressed},
        {"X2", "Sprites/icon_play_ad", "2x", {'2', 0, "2"}, &HudSolutionControls::OnX2SolutionPressed},
        {"X3", "Sprites/icon_play_ad", "3x", {'3', 0, "3"}, &HudSolutionControls::OnX3SolutionPressed},
    };
    const float pitch = 1080.f / float(std::size(solution));
    float x = pitch / 2;
    HudSolutionControls* part = &controls;
    for (const Action& a : solution) {
        Button* b = ActionButton(container, a.name, {x, 90}, {146, 166}, a.icon, a.label, a.key.label);
        auto handler = a.handler;
        b->onClick.AddListener([part, handler] { (part->*handler)(); });
        keys.Add(a.key, b);
        x += pitch;
    }
}
