#include "hud/hud_solution_controls.h"

#include "hud/hide_bottom_panel_anim.h"
#include "hud/hud_controller.h"
#include "table/command_list_updater.h"
#include "table/stage_manager.h"
#include "view/smooth_movement_manager.h"
#include "view/stage_view.h"
#include "view/stage_view_helper.h"

namespace {
void setMovingSpeed(Speed speed) {
    if (StageView* view = StageView::Instance())
        if (SolitaireStageViewHelperClass* helper = view->helper())
            if (helper->movementManager) helper->movementManager->SetMovingSpeed(speed);
}

CommandListUpdater* solutionPlayer() {
    StageManager* sm = StageManager::Instance();
    return sm ? sm->commandUpdater : nullptr;
}
}  // namespace

void HudSolutionControls::ShowControls(bool shown) {
    if (bottomPanel) bottomPanel->ShowSolutionControlls(shown);
    if (bottomPanelLandscape) bottomPanelLandscape->ShowSolutionControlls(shown);
}

void HudSolutionControls::ToggleBottomPanel() {
    isBottomPanelShown = !isBottomPanelShown;
    if (bottomPanel) bottomPanel->ShowPanel(isBottomPanelShown);
    if (bottomPanelLandscape) bottomPanelLandscape->ShowPanel(isBottomPanelShown);
}

void HudSolutionControls::OnExitSolutionPressed() {
    if (hud_.managerHUD) hud_.managerHUD->OnExitSolution();
}

void HudSolutionControls::OnPauseSolutionPressed() {
    if (CommandListUpdater* p = solutionPlayer()) p->Pause();
}

void HudSolutionControls::OnPlaySolutionPressed() {
    if (CommandListUpdater* p = solutionPlayer()) p->Continue();
    setMovingSpeed(Speed::Solution1x);
}

void HudSolutionControls::OnX2SolutionPressed() {
    if (CommandListUpdater* p = solutionPlayer()) p->Continue();
    setMovingSpeed(Speed::Solution2x);
}

void HudSolutionControls::OnX3SolutionPressed() {
    if (CommandListUpdater* p = solutionPlayer()) p->Continue();
    setMovingSpeed(Speed::Solution3x);
}
