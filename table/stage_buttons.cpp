#include <functional>

#include "economy/game_data_manager.h"
#include "services/ad_placements.h"
#include "services/sdk_manager.h"
#include "table/game_settings.h"
#include "table/i_game_end_windows.h"
#include "table/i_stage_hud.h"
#include "table/manager_logic.h"
#include "table/stage_dealing.h"
#include "table/stage_manager.h"

// The buttons of the game's end windows, bound by the scene: each closes the window it was
// pressed on, then goes on with the game as the button says.

namespace {

GameSettings& settings() {
    return GameSettings::Instance();
}

}  // namespace

void StageManager::OnReturnContinue() {
    GameEndWindowsLink::Get().CloseTopScreen();
}

void StageManager::OnReturnSolution() {
    GameEndWindowsLink::Get().CloseTopScreen();
    StartCoroutine(ShowSolution());
}

void StageManager::OnReturnRetry() {
    GameEndWindowsLink::Get().CloseTopScreen();
    dealing->GeneralRestartGame();
}

void StageManager::OnReturnReplay() {
    GameEndWindowsLink::Get().CloseTopScreen();
    dealing->GeneralRestartGame();
}

void StageManager::OnReturnMenuClose() {
    GameEndWindowsLink::Get().CloseTopScreen();
    managerLogic->SetStopStatsAndSetting();
    dealing->GeneralNewGame();
}

void StageManager::OnStageCancel() {
    GameEndWindowsLink::Get().CloseTopScreen();
}

void StageManager::OnManual() {
    GameEndWindowsLink::Get().CloseTopScreen();
}

void StageManager::OnWinDealGame() {
    GameDataManager& data = GameDataManager::Instance();
    data.RestSingleData();
    data.Save();
    auto next = [this] {
        StageManager& m = *this;
        GameDataManager& d = GameDataManager::Instance();
        m.managerLogic->ShowDialyProgress();  // counted at the win
        d.Save();
        settings().randomDeal = false;
        settings().isCalendarGame = false;  // the next deal is an ordinary one
        GameEndWindowsLink::Get().CloseTopScreen();
        m.managerLogic->SetStopStatsAndSetting();
        StageHudLink::Get().VisibleLayout(true);
        GameEndWindowsLink::Get().CloseTopScreen();
        m.dealing->GeneralNewGame();
    };
    if (SDKManager* sdk = SDKManager::Instance())
        sdk->PlayRewardVideo(AdPlacement::NewGameAd, next, next);
    else
        next();
}
