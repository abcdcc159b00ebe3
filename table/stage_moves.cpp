#include "table/stage_moves.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/solitaire.h"
#include "frame/card_type.h"
#include "platform/log.h"
#include "table/command_builder.h"
#include "table/command_executor.h"
#include "table/commands_pair.h"
#include "table/continue_match_link.h"
#include "table/game_settings.h"
#include "table/i_stage_table_view.h"
#include "table/player_pref_api.h"
#include "table/solit_commands.h"
#include "table/stage_manager.h"
#include "table/view_commands.h"

namespace {

GameSettings& settings() {
    return GameSettings::Instance();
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

void StageMoves::executeRecorded(const std::shared_ptr<ICommand>& command) {
    owner.executor->Execute(command, true);
}

void StageMoves::keepSavedGame() {
    if (!ContinueMatchLink::LoadSuccess() || ContinueMatchLink::IsLoadingContinueMatchData()) return;
    ContinueMatchLink::SaveDataCardInMatch();
}

void StageMoves::DropPendingLift() {
    pendingLift.reset();
    pendingLiftId = 0;
}

void StageMoves::OnClickCard(int id, int parent_id) {
    StageManager& m = owner;
    m.managerLogic->StartCountGame();
    if (!m.solitaire || !m.commandBuilder) return;
    // The wand's move is made whatever the tap-to-move option says: the HUD has spent the wand
    // already and keeps its flag up until this move clears it.
    if (StageHudLink::Get().IsMagicWand()) {
        wandMove(id, parent_id);
        return;
    }
    if (!settings().isAutoTapMoveSet) return;
    if (!m.solitaire->HasBetterPlace(id)) {
        m.cue("MissCard");
        m.executor->Execute(std::make_shared<ShakeCardCommand>(m.viewer, id), false);
        return;
    }
    StageTableViewLink::Get().SetMovingSpeed(Speed::Move);
    const int target = m.solitaire->GetBetterPlace(id);
    Log::Info("HasBetterPlace best_place_id:" + std::to_string(target));
    const bool open = StageTableViewLink::Get().IsCardOpen(parent_id);
    auto command = m.commandBuilder->CreateMoveCardAndTryOpenParentCommand(id, target, parent_id, open, true);
    ContinueMatchLink::AddDataStep(id, target, parent_id, open,
                                   int(StageTableViewLink::Get().CardTypeOf(parent_id)));
    executeRecorded(command);
    m.managerLogic->AddMoves();
    keepSavedGame();
}

void StageMoves::wandMove(int id, int parent_id) {
    StageManager& m = owner;
    const int target = wandTarget(id);
    Log::Info("best_place_id:" + std::to_string(target));
    // The card's place is decided once, in the engine's terms; the view follows it.
    const Data& data = m.solitaire->GetData();
    const IdResult card = data.IdAnalizator(id);
    const IdResult place = data.IdAnalizator(target);
    if (!card.isCard || !place.isFind || place.conteinerIndex == card.conteinerIndex) {
        // Nowhere to go: its predecessor lies under it in its own pile. The wand's turn is over.
        m.cue("MissCard");
        m.executor->Execute(std::make_shared<ShakeCardCommand>(m.viewer, id), false);
        StageHudLink::Get().ClearMagicWand();
        return;
    }
    // The engine appends a card sent into the deck to its list, on top of the waste.
    const int viewTarget = place.isInDeck ? WASTE_SLOT_ID : 0;
    StageTableViewLink::Get().SetMovingSpeed(Speed::Move);
    const bool open = StageTableViewLink::Get().IsCardOpen(parent_id);
    // The wand does not ask the rules: it is the player's paid way around them.
    auto command = m.commandBuilder->CreateMoveCardAndTryOpenParentCommand(id, target, parent_id, open, true,
                                                                           viewTarget);
    ContinueMatchLink::AddDataStep(id, target, parent_id, open,
                                   int(StageTableViewLink::Get().CardTypeOf(parent_id)));
    command->execute();
    keepAfterLift(id, command);
    m.managerLogic->AddMoves();
    StageHudLink::Get().ClearMagicWand();
    keepSavedGame();
}

void StageMoves::keepAfterLift(int id, const std::shared_ptr<ICommand>& command) {
    CommandExecutor& executor = *owner.executor;
    if (pendingLift && pendingLiftId == id) {
        // The pull and the move are undone together, the move first.
        auto both = std::make_shared<CommandsPair>(pendingLift, command);
        both->executed = true;
        executor.Keep(both);
    } else {
        if (pendingLift) executor.Keep(pendingLift);
        executor.Keep(command);
    }
    pendingLift.reset();
    pendingLiftId = 0;
}

bool StageMoves::LiftWandCard(int id, bool record) {
    StageManager& m = owner;
    if (!m.solitaire || !m.commandBuilder || !m.viewer) return false;
    const IdResult card = m.solitaire->GetData().IdAnalizator(id);
    if (!card.isCard || !card.isInCommunity) return false;
    const bool open = card.card->IsOpened();
    const int below = m.solitaire->GetParentID(id);
    auto lift = std::make_shared<CommandsPair>(std::make_shared<LiftCardSolitCommand>(m.solitaire.get(), id),
                                               std::make_shared<LiftCardCommand>(m.viewer, id, below, open));
    lift->execute();
    if (record)
        ContinueMatchLink::AddDataStep(id, StageManager::kLiftStepPlace, below, open, int(eCardType::none));
    // An earlier pull whose move never came stays undoable on its own.
    if (pendingLift) m.executor->Keep(pendingLift);
    pendingLift = lift;
    pendingLiftId = id;
    return true;
}

void StageMoves::OnDropCard(int id, int parent_id, const std::vector<int>& nearest_cards_id,
                            const ICardItem* cardItem) {
    StageManager& m = owner;
    if ((cardItem && StageTableViewLink::Get().DropBlockedByMarker(id)) || !m.solitaire ||
        !m.commandBuilder) {
        refuseDrop(id, parent_id);
        return;
    }
    m.managerLogic->StartCountGame();
    const int nullCard = m.solitaire->GetStackHolderId().NULL_CARD();
    for (int candidate : nearest_cards_id) {
        if (candidate == id || candidate == parent_id || candidate == nullCard)
            throw std::logic_error("Invalid near card!");
        if (!m.solitaire->CanAttach(id, candidate)) continue;
        const bool open = StageTableViewLink::Get().IsCardOpen(parent_id);
        ContinueMatchLink::AddDataStep(id, candidate, parent_id, open,
                                       int(StageTableViewLink::Get().CardTypeOf(parent_id)));
        StageTableViewLink::Get().SetMovingSpeed(Speed::Move);
        executeRecorded(
            m.commandBuilder->CreateMoveCardAndTryOpenParentCommand(id, candidate, parent_id, open, true));
        m.managerLogic->AddMoves();
        keepSavedGame();
        return;
    }
    refuseDrop(id, parent_id);
}

void StageMoves::refuseDrop(int id, int parent_id) {
    owner.cue("MissCard");
    owner.executor->Execute(std::make_shared<MoveCardCommand>(owner.viewer, id, parent_id, -1, false), false);
}

void StageMoves::OnClickDeck() {
    StageManager& m = owner;
    m.cue("TouchCard");
    if (!m.solitaire || !m.commandBuilder || m.solitaire->IsDeckEmpty()) return;
    m.managerLogic->StartCountGame();
    StageTableViewLink::Get().SetMovingSpeed(Speed::Deck);
    const bool one = settings().isOneCardSet;
    auto command =
        one ? m.commandBuilder->CreateShiftDeckCommand()
            : m.commandBuilder->CreateShiftDeckCommand(std::min(m.solitaire->DeckRestCardsCount(), 3));
    ContinueMatchLink::AddDataStep(-99, -99, one ? 1 : 3, false, int(eCardType::none));
    executeRecorded(command);
    m.managerLogic->AddMoves();
    keepSavedGame();
}

void StageMoves::OnTurnDeck() {
    StageManager& m = owner;
    m.cue("TouchCard");
    if (!m.solitaire || !m.commandBuilder || !m.solitaire->IsDeckEmpty()) return;
    m.managerLogic->StartCountGame();
    if (!settings().isStandardSet && !m.managerLogic->HasDeckTurn()) {
        m.cue("MissCard");
        return;
    }
    auto command = m.commandBuilder->CreateTurnDeckCommand();
    ContinueMatchLink::AddDataStep(0, 0, 0, false, int(eCardType::none));
    executeRecorded(command);
    m.managerLogic->AddMoves();
    keepSavedGame();
}

void StageMoves::OnClickAnywhere() {
    if (owner.viewer) owner.viewer->UnblinkAll();
    owner.managerLogic->StartCountGame();
}

void StageMoves::CreateCommand(int id, int near_id, int parent_id, int commandCase, bool isOpen) {
    StageManager& m = owner;
    if (!m.commandBuilder) return;
    switch (commandCase) {
        case StageManager::kStepRecycle:
            executeRecorded(m.commandBuilder->CreateTurnDeckCommand());
            break;
        case StageManager::kStepDraw:
            executeRecorded(m.commandBuilder->CreateShiftDeckCommand(parent_id));
            break;
        default:
            executeRecorded(std::make_shared<CommandsPair>(
                std::make_shared<MoveCardCommand>(m.viewer, id, near_id, parent_id, true),
                std::make_shared<TurnCardCommand>(m.viewer, parent_id, isOpen)));
            break;
    }
}

bool StageMoves::ReplayStep(int id, int near_id, int parent_id, int commandCase, bool isOpen) {
    StageManager& m = owner;
    if (!m.solitaire || !m.commandBuilder) return false;
    switch (commandCase) {
        case StageManager::kStepRecycle:
            if (!m.solitaire->IsDeckEmpty()) return false;
            executeRecorded(m.commandBuilder->CreateTurnDeckCommand());
            return true;
        case StageManager::kStepDraw:
            if (m.solitaire->IsDeckEmpty()) return false;
            executeRecorded(m.commandBuilder->CreateShiftDeckCommand(
                std::min(m.solitaire->DeckRestCardsCount(), parent_id)));
            return true;
        case StageManager::kStepLift:
            // A step of the saved game being replayed: it is in the steps already.
            return LiftWandCard(id, false);
        default: {
            // The engine plays the move as the player made it (a wand move included), so the whole
            // command is rebuilt, not only its view side.
            if (m.solitaire->GetParentID(id) == NULL_CARD) return false;
            auto command =
                m.commandBuilder->CreateMoveCardAndTryOpenParentCommand(id, near_id, parent_id, isOpen, true);
            command->execute();
            keepAfterLift(id, command);
            return true;
        }
    }
}

void StageMoves::OnUndoPressed() {
    StageManager& m = owner;
    m.cue("Up");
    if (!m.executor->HasCommands()) return;
    StageTableViewLink::Get().SetMovingSpeed(Speed::Undo);
    m.executor->Unexecute();
    m.managerLogic->AddMoves();  // an undo is a move too
    keepSavedGame();
}

void StageMoves::OnMagicBanPressed() {
    owner.cue("Up");
}

size_t StageMoves::RecordedCommandCount() const {
    return owner.executor->executedCommands.size();
}

bool StageMoves::CheckCanUndoCommands() const {
    return owner.executor->HasCommands();
}

// ---------------------------------------------------------------------------------------------
// Engine side of the commands

void StageMoves::Move(int idFrom, int idTo) {
    Solitaire* engine = owner.solitaire.get();
    if (!engine || !engineFollows()) return;
    // Undoing a move of the deck's last card names the deck itself as the card's old parent.
    if (idTo == engine->GetStackHolderId().DECK_STACK_HOLDER())
        engine->ReturnToDeck(idFrom);
    else
        engine->Move(idFrom, idTo);
}

void StageMoves::TurnCard(int id) {
    if (owner.solitaire && engineFollows()) owner.solitaire->TurnCard(id);
}

void StageMoves::ShiftDeck() {
    if (owner.solitaire && engineFollows()) owner.solitaire->ShiftDeck();
}

void StageMoves::UndoShiftDeck() {
    if (owner.solitaire && engineFollows()) owner.solitaire->UndoShiftDeck();
}

void StageMoves::ReverseDeck(bool isOpenCard) {
    StageManager& m = owner;
    if (!m.solitaire || !engineFollows()) return;
    auto& s = settings();
    if (ContinueMatchLink::IsLoadingContinueMatchData()) {
        // A replayed recycle: the stored settings already count it.
        m.solitaire->ReverseDeck(isOpenCard);
        return;
    }
    if (!isOpenCard) {
        m.cue("Down");
        s.countDeckTurn += 1;
    } else {
        m.cue("Up");
        s.countDeckTurn -= 1;
    }
    PlayerPrefAPI::Set();
    StageTableViewLink::Get().SetDeckImage(s.isStandardSet ? true : m.managerLogic->HasDeckTurn());
    m.solitaire->ReverseDeck(isOpenCard);
}

void StageMoves::SetThronCardMove(int id, bool isMoved) {
    if (owner.solitaire) owner.solitaire->SetThronCardMove(id, isMoved);
}

void StageMoves::SetCommunityCardMove(int id, bool isMoved) {
    if (owner.solitaire) owner.solitaire->SetCommunityCardMove(id, isMoved);
}

bool StageMoves::engineFollows() const {
    // While a saved game is replayed the engine plays its steps too, so that it ends where the
    // restored table is.
    return ContinueMatchLink::LoadSuccess() || ContinueMatchLink::IsLoadingContinueMatchData();
}
