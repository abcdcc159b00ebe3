#include "table/stage_shortcuts.h"

#include "economy/game_data_manager.h"
#include "economy/reward_screen.h"
#include "platform/application.h"
#include "platform/input_queue.h"
#include "platform/log.h"
#include "platform/ui/key_router.h"
#include "platform/world.h"
#include "table/game_settings.h"
#include "table/i_game_end_windows.h"
#include "table/i_stage_hud.h"
#include "table/stage_manager.h"
#include "table/stage_screens.h"

void StageShortcuts::OnEnable() {
    World* world = World::Current();
    if (!world) return;
    KeyRouter& keys = world->Service<KeyRouter>();
    bindings = {keys.Bind('z', KeyMod::Ctrl, [this] { Undo(); }), keys.Bind('h', 0, [this] { Hint(); }),
                keys.Bind('n', 0, [this] { NewGame(); }), keys.Bind(Key::Escape, 0, [this] { Back(); })};
}

void StageShortcuts::OnDisable() {
    World* world = World::Current();
    if (world)
        if (KeyRouter* keys = world->FindService<KeyRouter>())
            for (int id : bindings) keys->Unbind(id);
    bindings.clear();
}

StageManager* StageShortcuts::stage() const {
    StageManager* sm = gameObject()->GetComponent<StageManager>();
    // The play keys wait while the cards are dealt, as the HUD does under its cover: a second deal
    // begun during a deal's animation would lay two decks' worth of moves onto one table.
    return sm && !sm->IsTableDealing() ? sm : nullptr;
}

void StageShortcuts::OpenUndoShop() {
    // No undo in stock: the undo shop, as the HUD's button opens it.
    Log::Info("Undo Shop");
    RewardRequest shop;
    shop.type = eShowRewardType::PlayADAndBuy;
    shop.resource = ResourceType::Undo;
    shop.amount = 3;
    shop.costType = ResourceType::GOLD;
    shop.costValue = 1500;
    shop.title = "Undo Shop";
    shop.hideOpener = true;
    RewardScreenLink::Get().ShowReward(shop);
}

void StageShortcuts::Undo() {
    StageManager* sm = stage();
    if (!sm || sm->GetManagerLogic().isGameWin || sm->IsReplayingSolution() || !sm->CheckCanUndoCommands())
        return;
    ManagerLogic& ml = sm->GetManagerLogic();
    if (!ml.CheckUnDoTime()) {
        OpenUndoShop();
        return;
    }
    sm->OnClickAnywhere();
    sm->OnUndoPressed();
    sm->StartCoroutine(sm->VisibleButtonComplete());
    ml.CostUnDo();
}

void StageShortcuts::Hint() {
    StageManager* sm = stage();
    // A hint would stop the replay's command player and start the clock on a game nobody plays.
    if (!sm || sm->GetManagerLogic().isGameWin || sm->IsReplayingSolution()) return;
    sm->OnClickAnywhere();
    if (sm->HasHint())
        sm->OnHintsPressed();
    else
        StageHudLink::Get().ShowNoHints();
}

void StageShortcuts::NewGame() {
    StageManager* sm = stage();
    if (!sm || sm->isDealing) return;
    // The new-game screen: a video deals a fresh game, its return button keeps this one.
    TableScreensLink::Get().ShowNewGameScreen();
}

void StageShortcuts::DealNewGame() {
    StageManager* sm = stage();
    if (!sm || sm->isDealing) return;
    // A deal with every card home is won: counted before its score, moves and time are reset.
    sm->GameEnd().CountFinishedGame();
    if (GameDataManager::Instance().mPlayerData) GameDataManager::Instance().RestSingleData();
    sm->StartCoroutine(DealAgain(sm));
}

Routine StageShortcuts::DealAgain(StageManager* sm) {
    sm->isDealing = true;
    co_await Wait(kDealAgainWait);
    sm->OnNewGamePressed();
    // Asked in the same frame as the deal, which waits for the end of the frame: a fresh pair.
    sm->Dealing().clearAllDataCard(true);
    auto& s = GameSettings::Instance();
    s.randomDeal = true;
    s.isCalendarGame = false;
    sm->isDealing = false;
}

void StageShortcuts::Back() {
    if (StageScreens::Back()) return;
    // At the bare table Esc asks first; a second Esc closes the question.
    StageDialogRequest request;
    request.title = kQuitTitle;
    request.text = kQuitText;
    request.buttons = {{kQuitButton, 2,
                        [] {
                            StageScreens::PopTopUI();
                            Application::Quit();
                        }},
                       {"Cancel", 0, [] { StageScreens::PopTopUI(); }}};
    GameEndWindowsLink::Get().ShowDialog(request);
}
