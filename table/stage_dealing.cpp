#include "table/stage_dealing.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "economy/game_data_manager.h"
#include "economy/wallet_display.h"
#include "engine/deal_library.h"
#include "engine/debug_game.h"
#include "engine/solitaire.h"
#include "platform/frame_probe.h"
#include "platform/log.h"
#include "table/command_builder.h"
#include "table/command_list_updater.h"
#include "table/continue_match_link.h"
#include "table/game_flow_dispatcher.h"
#include "table/game_settings.h"
#include "table/i_stage_table_view.h"
#include "table/player_pref_api.h"
#include "table/stage_game_end.h"
#include "table/stage_manager.h"
#include "table/stage_moves.h"

namespace {

GameSettings& settings() {
    return GameSettings::Instance();
}

}  // namespace

void StageDealing::OnNewGame() {
    StageManager& m = owner;
    if (!m.viewer) m.viewer = m.view();
    m.gameEnd->CountFinishedGame();
    // A started game that is left unwon is a lost one.
    m.managerLogic->SetStatsLoss();
    if (m.viewer) m.viewer->UnblinkAll();
    StageTableViewLink::Get().RemoveCards();
    // Dealing waits for the end of the frame, so a caller that clears the stored deal right after
    // asking for a new one gets a fresh deal.
    struct Deal {
        static Routine Run(StageDealing* self) {
            co_await EndOfFrame();
            self->InitGenegal();
        }
    };
    m.StartCoroutine(Deal::Run(this));
}

void StageDealing::InitGenegal() {
    StageManager& m = owner;
    frame_probe::Scope probe("deal");  // named in the benchmark's slowest frames
    InitSolitaire();
    if (!m.solitaire) return;
    ++m.dealSerial;
    m.managerLogic->InitScoring();
    InitViewer();
    m.commandBuilder =
        std::make_unique<CommandBuilder>(m.solitaire.get(), m.manager ? m.manager : &m, m.viewer);
    InitHUD();
    StageTableViewLink::Get().SetDeckImage(settings().isStandardSet || m.managerLogic->HasDeckTurn());
    restartDebugGame();
}

void StageDealing::restartDebugGame() {
    StageManager& m = owner;
    if (!m.debugGame || !m.solitaire) return;
    m.debugGame->StopTesting();
    if (auto* viewSide = dynamic_cast<const IDebugGame*>(m.viewer))
        m.debugGame->StartTesting(*viewSide, *m.solitaire);
}

void StageDealing::InitSolitaire() {
    auto& s = settings();
    std::vector<Card> cards;
    std::vector<ContractCommand> commands;
    auto parse = [&]() {
        try {
            cards = CalendarParser::DeckParse(s.calendarData[0]);
            commands = CalendarParser::SolutionCommandsParse(s.calendarData[1]);
            // A deal can also be refused without an exception: 27 parsed cards give false and lead
            // to the library.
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
            // The index counts from 0, so the first deal is stored as 1 and 0 stays free for "no
            // number".
            s.dealNumber = pair.index + 1;
            s.dealNumberOneCard = s.isOneCardSet;
            cards = std::move(pair.cards);
            commands = std::move(pair.commands);
        } catch (const std::exception& e) {
            Log::Error(std::string("no deal can be made: ") + e.what());
            owner.solitaire.reset();
            return;
        }
    }
    // Reached only with a usable deal, so a failure above does not write the settings.
    PlayerPrefAPI::Set();
    owner.solitaire = std::make_unique<Solitaire>(std::move(cards), std::move(commands));
    auto& wallet = WalletDisplayLink::Get();
    for (ResourceType type :
         {ResourceType::GOLD, ResourceType::Undo, ResourceType::MONEY, ResourceType::Tips})
        wallet.UpdateBarValue(type);
    if (PlayerData* p = GameDataManager::Instance().mPlayerData.get()) {
        StageHudLink::Get().SetMove(p->mMoves);
        StageHudLink::Get().SetScore(p->mScore);
    }
}

void StageDealing::InitViewer() {
    StageManager& m = owner;
    if (!m.viewer) return;
    const ConstantContainer ids = m.solitaire->GetStackHolderId();
    m.viewer->Init(ids.NULL_CARD(), ids.DECK_STACK_HOLDER(), ids.FOUNDATION_STACK_HOLDER(),
                   ids.TABLEAU_STACK_HOLDER(), m.solitaire->GetStartingCards(), m.dealContract);
    AttachTableView();
}

void StageDealing::InitHUD() {
    StageHudLink::Get().InitData();
}

void StageDealing::OnRestartGame() {
    StageManager& m = owner;
    if (!m.solitaire) return;
    m.gameEnd->CountFinishedGame();
    m.managerLogic->SetStatsLoss();
    ++m.dealSerial;
    m.managerLogic->InitScoring();
    InitHUD();
    m.solitaire->Restart();
    StageTableViewLink::Get().ResetView();
    if (m.viewer) m.viewer->Restart(m.solitaire->GetStartingCardsId(), [this] { OnGameRestarted(); });
    // The deal starts with no recycle used: the stock's picture says so again.
    settings().countDeckTurn = 0;
    StageTableViewLink::Get().SetDeckImage(m.managerLogic->canRecycle());
    restartDebugGame();
}

void StageDealing::OnGameRestarted() {
    StageManager::SetCashType(StageManager::showMoney);
    StageTableViewLink::Get().SetDeckImage(owner.managerLogic->canRecycle());
}

void StageDealing::ResetActivity() {
    StageManager& m = owner;
    m.gameEnd->CountFinishedGame();
    m.replayingSolution = false;
    m.moves->DropPendingLift();
    m.executor->Reset();
    if (CommandListUpdater* u = m.updater()) u->Reset();
    if (m.viewer) m.viewer->UnblinkAll();
    StageTableViewLink::Get().ResetView();
}

void StageDealing::GeneralNewGame() {
    ResetActivity();
    // Takes back an auto-complete offer made for the deal being left.
    StageHudLink::Get().VisibleButtonComplete(false);
    StageHudLink::Get().RestFlyGift();
    if (GameFlowDispatcher* d = GameFlowDispatcher::Instance())
        d->FromManagerToNewGame();
    else
        OnNewGame();
}

void StageDealing::GeneralRestartGame() {
    ResetActivity();
    if (GameFlowDispatcher* d = GameFlowDispatcher::Instance())
        d->FromManagerToRestartGame();
    else
        OnRestartGame();
    StageHudLink::Get().RestFlyGift();
}

void StageDealing::GeneralBackToMenu() {
    ResetActivity();
    if (GameFlowDispatcher* d = GameFlowDispatcher::Instance())
        d->FromManagerToMenu();
    else
        settings().isMenu = true;
}

void StageDealing::OnNewGamePressed() {
    owner.cue("Up");
    GeneralNewGame();
}

void StageDealing::OnRestartPressed() {
    clearAllDataCard(false);
    // A deal with every card home is won: counted with its moves and time before they go.
    owner.gameEnd->CountFinishedGame();
    // The deal starts over, and so do its score, moves and time (cumulative Vegas takes its carried
    // score again at the restart).
    GameDataManager::Instance().RestSingleData();
    GeneralRestartGame();
}

void StageDealing::clearAllDataCard(bool resetGameData) {
    ContinueMatchLink::ClearAllDataCard(resetGameData);
}

void StageDealing::RulesReadEngine(bool fromEngine) {
    if (!owner.solitaire) return;
    if (fromEngine)
        owner.solitaire->SetTableView(nullptr);
    else
        AttachTableView();
}

void StageDealing::AttachTableView() {
    if (auto* table = dynamic_cast<const ICardTableView*>(owner.viewer)) owner.solitaire->SetTableView(table);
}
