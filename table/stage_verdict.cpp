#include "table/stage_verdict.h"

#include <iterator>

#include "engine/solitaire.h"
#include "platform/log.h"
#include "table/continue_match_link.h"
#include "table/game_settings.h"
#include "table/i_game_end_windows.h"
#include "table/manager_logic.h"
#include "table/stage_manager.h"
#include "table/stage_screens.h"
#include "table/stage_shortcuts.h"
#include "table/verdict_position.h"
#include "table/verdict_worker.h"

namespace {

// Waste turns the scoring mode allows in a whole game (-1: no limit).
int recycleLimit(const GameSettings& s) {
    if (s.isStandardSet) return -1;
    return s.isCumulativeVegasSet ? ManagerLogic::DECK_TURN_LIMIT_VEGAS_CUMULATIVE
                                  : ManagerLogic::DECK_TURN_LIMIT;
}

TableVerdict verdictOf(deals::Outcome outcome) {
    switch (outcome) {
        case deals::Outcome::Solved:
            return TableVerdict::Winnable;
        case deals::Outcome::Unsolvable:
            return TableVerdict::Lost;
        case deals::Outcome::Unknown:
            break;
    }
    return TableVerdict::Unknown;
}

}  // namespace

StageVerdict::StageVerdict() = default;
StageVerdict::~StageVerdict() = default;

StageManager* StageVerdict::stage() {
    return gameObject()->GetComponent<StageManager>();
}

bool StageVerdict::live(StageManager& sm) const {
    // While cards are dealt or a saved game is replayed the piles are on their way: no position yet.
    return sm.GetSolitaire() && !sm.IsTableDealing() && ContinueMatchLink::LoadSuccess() &&
           !ContinueMatchLink::IsLoadingContinueMatchData();
}

bool StageVerdict::readPosition(StageManager& sm, VerdictPosition& out) const {
    const GameSettings& s = GameSettings::Instance();
    return ReadVerdictPosition(*sm.GetSolitaire(), s.isOneCardSet ? 1 : 3, s.countDeckTurn, out);
}

void StageVerdict::Update() {
    StageManager* sm = stage();
    if (!GameSettings::Instance().isVerdictSet) {
        switchOff();
        return;
    }
    if (const IStageHud* hud = &StageHudLink::Get(); hud != hudSeen) {
        hudSeen = hud;
        StageHudLink::Get().SetVerdict(shown);
    }
    if (!sm || !sm->GetSolitaire()) return;
    if (deal != sm->GetSolitaire() || dealSerial != sm->DealSerial()) {
        // A new deal: what was known belongs to the old one.
        deal = sm->GetSolitaire();
        dealSerial = sm->DealSerial();
        cache.clear();
        currentKey.clear();
        offeredKey.clear();
        rewinding = false;
    }
    drainAnswers();
    if (live(*sm)) {
        VerdictPosition vp;
        if (readPosition(*sm, vp)) {
            if (vp.key != currentKey) onPosition(vp);
        } else if (currentKey != "-") {
            // Not one deck of 52 cards: nothing the solver can be asked about.
            currentKey = "-";
            ++serial;
            if (worker) worker->CancelAll();
            apply({});
        }
    }
    if (rewinding) {
        rewindStep(*sm);
    } else {
        offer(*sm);
    }
}

void StageVerdict::OnDisable() {
    // Inactive, nothing reads the answers: stop searching (the worker is made again when needed).
    worker.reset();
    pending.clear();
    currentKey.clear();
}

void StageVerdict::OnDestroy() {
    worker.reset();
}

void StageVerdict::switchOff() {
    worker.reset();  // cancels and joins
    pending.clear();
    cache.clear();
    currentKey.clear();
    offeredKey.clear();
    rewinding = false;
    answered = false;
    current = TableVerdict::Unknown;
    show(TableVerdict::Off);
}

void StageVerdict::drainAnswers() {
    if (!worker) return;
    while (std::optional<VerdictWorker::Answer> a = worker->TakeAnswer()) {
        auto it = pending.find(a->serial);
        if (it == pending.end()) continue;
        const std::string key = std::move(it->second);
        // Answers come in the order the positions were handed over; the older ones without an
        // answer were replaced while they waited and will never have one.
        pending.erase(pending.begin(), std::next(it));
        answers.push_back({a->serial, verdictOf(a->result.outcome), a->cancelled, a->serial != serial,
                           a->result.states, a->thread});
        Known known{verdictOf(a->result.outcome), std::move(a->result.records)};
        // A search cut short by a newer position proves nothing; a finished one holds for its
        // position whenever the table comes back to it.
        if (!a->cancelled) cache[key] = known;
        if (a->serial != serial) continue;  // an older position's answer: never shown
        apply(known);
    }
}

void StageVerdict::onPosition(const VerdictPosition& vp) {
    currentKey = vp.key;
    ++serial;
    auto hit = cache.find(vp.key);
    if (hit != cache.end()) {
        if (worker) worker->CancelAll();
        apply(hit->second);
        return;
    }
    answered = false;
    current = TableVerdict::Unknown;
    show(TableVerdict::Unknown);
    if (!worker) worker = std::make_unique<VerdictWorker>();
    deals::SolveLimits limits;
    limits.maxStates = stateBudget;
    limits.shorten = false;
    limits.firstAnswer = true;  // any solution will do, and the sooner the better
    // Under a turn limit a position is lost when no win within the turns left exists.
    limits.search.capDirect = true;
    limits.maxRecycles = recycleLimit(GameSettings::Instance());
    pending[serial] = vp.key;
    worker->Submit(serial, vp.position, limits);
}

void StageVerdict::apply(const Known& known) {
    answered = true;
    current = known.verdict;
    show(current);
}

void StageVerdict::show(TableVerdict verdict) {
    if (verdict == shown) return;
    shown = verdict;
    StageHudLink::Get().SetVerdict(verdict);
}

void StageVerdict::offer(StageManager& sm) {
    if (current != TableVerdict::Lost || !answered || offeredKey == currentKey) return;
    if (sm.GetManagerLogic().isGameWin || sm.IsReplayingSolution() || !sm.CheckCanUndoCommands()) return;
    offeredKey = currentKey;
    Log::Info("verdict: no win from here, undo offered");
    StageDialogRequest request;
    request.title = kOfferTitle;
    request.text = kOfferText;
    request.buttons = {{kOfferButton, 2,
                        [this] {
                            StageScreens::PopTopUI();
                            UndoToWinnable();
                        }},
                       {kKeepButton, 0, [] { StageScreens::PopTopUI(); }}};
    // Kept waiting behind another window, it comes only if the table is still at the lost
    // position it speaks of.
    request.stillApplies = [self = Ref<StageVerdict>(this), key = currentKey] {
        StageVerdict* v = self.get();
        return v && !v->rewinding && v->currentKey == key && v->current == TableVerdict::Lost;
    };
    GameEndWindowsLink::Get().ShowDialog(request);
}

void StageVerdict::UndoToWinnable() {
    StageManager* sm = stage();
    if (!sm || rewinding || !sm->CheckCanUndoCommands()) return;
    ManagerLogic& ml = sm->GetManagerLogic();
    if (!ml.CheckUnDoTime()) {
        StageShortcuts::OpenUndoShop();
        return;
    }
    // One undo from the stock pays for the whole way back.
    ml.CostUnDo();
    sm->OnClickAnywhere();
    rewinding = true;
}

void StageVerdict::rewindStep(StageManager& sm) {
    if (!answered) return;  // the solver is still on this position
    // The walk ends at the newest position not proven lost: one the solver found winnable, or one
    // its search could not decide.
    if (current != TableVerdict::Lost || !sm.CheckCanUndoCommands() || !live(sm)) {
        rewinding = false;
        sm.StartCoroutine(sm.VisibleButtonComplete());
        return;
    }
    sm.OnUndoPressed();
}

std::optional<ContractCommand> StageVerdict::SolverHint() {
    StageManager* sm = stage();
    if (!GameSettings::Instance().isVerdictSet || !sm || !sm->GetSolitaire() || !live(*sm))
        return std::nullopt;
    VerdictPosition vp;
    if (!readPosition(*sm, vp)) return std::nullopt;
    auto hit = cache.find(vp.key);
    if (hit == cache.end() || hit->second.verdict != TableVerdict::Winnable) return std::nullopt;
    for (const deals::Record& r : hit->second.solution) {
        switch (r.action) {
            case deals::kMove:
                return ContractCommand(ContractCommand::State::Move, r.idFrom, r.idTo);
            case deals::kShiftDeckOnece:
            case deals::kShiftDeckTwice:
            case deals::kShiftDeckThird:
            case deals::kReverseDeck:
                // A draw, or the waste turned back: point at the stock, as the rules' stock hint does.
                return ContractCommand(ContractCommand::State::ShiftDeckOnece,
                                       sm->GetSolitaire()->GetLastClosedCardInDeck(), -1);
            default:
                break;  // turns follow moves; nothing to point at
        }
    }
    return std::nullopt;
}
