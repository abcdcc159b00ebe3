// The end of a game: the auto-complete offer and run, the win sequence, giving up, the replay of
// the stored solution and the handlers that scene buttons bind.
#include <climits>

#include "economy/game_data_manager.h"
#include "economy/task_data_manager.h"
#include "engine/solitaire.h"
#include "platform/log.h"
#include "services/ad_placements.h"
#include "services/sdk_manager.h"
#include "table/command_builder.h"
#include "table/command_executor.h"
#include "table/command_list_updater.h"
#include "table/game_settings.h"
#include "table/stage_manager.h"
#include "table/stats_settings.h"
#include "table/strings_convert.h"

namespace {

GameSettings& settings() {
    return GameSettings::Instance();
}

// Float seconds as whole seconds, truncated; 0 for anything not positive.
int wholeSeconds(float seconds) {
    if (!(seconds > 0)) return 0;
    if (seconds >= float(INT_MAX)) return INT_MAX;
    return int(seconds);
}

}  // namespace

int StageManager::TimeBonus(float seconds) {
    // A game of no measured time (or a broken clock) earns no bonus rather than a division by 0.
    if (!(seconds > 0)) return 0;
    const float bonus = (1.0f / seconds) * 10000.0f;
    if (!(bonus < float(INT_MAX))) return INT_MAX;
    return int(bonus);
}

// ---------------------------------------------------------------------------------------------
// Auto-complete

void StageManager::CheckFinihUpdate() {
    if (!solitaire) return;
    ManagerLogic& ml = *managerLogic;
    // A new deal or a restart in the meantime drops the delayed step: the fresh deal must not be
    // offered the auto-complete or counted as won for the game that was left.
    const int deal = dealSerial;
    if (ml.isAllowAutoComplete && IsRuleAprooveAutoComplete()) {
        ml.isAllowAutoComplete = false;
        runAter(
            [this, deal] {
                if (deal == dealSerial) PopUpAutoComplete();
            },
            kOfferDelay);
    }
    if (ml.isAllowFinish && solitaire->IsComplete()) {
        ml.isAllowFinish = false;
        runAter(
            [this, deal] {
                // Counted already when the player left the finished deal (CountFinishedGame).
                if (deal != dealSerial || managerLogic->isGameWin) return;
                // An undo in the meantime took a card off again: no win yet, watch for the next one.
                if (!solitaire || !solitaire->IsComplete()) {
                    managerLogic->isAllowFinish = true;
                    return;
                }
                OnGameCompleted();
            },
            kWinDelay);
    }
}

bool StageManager::IsRuleAprooveAutoComplete() {
    return solitaire && solitaire->IsCommunityHasAllOpenCard();
}

void StageManager::PopUpAutoComplete() {
    StageHudLink::Get().VisibleButtonComplete(true);
}

void StageManager::AutoCompleteGame() {
    managerLogic->isAllowBlinkHint = false;
    if (viewer) viewer->UnblinkAll();
    setMovingSpeed(Speed::AutoComplete);
    startAutoMove();
    StageHudLink::Get().VisibleButtonComplete(false);
    // The overlay keeps the player's hands off the table until the next deal.
    StageHudLink::Get().ShowTriggerLess({});
}

Routine StageManager::VisibleButtonComplete() {
    co_await Wait(kRecheckDelay);
    if (!IsRuleAprooveAutoComplete()) {
        StageHudLink::Get().VisibleButtonComplete(false);
        managerLogic->isAllowAutoComplete = true;
    }
}

void StageManager::ResetAllowAutoComplete(bool allow) {
    managerLogic->isAllowAutoComplete = allow;
}

// ---------------------------------------------------------------------------------------------
// Win

void StageManager::OnGameCompleted() {
    ManagerLogic& ml = *managerLogic;
    ml.isGameWin = true;
    PlayerData& p = GameDataManager::Instance().playerData();
    StatsSettings& stats = StatsSettings::Instance();
    const int type = ml.GetGameTypeIndex();
    const int record = stats.shortestTime[type];
    isBestTime = record == 0 || wholeSeconds(p.mTimer) < record;
    AddScoreTimeBonus();
    ml.SetStopStatsAndSetting();
    ml.SetStatsStreak();
    ml.SetStatsData(p);
    // The player record is kept after every win, so a quit on the win screens loses nothing.
    GameDataManager::Instance().Save();
    cue("Win");
    StageHudLink::Get().VisibleLayout(false);
    StageHudLink::Get().SetSolutionLayout(false);
    StageHudLink::Get().HideFlyGift();
    ++winSequenceCount;
    showWinWindow();
}

void StageManager::AddScoreTimeBonus() {
    PlayerData& p = GameDataManager::Instance().playerData();
    // The bonus is score only: no coins and no task progress.
    p.mScore += TimeBonus(p.mTimer);
    StageHudLink::Get().SetScore(p.mScore);
}

void StageManager::OnCardDance() {
    if (!settings().isCongratsScreenSet) {
        OnGameCompletedAction();
        return;
    }
    cue("Claps");
    // A dance left behind by a new deal (its overlay tapped late) no longer ends that game.
    const int deal = dealSerial;
    showDance([this, deal] {
        if (deal == dealSerial) OnGameCompletedAction();
    });
}

void StageManager::OnGameCompletedAction() {
    PopUpReturnToMenu();
}

void StageManager::PopUpReturnToMenu() {
    PlayerData& p = GameDataManager::Instance().playerData();
    StatsSettings& stats = StatsSettings::Instance();
    const int type = managerLogic->GetGameTypeIndex();
    std::vector<StageResultLine> lines = {
        {std::to_string(p.mScore), std::to_string(stats.topScore[type])},
        {StringsConvert::ConvertToMinutesSeconds(wholeSeconds(p.mTimer)),
         StringsConvert::ConvertToMinutesSeconds(stats.shortestTime[type])},
        {std::to_string(p.mMoves), std::to_string(stats.moves[type])},
    };
    auto open = [this, lines] { showResultWindow(lines); };
    if (SDKManager* sdk = SDKManager::Instance())
        sdk->PlayInterstitialAD(AdPlacement::WinAD, open, open);
    else
        open();  // no advertisement service: the result window comes at once, as after a failed ad
}

// ---------------------------------------------------------------------------------------------
// Giving up

void StageManager::OnNoUsefulHintsPressed() {
    Log::Error("OnNoUsefulHintsPressed");
    managerLogic->isGameWin = false;
    managerLogic->SetStatsLoss();
    managerLogic->SetStopStatsAndSetting();
    StageHudLink::Get().SetSolutionLayout(false);
    OnGameCompletedAction();
}

// ---------------------------------------------------------------------------------------------
// Solution replay

void StageManager::OnSolutionPressed() {
    cue("Up");
    if (viewer) viewer->UnblinkAll();
    StartCoroutine(ShowSolution());
}

Routine StageManager::ShowSolution() {
    GeneralRestartGame();
    replayingSolution = true;
    StageHudLink::Get().SetSolutionLayout(true);
    const int deal = dealSerial;
    co_await Wait(kReplayDelay);
    // A deal made during the wait is the player's own game, not a replay.
    if (!solitaire || !commandBuilder || deal != dealSerial) co_return;
    setMovingSpeed(Speed::Solution1x);
    auto list =
        commandBuilder->ConvertContractCommandToICommand(solitaire->GetSolution(), settings().isOneCardSet);
    StageHudLink::Get().ShowTriggerLess({});
    if (CommandListUpdater* u = updater()) u->ExecuteList(list, {}, [this] { PopUpExitSolution(); });
    // A replayed game is never won and never offered the auto-complete.
    managerLogic->isAllowAutoComplete = false;
    managerLogic->isAllowFinish = false;
}

void StageManager::OnExitSolution() {
    if (CommandListUpdater* u = updater()) u->Pause();
    PopUpExitSolution();
}

void StageManager::PopUpExitSolution() {
    StageDialogRequest request;
    request.title = "DONE";
    request.text = "Would you like to start a new game?";
    request.buttons = {{"New Game", 2, [this] { OnSolutionNewGame(); }},
                       {"Restart", 0, [this] { OnSolutionRestart(); }}};
    request.adLook = false;
    showDialog(std::move(request));
}

void StageManager::OnSolutionNewGame() {
    clearAllDataCard(true);
    closeDialog();
    managerLogic->SetStopStatsAndSetting();
    GeneralNewGame();
}

void StageManager::OnSolutionRestart() {
    clearAllDataCard(true);
    closeDialog();
    GeneralRestartGame();
}

void StageManager::OnComplete80() {
    if (!solitaire || !commandBuilder) return;
    auto list =
        commandBuilder->ConvertContractCommandToICommand(solitaire->GetSolution(), settings().isOneCardSet);
    if (int(list.size()) <= kComplete80Left) return;
    for (size_t i = 0; i + kComplete80Left < list.size(); ++i) executeRecorded(list[i]);
}

// ---------------------------------------------------------------------------------------------
// Scene-bound handlers

void StageManager::OnReturnContinue() {
    closeTopScreen();
}

void StageManager::OnReturnSolution() {
    closeTopScreen();
    StartCoroutine(ShowSolution());
}

void StageManager::OnReturnRetry() {
    closeTopScreen();
    GeneralRestartGame();
}

void StageManager::OnReturnReplay() {
    closeTopScreen();
    GeneralRestartGame();
}

void StageManager::OnReturnMenuClose() {
    closeTopScreen();
    managerLogic->SetStopStatsAndSetting();
    GeneralNewGame();
}

void StageManager::OnStageCancel() {
    closeTopScreen();
}

void StageManager::OnManual() {
    closeTopScreen();
}

void StageManager::OnWinDealGame() {
    GameDataManager& data = GameDataManager::Instance();
    data.RestSingleData();
    data.Save();
    auto next = [this] {
        GameDataManager& d = GameDataManager::Instance();
        managerLogic->AddDialyProgram();
        d.Save();
        settings().randomDeal = false;
        closeTopScreen();
        managerLogic->SetStopStatsAndSetting();
        StageHudLink::Get().VisibleLayout(true);
        closeTopScreen();
        TaskDataManager::Instance().AppendTaskInfo(eTaskType::win, ResourceType::None, 1);
        GeneralNewGame();
    };
    if (SDKManager* sdk = SDKManager::Instance())
        sdk->PlayRewardVideo(AdPlacement::NewGameAd, next, next);
    else
        next();
}
