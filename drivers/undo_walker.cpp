#include "drivers/undo_walker.h"

#include <stdexcept>
#include <string>

#include "drivers/table_report.h"
#include "engine/debug_game.h"
#include "engine/solitaire.h"
#include "platform/application.h"
#include "platform/log.h"
#include "table/continue_match_link.h"
#include "table/stage_manager.h"
#include "table/stage_screens.h"
#include "view/stage_view_helper.h"

namespace {
// "agree", or "differ" with how many cards matched.
std::string Compare(StageManager& sm) {
    auto* view = dynamic_cast<const IDebugGame*>(sm.viewer);
    if (!view || !sm.GetSolitaire()) return "differ (no table)";
    try {
        const int matched = DebugGame::RunTests(*view, *sm.GetSolitaire());
        return matched == 52 ? "agree" : "differ (" + std::to_string(matched) + " cards match)";
    } catch (const std::exception& e) {
        return std::string("differ (") + e.what() + ")";
    }
}
}  // namespace

bool UndoWalker::tableAtRest() {
    auto* helper = SolitaireStageViewHelperClass::Instance();
    const bool still =
        helper && !helper->IsDealing() && helper->IsSettled() && !StageScreens::HasTopLayerScreen();
    stillFrames = still ? stillFrames + 1 : 0;
    return stillFrames >= kSettleFrames;
}

void UndoWalker::Update() {
    if (done) return;
    StageManager* sm = StageManager::Instance();
    if (!sm || !sm->GetSolitaire() || !ContinueMatchLink::LoadSuccess()) return;
    if (!tableAtRest()) return;
    if (!started) {
        started = true;
        Log::Info("autoplay: resumed: " + TableReport::Describe(*sm) + "; engine and view " + Compare(*sm));
    } else {
        Log::Info("autoplay: undo " + std::to_string(undos) + ": engine and view " + Compare(*sm));
    }
    if (sm->CheckCanUndoCommands()) {
        sm->OnUndoPressed();
        ++undos;
        stillFrames = 0;
        return;
    }
    Log::Info("autoplay: back at the deal after " + std::to_string(undos) + " undos: dealt " +
              TableReport::Digest(*sm->GetSolitaire()));
    done = true;
    if (headless) Application::Quit();
}
