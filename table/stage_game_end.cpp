#include "table/stage_game_end.h"

#include <climits>
#include <string>
#include <vector>

#include "economy/game_data_manager.h"
#include "economy/task_data_manager.h"
#include "engine/solitaire.h"
#include "platform/log.h"
#include "services/ad_placements.h"
#include "services/sdk_manager.h"
#include "table/game_settings.h"
#include "table/i_stage_table_view.h"
#include "table/stage_dealing.h"
#include "table/stage_manager.h"
#include "table/stage_scoring.h"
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

// ---------------------------------------------------------------------------------------------
// Auto-complete

void StageGameEnd::CheckFinihUpdate() {
    StageManager& m = owner;
    if (!m.solitaire) return;
    ManagerLogic& ml = *m.managerLogic;
    // A new deal or a restart in the meantime drops the delayed step: the fresh deal must not be
    // offered the auto-complete or counted as won for the game that was left.
    const int deal = m.dealSerial;
    if (ml.isAllowAutoComplete && IsRuleAprooveAutoComplete()) {
        ml.isAllowAutoComplete = false;
        m.runAter(
            [this, deal] {
                if (deal == owner.dealSerial) PopUpAutoComplete();
            },
            StageManager::kOfferDelay);
    }
    if (ml.isAllowFinish && m.solitaire->IsComplete()) {
        ml.isAllowFinish = false;
        m.runAter(
            [this, deal] {
                // Counted already when the player left the finished deal (CountFinishedGame).
                if (deal != owner.dealSerial || owner.managerLogic->isGameWin) return;
                // An undo in the meantime took a card off again: no win yet, watch for the next one.
                if (!owner.solitaire || !owner.solitaire->IsComplete()) {
                    owner.managerLogic->isAllowFinish = true;
                    return;
                }
                OnGameCompleted();
            },
            StageManager::kWinDelay);
    }
}

bool StageGameEnd::IsRuleAprooveAutoComplete() const {
    return owner.solitaire && owner.solitaire->IsCommunityHasAllOpenCard();
}

void StageGameEnd::PopUpAutoComplete() {
    StageHudLink::Get().VisibleButtonComplete(true);
}

void StageGameEnd::AutoCompleteGame() {
    StageManager& m = owner;
    m.managerLogic->isAllowBlinkHint = false;
    if (m.viewer) m.viewer->UnblinkAll();
    StageTableViewLink::Get().SetMovingSpeed(Speed::AutoComplete);
    StageTableViewLink::Get().StartAutoMove();
    StageHudLink::Get().VisibleButtonComplete(false);
    // The overlay keeps the player's hands off the table until the next deal.
    StageHudLink::Get().ShowTriggerLess({});
}

Routine StageGameEnd::VisibleButtonComplete() {
    co_await Wait(StageManager::kRecheckDelay);
    if (!IsRuleAprooveAutoComplete()) {
        StageHudLink::Get().VisibleButtonComplete(false);
        owner.managerLogic->isAllowAutoComplete = true;
    }
}

void StageGameEnd::ResetAllowAutoComplete(bool allow) {
    owner.managerLogic->isAllowAutoComplete = allow;
}

// ---------------------------------------------------------------------------------------------
// Win

void StageGameEnd::OnGameCompleted() {
    StageManager& m = owner;
    ManagerLogic& ml = *m.managerLogic;
    ml.isGameWin = true;
    PlayerData& p = GameDataManager::Instance().playerData();
    StatsSettings& stats = StatsSettings::Instance();
    const int type = ml.GetGameTypeIndex();
    const int record = stats.shortestTime[type];
    m.isBestTime = record == 0 || wholeSeconds(p.mTimer) < record;
    m.scoring->AddScoreTimeBonus();
    ml.SetStopStatsAndSetting();
    ml.SetStatsStreak();
    ml.SetStatsData(p);
    ml.CountWinForTheDay();
    // The player record is kept after every win, so a quit on the win screens loses nothing.
    GameDataManager::Instance().Save();
    m.cue("Win");
    StageHudLink::Get().VisibleLayout(false);
    StageHudLink::Get().SetSolutionLayout(false);
    StageHudLink::Get().HideFlyGift();
    ++m.winSequenceCount;
    // A won game is never offered again, and the next deal is a new one; this is done here, not
    // only by the win window, so that it holds whichever window shows the win.
    m.dealing->clearAllDataCard(true);
    GameEndWindowsLink::Get().ShowWinWindow([this] { OnCardDance(); });
}

void StageGameEnd::CountFinishedGame() {
    StageManager& m = owner;
    ManagerLogic& ml = *m.managerLogic;
    if (!m.solitaire || ml.isGameWin || m.replayingSolution || !settings().isGameStarted) return;
    if (!m.solitaire->IsComplete()) return;
    // The win's bookkeeping, as the win sequence would have done it half a second later.
    ml.isGameWin = true;
    PlayerData& p = GameDataManager::Instance().playerData();
    m.isBestTime = ml.isBestTime();
    m.scoring->AddScoreTimeBonus();
    ml.SetStopStatsAndSetting();
    ml.SetStatsStreak();
    ml.SetStatsData(p);
    ml.CountWinForTheDay();
    GameDataManager::Instance().Save();
}

void StageGameEnd::OnCardDance() {
    if (!settings().isCongratsScreenSet) {
        OnGameCompletedAction();
        return;
    }
    owner.cue("Claps");
    // A dance left behind by a new deal (its overlay tapped late) no longer ends that game.
    const int deal = owner.dealSerial;
    StageTableViewLink::Get().ShowDance([this, deal] {
        if (deal == owner.dealSerial) OnGameCompletedAction();
    });
}

void StageGameEnd::OnGameCompletedAction() {
    PopUpReturnToMenu();
}

void StageGameEnd::PopUpReturnToMenu() {
    StageManager& m = owner;
    PlayerData& p = GameDataManager::Instance().playerData();
    StatsSettings& stats = StatsSettings::Instance();
    const int type = m.managerLogic->GetGameTypeIndex();
    std::vector<StageResultLine> lines = {
        {std::to_string(p.mScore), std::to_string(stats.topScore[type])},
        {StringsConvert::ConvertToMinutesSeconds(wholeSeconds(p.mTimer)),
         StringsConvert::ConvertToMinutesSeconds(stats.shortestTime[type])},
        {std::to_string(p.mMoves), std::to_string(stats.moves[type])},
    };
    auto open = [this, lines] {
        GameEndWindowsLink::Get().ShowResultWindow(lines, owner.managerLogic->isGameWin);
    };
    if (SDKManager* sdk = SDKManager::Instance())
        sdk->PlayInterstitialAD(AdPlacement::WinAD, open, open);
    else
        open();  // no advertisement service: the result window comes at once, as after a failed ad
}

// ---------------------------------------------------------------------------------------------
// Giving up

void StageGameEnd::OnNoUsefulHintsPressed() {
    ManagerLogic& ml = *owner.managerLogic;
    Log::Error("OnNoUsefulHintsPressed");
    ml.isGameWin = false;
    ml.SetStatsLoss();
    ml.SetStopStatsAndSetting();
    StageHudLink::Get().SetSolutionLayout(false);
    OnGameCompletedAction();
}

void StageGameEnd::FinishWonGame() {
    GameDataManager& data = GameDataManager::Instance();
    data.RestSingleData();
    data.Save();
    owner.managerLogic->ShowDialyProgress();  // counted at the win
    data.Save();
    settings().randomDeal = false;
    settings().isCalendarGame = false;
    owner.managerLogic->SetStopStatsAndSetting();
    StageHudLink::Get().VisibleLayout(true);
}
