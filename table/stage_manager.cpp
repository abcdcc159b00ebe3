#include "table/stage_manager.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "economy/game_data_manager.h"
#include "economy/wallet_display.h"
#include "engine/deal_library.h"
#include "engine/debug_game.h"
#include "engine/solitaire.h"
#include "platform/log.h"
#include "platform/signal.h"
#include "platform/time.h"
#include "sound/sound.h"
#include "table/command_builder.h"
#include "table/command_executor.h"
#include "table/command_list_updater.h"
#include "table/commands_pair.h"
#include "table/continue_match_link.h"
#include "table/game_flow_dispatcher.h"
#include "table/game_settings.h"
#include "table/player_pref_api.h"
#include "table/solit_commands.h"
#include "table/stage_screens.h"
#include "table/stage_shortcuts.h"
#include "table/view_commands.h"

namespace {

GameSettings& settings() {
    return GameSettings::Instance();
}

PlayerData* player() {
    auto& data = GameDataManager::Instance();
    return data.mPlayerData.get();
}

// The cash-display subscribers, by id.
Signal<bool>& cashListeners() {
    static Signal<bool> listeners;
    return listeners;
}

// The card a wand move puts `id` on: an ace onto its foundation, any other card onto the card of
// its suit one rank lower.
int wandTarget(int id) {
    switch (id) {
        case 1:
            return -102;
        case 14:
            return -101;
        case 27:
            return -103;
        case 40:
            return -104;
        default:
            return id - 1;
    }
}

}  // namespace

StageManager::StageManager()
    : executor(std::make_unique<CommandExecutor>()),
      managerLogic(std::make_unique<ManagerLogic>()),
      dealContract(MakeDealContract()) {}

StageManager::~StageManager() {
    if (instance == this) instance = nullptr;
}

StageManager* StageManager::Instance() {
    if (instance) return instance;
    if (GameObject* go = GameObject::Find("StageManager")) instance = go->GetComponent<StageManager>();
    return instance;
}

// ---------------------------------------------------------------------------------------------
// Cash display

int StageManager::AddSetCashTypeListener(std::function<void(bool)> listener) {
    return cashListeners().AddListener(std::move(listener));
}

void StageManager::RemoveSetCashTypeListener(int id) {
    cashListeners().RemoveListener(id);
}

void StageManager::SetCashType(bool value) {
    Log::Info(std::string("SetCashType:") + (value ? "True" : "False"));
    showMoney = value;
    cashListeners().Invoke(showMoney);
}

// ---------------------------------------------------------------------------------------------
// Scene life

void StageManager::Awake() {
    instance = this;
    if (!gameObject()->GetComponent<StageShortcuts>()) gameObject()->AddComponent<StageShortcuts>();
}

void StageManager::Start() {
    settings().isGameStarted = false;
    manager = this;
    viewer = view();
    commandUpdater = CommandListUpdater::instanse;
    connectView();
}

void StageManager::Update() {
    if (!settings().isGameStarted || managerLogic->isGameWin) return;
    IncreaseTimers(Time::deltaTime());
    CheckFinihUpdate();
}

void StageManager::OnDestroy() {
    if (cashListener) RemoveSetCashTypeListener(cashListener);
    cashListener = 0;
    if (GameDataManager::Instance().mPlayerData) GameDataManager::Instance().Save();
    if (instance == this) instance = nullptr;
}

void StageManager::OnApplicationPause(bool paused) {
    if (paused && GameDataManager::Instance().mPlayerData) GameDataManager::Instance().Save();
}

void StageManager::OnApplicationQuit() {
    if (GameDataManager::Instance().mPlayerData) GameDataManager::Instance().Save();
}

void StageManager::runAter(std::function<void()> action, double seconds) {
    struct Delay {
        static Routine Run(std::function<void()> action, double seconds) {
            co_await Wait(seconds);
            if (action) action();
        }
    };
    StartCoroutine(Delay::Run(std::move(action), seconds));
}

// ---------------------------------------------------------------------------------------------
// Deals

void StageManager::OnNewGame() {
    if (!viewer) viewer = view();
    CountFinishedGame();
    // A started game that is left unwon is a lost one.
    managerLogic->SetStatsLoss();
    if (viewer) viewer->UnblinkAll();
    removeCards();
    // Dealing waits for the end of the frame, so a caller that clears the stored deal right after
    // asking for a new one gets a fresh deal.
    struct Deal {
        static Routine Run(StageManager* self) {
            co_await EndOfFrame();
            self->InitGenegal();
        }
    };
    StartCoroutine(Deal::Run(this));
}

void StageManager::InitGenegal() {
    InitSolitaire();
    if (!solitaire) return;
    ++dealSerial;
    managerLogic->InitScoring();
    InitViewer();
    commandBuilder = std::make_unique<CommandBuilder>(solitaire.get(), manager ? manager : this, viewer);
    InitHUD();
    setDeckImage(settings().isStandardSet || managerLogic->HasDeckTurn());
    restartDebugGame();
}

void StageManager::restartDebugGame() {
    if (!debugGame || !solitaire) return;
    debugGame->StopTesting();
    if (auto* viewSide = dynamic_cast<const IDebugGame*>(viewer))
        debugGame->StartTesting(*viewSide, *solitaire);
}

void StageManager::InitSolitaire() {
    auto& s = settings();
    std::vector<Card> cards;
    std::vector<ContractCommand> commands;
    auto parse = [&]() {
        try {
            cards = CalendarParser::DeckParse(s.calendarData[0]);
            commands = CalendarParser::SolutionCommandsParse(s.calendarData[1]);
            return cards.size() >= 28;
        } catch (const DealFormatError& e) {
            Log::Error(std::string("stored deal unreadable, dealing a new one: ") + e.what());
            return false;
        }
    };
    if (s.calendarData[0].empty() || !parse()) {
        try {
            DealPair pair;
            try {
                pair = SolutionAsset(s.isOneCardSet).GetPlayable();
            } catch (const DealLibraryError&) {
                // No library loader installed: read the library of the draw mode straight away.
                pair = SolutionAsset(s.LoadDealLibrary(s.isOneCardSet)).GetPlayable();
            }
            s.calendarData = pair.strings;
            cards = std::move(pair.cards);
            commands = std::move(pair.commands);
        } catch (const std::exception& e) {
            Log::Error(std::string("no deal can be made: ") + e.what());
            solitaire.reset();
            return;
        }
    }
    PlayerPrefAPI::Set();
    solitaire = std::make_unique<Solitaire>(std::move(cards), std::move(commands));
    auto& wallet = WalletDisplayLink::Get();
    for (ResourceType type :
         {ResourceType::GOLD, ResourceType::Undo, ResourceType::MONEY, ResourceType::Tips})
        wallet.UpdateBarValue(type);
    if (PlayerData* p = player()) {
        StageHudLink::Get().SetMove(p->mMoves);
        StageHudLink::Get().SetScore(p->mScore);
    }
}

void StageManager::InitViewer() {
    if (!viewer) return;
    const ConstantContainer ids = solitaire->GetStackHolderId();
    viewer->Init(ids.NULL_CARD(), ids.DECK_STACK_HOLDER(), ids.FOUNDATION_STACK_HOLDER(),
                 ids.TABLEAU_STACK_HOLDER(), solitaire->GetStartingCards(), dealContract);
    attachTableView();
}

void StageManager::InitHUD() {
    StageHudLink::Get().InitData();
}

void StageManager::OnRestartGame() {
    if (!solitaire) return;
    CountFinishedGame();
    managerLogic->SetStatsLoss();
    ++dealSerial;
    managerLogic->InitScoring();
    InitHUD();
    solitaire->Restart();
    resetView();
    if (viewer) viewer->Restart(solitaire->GetStartingCardsId(), [this] { OnGameRestarted(); });
    // The deal starts with no recycle used: the stock's picture says so again.
    settings().countDeckTurn = 0;
    setDeckImage(managerLogic->canRecycle());
    restartDebugGame();
}

void StageManager::OnGameRestarted() {
    SetCashType(showMoney);
    setDeckImage(managerLogic->canRecycle());
}

void StageManager::CountFinishedGame() {
    ManagerLogic& ml = *managerLogic;
    if (!solitaire || ml.isGameWin || replayingSolution || !settings().isGameStarted) return;
    if (!solitaire->IsComplete()) return;
    // The win's bookkeeping, as the win sequence would have done it half a second later.
    ml.isGameWin = true;
    PlayerData& p = GameDataManager::Instance().playerData();
    isBestTime = ml.isBestTime();
    AddScoreTimeBonus();
    ml.SetStopStatsAndSetting();
    ml.SetStatsStreak();
    ml.SetStatsData(p);
    GameDataManager::Instance().Save();
}

void StageManager::ResetActivity() {
    CountFinishedGame();
    replayingSolution = false;
    pendingLift.reset();
    pendingLiftId = 0;
    executor->Reset();
    if (CommandListUpdater* u = updater()) u->Reset();
    if (viewer) viewer->UnblinkAll();
    resetView();
}

void StageManager::GeneralNewGame() {
    ResetActivity();
    StageHudLink::Get().VisibleButtonComplete(false);
    StageHudLink::Get().RestFlyGift();
    if (GameFlowDispatcher* d = GameFlowDispatcher::Instance())
        d->FromManagerToNewGame();
    else
        OnNewGame();
}

void StageManager::GeneralRestartGame() {
    ResetActivity();
    if (GameFlowDispatcher* d = GameFlowDispatcher::Instance())
        d->FromManagerToRestartGame();
    else
        OnRestartGame();
    StageHudLink::Get().RestFlyGift();
}

void StageManager::GeneralBackToMenu() {
    ResetActivity();
    if (GameFlowDispatcher* d = GameFlowDispatcher::Instance())
        d->FromManagerToMenu();
    else
        settings().isMenu = true;
}

// ---------------------------------------------------------------------------------------------
// Card actions

void StageManager::executeRecorded(const std::shared_ptr<ICommand>& command) {
    executor->Execute(command, true);
}

void StageManager::OnClickCard(int id, int parent_id) {
    managerLogic->StartCountGame();
    if (!solitaire || !commandBuilder) return;
    // The wand's move is made whatever the tap-to-move option says: the HUD has spent the wand
    // already and keeps its flag up until this move clears it.
    if (StageHudLink::Get().IsMagicWand()) {
        wandMove(id, parent_id);
        return;
    }
    if (!settings().isAutoTapMoveSet) return;
    if (!solitaire->HasBetterPlace(id)) {
        cue("MissCard");
        executor->Execute(std::make_shared<ShakeCardCommand>(viewer, id), false);
        return;
    }
    setMovingSpeed(Speed::Move);
    const int target = solitaire->GetBetterPlace(id);
    Log::Info("HasBetterPlace best_place_id:" + std::to_string(target));
    const bool open = viewParentOpen(parent_id);
    auto command = commandBuilder->CreateMoveCardAndTryOpenParentCommand(id, target, parent_id, open, true);
    ContinueMatchLink::AddDataStep(id, target, parent_id, open, int(viewParentType(parent_id)));
    executeRecorded(command);
    managerLogic->AddMoves();
}

void StageManager::wandMove(int id, int parent_id) {
    const int target = wandTarget(id);
    Log::Info("best_place_id:" + std::to_string(target));
    // The card's place is decided once, in the engine's terms; the view follows it.
    const Data& data = solitaire->GetData();
    const IdResult card = data.IdAnalizator(id);
    const IdResult place = data.IdAnalizator(target);
    if (!card.isCard || !place.isFind || place.conteinerIndex == card.conteinerIndex) {
        // Nowhere to go: its predecessor lies under it in its own pile. The wand's turn is over.
        cue("MissCard");
        executor->Execute(std::make_shared<ShakeCardCommand>(viewer, id), false);
        StageHudLink::Get().ClearMagicWand();
        return;
    }
    // The engine appends a card sent into the deck to its list, on top of the waste.
    const int viewTarget = place.isInDeck ? WASTE_SLOT_ID : 0;
    setMovingSpeed(Speed::Move);
    const bool open = viewParentOpen(parent_id);
    // The wand does not ask the rules: it is the player's paid way around them.
    auto command =
        commandBuilder->CreateMoveCardAndTryOpenParentCommand(id, target, parent_id, open, true, viewTarget);
    ContinueMatchLink::AddDataStep(id, target, parent_id, open, int(viewParentType(parent_id)));
    command->execute();
    keepAfterLift(id, command);
    managerLogic->AddMoves();
    StageHudLink::Get().ClearMagicWand();
}

void StageManager::keepAfterLift(int id, const std::shared_ptr<ICommand>& command) {
    if (pendingLift && pendingLiftId == id) {
        // The pull and the move are undone together, the move first.
        auto both = std::make_shared<CommandsPair>(pendingLift, command);
        both->executed = true;
        executor->Keep(both);
    } else {
        if (pendingLift) executor->Keep(pendingLift);
        executor->Keep(command);
    }
    pendingLift.reset();
    pendingLiftId = 0;
}

bool StageManager::LiftWandCard(int id) {
    if (!solitaire || !commandBuilder || !viewer) return false;
    const IdResult card = solitaire->GetData().IdAnalizator(id);
    if (!card.isCard || !card.isInCommunity) return false;
    const bool open = card.card->IsOpened();
    const int below = solitaire->GetParentID(id);
    auto lift = std::make_shared<CommandsPair>(std::make_shared<LiftCardSolitCommand>(solitaire.get(), id),
                                               std::make_shared<LiftCardCommand>(viewer, id, below, open));
    lift->execute();
    ContinueMatchLink::AddDataStep(id, kLiftStepPlace, below, open, int(eCardType::none));
    // An earlier pull whose move never came stays undoable on its own.
    if (pendingLift) executor->Keep(pendingLift);
    pendingLift = lift;
    pendingLiftId = id;
    return true;
}

void StageManager::OnDropCard(int id, int parent_id, std::vector<int> nearest_cards_id, CardItem* cardItem) {
    if ((cardItem && dropBlockedByMarker(id)) || !solitaire || !commandBuilder) {
        refuseDrop(id, parent_id);
        return;
    }
    managerLogic->StartCountGame();
    const int nullCard = solitaire->GetStackHolderId().NULL_CARD();
    for (int candidate : nearest_cards_id) {
        if (candidate == id || candidate == parent_id || candidate == nullCard)
            throw std::logic_error("Invalid near card!");
        if (!solitaire->CanAttach(id, candidate)) continue;
        const bool open = viewParentOpen(parent_id);
        ContinueMatchLink::AddDataStep(id, candidate, parent_id, open, int(viewParentType(parent_id)));
        setMovingSpeed(Speed::Move);
        executeRecorded(
            commandBuilder->CreateMoveCardAndTryOpenParentCommand(id, candidate, parent_id, open, true));
        managerLogic->AddMoves();
        return;
    }
    refuseDrop(id, parent_id);
}

void StageManager::refuseDrop(int id, int parent_id) {
    cue("MissCard");
    executor->Execute(std::make_shared<MoveCardCommand>(viewer, id, parent_id, -1, false), false);
}

void StageManager::OnClickDeck() {
    cue("TouchCard");
    if (!solitaire || !commandBuilder || solitaire->IsDeckEmpty()) return;
    managerLogic->StartCountGame();
    setMovingSpeed(Speed::Deck);
    const bool one = settings().isOneCardSet;
    auto command = one ? commandBuilder->CreateShiftDeckCommand()
                       : commandBuilder->CreateShiftDeckCommand(std::min(solitaire->DeckRestCardsCount(), 3));
    ContinueMatchLink::AddDataStep(-99, -99, one ? 1 : 3, false, int(eCardType::none));
    executeRecorded(command);
    managerLogic->AddMoves();
}

void StageManager::OnTurnDeck() {
    cue("TouchCard");
    if (!solitaire || !commandBuilder || !solitaire->IsDeckEmpty()) return;
    managerLogic->StartCountGame();
    if (!settings().isStandardSet && !managerLogic->HasDeckTurn()) {
        cue("MissCard");
        return;
    }
    auto command = commandBuilder->CreateTurnDeckCommand();
    ContinueMatchLink::AddDataStep(0, 0, 0, false, int(eCardType::none));
    executeRecorded(command);
    managerLogic->AddMoves();
}

void StageManager::OnClickAnywhere() {
    if (viewer) viewer->UnblinkAll();
    managerLogic->StartCountGame();
}

void StageManager::CreateCommand(int id, int near_id, int parent_id, int commandCase, bool isOpen,
                                 eCardType) {
    if (!commandBuilder) return;
    switch (commandCase) {
        case kStepRecycle:
            executeRecorded(commandBuilder->CreateTurnDeckCommand());
            break;
        case kStepDraw:
            executeRecorded(commandBuilder->CreateShiftDeckCommand(parent_id));
            break;
        default:
            executeRecorded(std::make_shared<CommandsPair>(
                std::make_shared<MoveCardCommand>(viewer, id, near_id, parent_id, true),
                std::make_shared<TurnCardCommand>(viewer, parent_id, isOpen)));
            break;
    }
}

bool StageManager::ReplayStep(int id, int near_id, int parent_id, int commandCase, bool isOpen) {
    if (!solitaire || !commandBuilder) return false;
    switch (commandCase) {
        case kStepRecycle:
            if (!solitaire->IsDeckEmpty()) return false;
            executeRecorded(commandBuilder->CreateTurnDeckCommand());
            return true;
        case kStepDraw:
            if (solitaire->IsDeckEmpty()) return false;
            executeRecorded(
                commandBuilder->CreateShiftDeckCommand(std::min(solitaire->DeckRestCardsCount(), parent_id)));
            return true;
        case kStepLift:
            return LiftWandCard(id);
        default: {
            // The engine plays the move as the player made it (a wand move included), so the whole
            // command is rebuilt, not only its view side.
            if (solitaire->GetParentID(id) == NULL_CARD) return false;
            auto command =
                commandBuilder->CreateMoveCardAndTryOpenParentCommand(id, near_id, parent_id, isOpen, true);
            command->execute();
            keepAfterLift(id, command);
            return true;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// HUD actions

void StageManager::OnBackToMenuPressed() {
    GeneralBackToMenu();
}

void StageManager::OnStorePressed() {
    StageDialogRequest request;
    request.title = "STORE";
    request.text = "Here you can remove ads\nand restore purchase.";
    request.buttons = {{"Remove ads", 1, [this] { closeDialog(); }},
                       {"Restore purchase", 0, [this] { closeDialog(); }},
                       {"Cancel", 2, [this] { closeDialog(); }}};
    showDialog(std::move(request));
}

void StageManager::OnNewGamePressed() {
    cue("Up");
    GeneralNewGame();
}

void StageManager::OnRestartPressed() {
    clearAllDataCard(false);
    GeneralRestartGame();
}

void StageManager::OnUndoPressed() {
    cue("Up");
    if (!executor->HasCommands()) return;
    setMovingSpeed(Speed::Undo);
    executor->Unexecute();
    managerLogic->AddMoves();  // an undo is a move too
}

void StageManager::OnMagicBanPressed() {
    cue("Up");
}

size_t StageManager::RecordedCommandCount() const {
    return executor->executedCommands.size();
}

bool StageManager::CheckCanUndoCommands() {
    return executor->HasCommands();
}

// ---------------------------------------------------------------------------------------------
// Engine side of the commands

void StageManager::Move(int idFrom, int idTo) {
    if (!solitaire || !engineFollows()) return;
    // Undoing a move of the deck's last card names the deck itself as the card's old parent.
    if (idTo == solitaire->GetStackHolderId().DECK_STACK_HOLDER())
        solitaire->ReturnToDeck(idFrom);
    else
        solitaire->Move(idFrom, idTo);
}

void StageManager::TurnCard(int id) {
    if (solitaire && engineFollows()) solitaire->TurnCard(id);
}

void StageManager::ShiftDeck() {
    if (solitaire && engineFollows()) solitaire->ShiftDeck();
}

void StageManager::UndoShiftDeck() {
    if (solitaire && engineFollows()) solitaire->UndoShiftDeck();
}

void StageManager::ReverseDeck(bool isOpenCard) {
    if (!solitaire || !engineFollows()) return;
    auto& s = settings();
    if (ContinueMatchLink::IsLoadingContinueMatchData()) {
        // A replayed recycle: the stored settings already count it.
        solitaire->ReverseDeck(isOpenCard);
        return;
    }
    if (!isOpenCard) {
        cue("Down");
        s.countDeckTurn += 1;
    } else {
        cue("Up");
        s.countDeckTurn -= 1;
    }
    PlayerPrefAPI::Set();
    setDeckImage(s.isStandardSet ? true : managerLogic->HasDeckTurn());
    solitaire->ReverseDeck(isOpenCard);
}

void StageManager::Score(int score) {
    // A replayed first arrival was paid when it was played.
    if (ContinueMatchLink::IsLoadingContinueMatchData()) return;
    managerLogic->AddGold(score, true);  // every table point is a coin as well
    managerLogic->AddScore(score);
}

void StageManager::ShowAddScoreAni(int whereID, int value) {
    if (ContinueMatchLink::IsLoadingContinueMatchData()) return;
    managerLogic->ShowAddScoreAni(whereID, value);
}

void StageManager::SetThronCardMove(int id, bool isMoved) {
    if (solitaire) solitaire->SetThronCardMove(id, isMoved);
}

void StageManager::SetCommunityCardMove(int id, bool isMoved) {
    if (solitaire) solitaire->SetCommunityCardMove(id, isMoved);
}

bool StageManager::engineFollows() const {
    // While a saved game is replayed the engine plays its steps too, so that it ends where the
    // restored table is.
    return ContinueMatchLink::LoadSuccess() || ContinueMatchLink::IsLoadingContinueMatchData();
}

// ---------------------------------------------------------------------------------------------
// Hints and the clock

std::vector<ContractCommand> StageManager::GetHints() {
    if (!solitaire) return {};
    std::vector<ContractCommand> hints = solitaire->GetHints();
    if (!hints.empty()) return hints;
    if (!solitaire->IsDeckEmpty() && solitaire->HasHintInDeck(settings().isOneCardSet))
        return {ContractCommand(ContractCommand::State::ShiftDeckOnece, solitaire->GetLastClosedCardInDeck(),
                                -1)};
    return {};
}

int StageManager::GetRandomHint() {
    std::vector<ContractCommand> hints = GetHints();
    if (hints.empty() || !solitaire) return NULL_CARD;
    return solitaire->GetLogic().GetUtils().RandomElement(hints).IdFrom();
}

void StageManager::OnHintsPressed() {
    managerLogic->StartCountGame();
    if (CommandListUpdater* u = updater()) u->Reset();
    std::vector<std::shared_ptr<ICommand>> list;
    for (const ContractCommand& hint : GetHints()) {
        if (hint.Action() == ContractCommand::State::ShiftDeckOnece) {
            // A useful card waits in the stock: point at the stock instead of flying a card.
            if (viewer) viewer->BlinkCard(hint.IdFrom());
            managerLogic->isAllowBlinkHint = false;
            return;
        }
        list.push_back(std::make_shared<MoveHintCommand>(viewer, hint.IdFrom(), hint.IdTo()));
    }
    setMovingSpeed(Speed::Hint);
    StageHudLink::Get().ShowTriggerLess([this] {
        if (CommandListUpdater* u = updater()) u->Reset();
        StageHudLink::Get().HideTriggerLess();
    });
    if (CommandListUpdater* u = updater())
        u->ExecuteList(list, {}, [] { StageHudLink::Get().HideTriggerLess(); });
}

void StageManager::IncreaseTimers(float dt) {
    PlayerData* p = player();
    if (!p) return;
    p->mTimer += dt;
    StageHudLink::Get().SetTime(int(p->mTimer));
    if (managerLogic->hintTimer.Tick(dt) && settings().isAutoHintSet && managerLogic->isAllowBlinkHint &&
        HasHint()) {
        if (viewer) viewer->BlinkCard(GetRandomHint());
        managerLogic->isAllowBlinkHint = false;  // one blink until the player acts again
    }
}

// ---------------------------------------------------------------------------------------------
// Small helpers

void StageManager::cue(const std::string& name) const {
    if (settings().isSoundSet) Sound::Instance()->Play(name);
}

CommandListUpdater* StageManager::updater() {
    if (!commandUpdater) commandUpdater = CommandListUpdater::instanse;
    return commandUpdater;
}

void StageManager::clearAllDataCard(bool resetGameData) {
    ContinueMatchLink::ClearAllDataCard(resetGameData);
}

void StageManager::showDialog(StageDialogRequest request) {
    Log::Info("ShowTopUI DialogWindowScreen: " + request.title);
    lastDialog = std::make_unique<StageDialogRequest>(std::move(request));
    GameEndWindowsLink::Get().ShowDialog(*lastDialog);
}

void StageManager::closeDialog() {
    lastDialog.reset();
    closeTopLayer();
}
