/*
 * Records whether the bottom panel is open, has the table's view settings updated when it opens,
 * and swaps its two sets of buttons.
 */
#include "hud/hide_bottom_panel_anim.h"

#include "view/stage_view.h"
#include "view/stage_view_helper.h"

void HideBottomPanelAnim::ShowPanel(bool open) {
    // The table's layout depends on how much room the panel leaves.
    if (open)
        if (StageView* view = StageView::Instance())
            if (SolitaireStageViewHelperClass* helper = view->helper()) helper->UpdateViewSettings();
    is_open = open;
    if (gameObject()->activeSelf()) anim = true;
}

// True shows the solution controls and hides the main buttons; a null container is skipped.
void HideBottomPanelAnim::ShowSolutionControlls(bool active) {
    if (mainButtonsContainer) mainButtonsContainer->SetActive(!active);
    if (solutionButtonsContainer) solutionButtonsContainer->SetActive(active);
}
