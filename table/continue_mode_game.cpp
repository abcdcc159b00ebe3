#include "table/continue_mode_game.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "economy/game_data_manager.h"
#include "engine/card_table_view.h"
#include "engine/debug_game.h"
#include "engine/solitaire.h"
#include "platform/log.h"
#include "platform/player_prefs.h"
#include "services/json_helper.h"
#include "services/persistent_master.h"
#include "table/game_settings.h"
#include "table/i_stage_table_view.h"
#include "table/player_pref_api.h"
#include "table/stage_manager.h"

namespace {

bool isCard(int id) {
    return id >= 1 && id <= 52;
}

// A slot of the table: the stock, the foundations, the columns, or the waste.
bool isSlot(int id) {
    return (id <= -100 && id >= -111) || id == WASTE_SLOT_ID;
}

// What a recorded step may name, before the table is asked to play it.
bool isLift(const DataCardResume& step) {
    return step.bestPlaceId == StageManager::kLiftStepPlace;
}

bool stepFits(const DataCardResume& step) {
    if (step.ShiftDeck()) return step.parentID == 1 || step.parentID == 3;
    if (isLift(step)) return isCard(step.id);
    if (step.TurnDeck()) return step.parentID == 0;
    return isCard(step.id) && (isCard(step.bestPlaceId) || isSlot(step.bestPlaceId)) &&
           (isCard(step.parentID) || isSlot(step.parentID)) && step.mCardType >= 0 && step.mCardType <= 2;
}

// Every card once, every group a slot.
bool snapshotFits(const std::vector<DataCardResumeGroup>& groups) {
    std::set<int> seen, slots;
    for (const DataCardResumeGroup& g : groups) {
        if (!isSlot(g.id) || !slots.insert(g.id).second) return false;
        for (const DataCardResume& c : g.dataCardResumes)
            if (!isCard(c.id) || !seen.insert(c.id).second) return false;
    }
    return seen.size() == 52;
}

// Every pile as the rules engine holds it, in the groups and the order the view lays a saved game
// out from: the columns, the foundations, the stock from its bottom, the waste. The engine is taken
// rather than the cards on the screen, which lag behind it while they fly or turn: a save made
// then, and left by a crash, would not be the table its steps lead to.
std::vector<DataCardResumeGroup> engineSnapshot(const Solitaire& game) {
    const ConstantContainer ids = game.GetStackHolderId();
    std::vector<DataCardResumeGroup> groups;
    for (int id : ids.TABLEAU_STACK_HOLDER()) groups.push_back({id, {}});
    for (int id : ids.FOUNDATION_STACK_HOLDER()) groups.push_back({id, {}});
    const size_t stock = groups.size();
    groups.push_back({ids.DECK_STACK_HOLDER(), {}});
    groups.push_back({WASTE_SLOT_ID, {}});
    std::vector<IDebugCardInfo> cards = game.GetAllCards();
    std::stable_sort(cards.begin(), cards.end(), [](const IDebugCardInfo& a, const IDebugCardInfo& b) {
        return a.cardIndexInStack < b.cardIndexInStack;
    });
    for (const IDebugCardInfo& c : cards) {
        size_t group = 0;
        switch (c.zone) {
            case IDebugCardInfo::Zone::Tableu:
                group = size_t(c.zoneIndex);
                break;
            case IDebugCardInfo::Zone::Foundation:
                group = ids.TABLEAU_STACK_HOLDER().size() + size_t(c.zoneIndex);
                break;
            case IDebugCardInfo::Zone::Deck:
                group = stock + size_t(c.zoneIndex);
                break;
        }
        if (group >= groups.size()) throw std::logic_error("Out of range zone index");
        groups[group].dataCardResumes.push_back({c.id, 0, 0, c.isOpen, 0});
    }
    // The engine counts the stock from the card drawn next, its top.
    std::reverse(groups[stock].dataCardResumes.begin(), groups[stock].dataCardResumes.end());
    return groups;
}

}  // namespace

bool ContinueModeGame::HasSavedGame() {
    return !PlayerPrefAPI::LoadDataInMatch().empty();
}

void ContinueModeGame::Awake() {
    instance = this;
    ContinueMatchLink::Set(this);
    ResumeLoaderLink::Set(this);
}

void ContinueModeGame::OnDestroy() {
    if (ContinueMatchLink::Get() == this) ContinueMatchLink::Set(nullptr);
    ResumeLoaderLink::Clear(this);
    if (instance == this) instance = nullptr;
}

void ContinueModeGame::Start() {
    struct Reader {
        static Routine Run(ContinueModeGame* self) {
            co_await EndOfFrame();
            self->readSaved();
            if (self->isDataInMatch) co_return;
            // Nothing to restore: the table is live before its first deal, so that deal resets the
            // recycle count and no early move is lost.
            self->loadSuccess = true;
            self->dataUserClickCard.dataCardResumes.clear();
        }
    };
    StartCoroutine(Reader::Run(this));
}

void ContinueModeGame::readSaved() {
    const std::string snapshot = PlayerPrefAPI::LoadDataInMatch();
    const std::string steps = PlayerPrefAPI::LoadDataUserClickCard();
    if (!steps.empty() && steps != "null") {
        if (auto log = FromJsonText<DataCardResumeGroup>(steps, nullptr, true)) {
            dataUserClickCard = std::move(*log);
        } else if (!snapshot.empty()) {
            discard("its steps do not parse");
            return;
        }
    }
    if (snapshot.empty()) {
        // No game to come back to: the next deal starts its own count.
        GameDataManager::Instance().RestSingleData();
        return;
    }
    auto groups = JsonHelper::FromJson<DataCardResumeGroup>(snapshot);
    if (!groups || !snapshotFits(*groups)) {
        discard("its snapshot does not fit the table");
        return;
    }
    for (DataCardResumeGroup& g : *groups) AddDataGroup(std::move(g));
    isDataInMatch = true;
}

void ContinueModeGame::AddDataStep(int id, int target, int parent, bool parentOpen, int parentType) {
    dataUserClickCard.dataCardResumes.push_back({id, target, parent, parentOpen, parentType});
}

void ContinueModeGame::UndoCardInMatch() {
    auto& steps = dataUserClickCard.dataCardResumes;
    if (steps.empty()) return;
    const DataCardResume undone = steps.back();
    steps.pop_back();
    // The wand's pull and its move are undone as one: the pull's step goes with the move's.
    if (!isLift(undone) && !steps.empty() && isLift(steps.back()) && steps.back().id == undone.id)
        steps.pop_back();
}

void ContinueModeGame::SaveDataCardInMatch(bool stringEmpty) {
    if (!stringEmpty) {
        // A won game is over: the cards laid down by the win (or at quit) are never kept.
        if (StageManager* stage = StageManager::Instance(); stage && stage->GetManagerLogic().isGameWin)
            return;
        ClearDataGroup();
        StageManager* stage = StageManager::Instance();
        const Solitaire* game = stage ? stage->GetSolitaire() : nullptr;
        for (DataCardResumeGroup& g :
             game ? engineSnapshot(*game) : StageTableViewLink::Get().SaveAllCardInMatch())
            AddDataGroup(std::move(g));
    }
    // Both strings in one write: a crash between two writes would leave steps that the snapshot
    // beside them has not seen.
    PlayerPrefs::SetString(kStepsKey, ToJsonText(dataUserClickCard));
    PlayerPrefs::SetString(kSnapshotKey, stringEmpty ? std::string() : JsonHelper::ToJson(dataInMatch));
    PlayerPrefs::Save();
}

void ContinueModeGame::ClearAllDataCard(bool resetGameData) {
    if (resetGameData) {
        GameSettings::Instance().ForgetDeal();
        PlayerPrefAPI::Set();
    }
    dataUserClickCard.dataCardResumes.clear();
    ClearDataGroup();
    SaveDataCardInMatch(true);
    loadSuccess = true;
    isDataInMatch = false;
}

void ContinueModeGame::StartLoadContinueMatch() {
    StartCoroutine(LoadContinueMatch());
}

bool ContinueModeGame::replaySteps(std::string& why) {
    StageManager* stage = StageManager::Instance();
    if (!stage || !stage->GetSolitaire()) {
        why = "no table to replay it on";
        return false;
    }
    struct EngineRules {
        StageManager* stage;
        explicit EngineRules(StageManager* s) : stage(s) { stage->Dealing().RulesReadEngine(true); }
        ~EngineRules() { stage->Dealing().RulesReadEngine(false); }
    } rules(stage);
    size_t n = 0;
    for (const DataCardResume& step : dataUserClickCard.dataCardResumes) {
        ++n;
        if (!stepFits(step)) {
            why = "step " + std::to_string(n) + " names no card or slot of the table";
            return false;
        }
        const int kind = step.ShiftDeck()  ? StageManager::kStepDraw
                         : step.TurnDeck() ? StageManager::kStepRecycle
                         : isLift(step)    ? StageManager::kStepLift
                                           : StageManager::kStepMove;
        try {
            if (!stage->Moves().ReplayStep(step.id, step.bestPlaceId, step.parentID, kind, step.isOpen)) {
                why = "step " + std::to_string(n) + " cannot be played on the table";
                return false;
            }
        } catch (const std::exception& e) {
            why = "step " + std::to_string(n) + ": " + e.what();
            return false;
        }
    }
    return true;
}

void ContinueModeGame::DealCardContinueMode() {
    StageTableViewLink::Get().LayOutSavedTable(dataInMatch);
}

Routine ContinueModeGame::LoadContinueMatch() {
    co_await Wait(kReplayDelay);
    if (isDataInMatch) {
        mIsLadingContinueMatchData = true;
        std::string why;
        bool fits = replaySteps(why);
        if (fits) {
            DealCardContinueMode();
            StageManager* stage = StageManager::Instance();
            auto* viewSide = stage ? dynamic_cast<const IDebugGame*>(stage->viewer) : nullptr;
            try {
                fits = viewSide && stage->GetSolitaire() &&
                       DebugGame::RunTests(*viewSide, *stage->GetSolitaire()) == 52;
            } catch (const std::exception&) {
                fits = false;
            }
            if (!fits) why = "the table it describes is not the one its steps lead to";
        }
        if (!fits) {
            mIsLadingContinueMatchData = false;
            discard(why);
            co_return;
        }
    }
    if (isDataInMatch && !dataUserClickCard.dataCardResumes.empty())
        if (StageManager* stage = StageManager::Instance()) stage->GetManagerLogic().ResumeCountGame();
    co_await Wait(kSettleDelay);
    loadSuccess = true;
    mIsLadingContinueMatchData = false;
}

void ContinueModeGame::discard(const std::string& why) {
    Log::Error("saved game does not fit, kept aside as " + std::string(kSnapshotKey) + ".corrupt and " +
               kStepsKey + ".corrupt; dealing a new one: " + why);
    PlayerPrefs::SetString(std::string(kSnapshotKey) + ".corrupt", PlayerPrefAPI::LoadDataInMatch());
    PlayerPrefs::SetString(std::string(kStepsKey) + ".corrupt", PlayerPrefAPI::LoadDataUserClickCard());
    const bool onTable = isDataInMatch;
    ClearAllDataCard(true);
    GameDataManager::Instance().RestSingleData();
    if (onTable)
        if (StageManager* stage = StageManager::Instance()) stage->GeneralNewGame();
}
