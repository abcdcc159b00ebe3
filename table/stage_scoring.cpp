#include "table/stage_scoring.h"

#include <algorithm>
#include <climits>
#include <memory>

#include "economy/game_data_manager.h"
#include "engine/solitaire.h"
#include "table/command_list_updater.h"
#include "table/continue_match_link.h"
#include "table/game_settings.h"
#include "table/i_stage_table_view.h"
#include "table/stage_manager.h"
#include "table/stage_verdict.h"
#include "table/view_commands.h"

namespace {

GameSettings& settings() {
    return GameSettings::Instance();
}

}  // namespace

int StageScoring::TimeBonus(float seconds) {
    // A game of no measured time (or a broken clock) earns no bonus rather than a division by 0.
    if (!(seconds > 0)) return 0;
    const float bonus = (1.0f / seconds) * 10000.0f;
    if (!(bonus < float(INT_MAX))) return INT_MAX;
    return int(bonus);
}

void StageScoring::AddScoreTimeBonus() {
    PlayerData& p = GameDataManager::Instance().playerData();
    // The bonus is score only: no coins and no task progress.
    p.mScore += TimeBonus(p.mTimer);
    StageHudLink::Get().SetScore(p.mScore);
}

void StageScoring::Score(int score) {
    // A replayed first arrival was paid when it was played.
    if (ContinueMatchLink::IsLoadingContinueMatchData()) return;
    // Every table point is a coin as well. A point taken back (an undo) takes back its coin, but
    // never below none: the coins may have been spent since (the undo shop), and a negative
    // balance is no wallet the game can load.
    const int64_t held = std::max<int64_t>(0, GameDataManager::Instance().playerData().mGold);
    owner.managerLogic->AddGold(std::max<int64_t>(score, -held), true);
    owner.managerLogic->AddScore(score);
}

void StageScoring::ShowAddScoreAni(int whereID, int value) {
    if (ContinueMatchLink::IsLoadingContinueMatchData()) return;
    owner.managerLogic->ShowAddScoreAni(whereID, value);
}

std::vector<ContractCommand> StageScoring::GetHints() {
    Solitaire* solitaire = owner.solitaire.get();
    if (!solitaire) return {};
    // A known solution of this very position beats the rules' guess.
    if (StageVerdict* verdict = owner.gameObject()->GetComponent<StageVerdict>())
        if (std::optional<ContractCommand> next = verdict->SolverHint()) return {*next};
    return rulesHints();
}

std::vector<ContractCommand> StageScoring::rulesHints() {
    Solitaire* solitaire = owner.solitaire.get();
    if (!solitaire) return {};
    std::vector<ContractCommand> hints = solitaire->GetHints();
    if (!hints.empty()) return hints;
    if (!solitaire->IsDeckEmpty() && solitaire->HasHintInDeck(settings().isOneCardSet))
        return {ContractCommand(ContractCommand::State::ShiftDeckOnece, solitaire->GetLastClosedCardInDeck(),
                                -1)};
    return {};
}

int StageScoring::GetRandomHint() {
    // The idle blink keeps to the rules' hints: it comes on its own, when the solver's answer may
    // or may not be in yet, and it must not depend on which.
    std::vector<ContractCommand> hints = rulesHints();
    if (hints.empty() || !owner.solitaire) return NULL_CARD;
    return owner.solitaire->GetLogic().GetUtils().RandomElement(hints).IdFrom();
}

void StageScoring::OnHintsPressed() {
    StageManager& m = owner;
    m.managerLogic->StartCountGame();
    if (CommandListUpdater* u = m.updater()) u->Reset();
    std::vector<std::shared_ptr<ICommand>> list;
    for (const ContractCommand& hint : GetHints()) {
        if (hint.Action() == ContractCommand::State::ShiftDeckOnece) {
            // A useful card waits in the stock: point at the stock instead of flying a card.
            if (m.viewer) m.viewer->BlinkCard(hint.IdFrom());
            m.managerLogic->isAllowBlinkHint = false;
            return;
        }
        list.push_back(std::make_shared<MoveHintCommand>(m.viewer, hint.IdFrom(), hint.IdTo()));
    }
    StageTableViewLink::Get().SetMovingSpeed(Speed::Hint);
    StageHudLink::Get().ShowTriggerLess([this] {
        if (CommandListUpdater* u = owner.updater()) u->Reset();
        StageHudLink::Get().HideTriggerLess();
    });
    if (CommandListUpdater* u = m.updater())
        u->ExecuteList(list, {}, [] { StageHudLink::Get().HideTriggerLess(); });
}

void StageScoring::IncreaseTimers(float dt) {
    StageManager& m = owner;
    PlayerData* p = GameDataManager::Instance().mPlayerData.get();
    if (!p) return;
    p->mTimer += dt;
    StageHudLink::Get().SetTime(int(p->mTimer));
    if (m.managerLogic->hintTimer.Tick(dt) && settings().isAutoHintSet && m.managerLogic->isAllowBlinkHint &&
        !rulesHints().empty()) {
        if (m.viewer) m.viewer->BlinkCard(GetRandomHint());
        m.managerLogic->isAllowBlinkHint = false;  // one blink until the player acts again
    }
}
