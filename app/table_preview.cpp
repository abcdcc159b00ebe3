#include "app/table_preview.h"

#include "engine/utils.h"
#include "platform/input_queue.h"
#include "platform/scene.h"
#include "platform/ui/key_router.h"
#include "platform/world.h"
#include "table/game_settings.h"
#include "view/card_item.h"
#include "view/card_items_deck.h"
#include "view/smooth_movement_manager.h"
#include "view/stage_view.h"
#include "view/stage_view_helper.h"
#include "view/table_scene.h"

void TablePreview::Start() {
    // A shuffle from the run's seed, so --seed repeats the picture.
    std::vector<Card> deck;
    // Ids 1..52 become a number 1..13 and a group 0..3. Id 13 gives 13 and group 0, id 14 gives 1
    // and group 1; the `id - 1` keeps each thirteenth card in its own group.
    for (int id = 1; id <= 52; ++id) deck.emplace_back(id, id - 13 * ((id - 1) / 13), (id - 1) / 13, false);
    Utils utils;
    // Fisher-Yates from the top: the upper bound is exclusive, so slot i swaps with one of 0..i
    // and may keep its card.
    for (int i = 51; i > 0; --i) std::swap(deck[size_t(i)], deck[size_t(utils.RandomInt(0, i + 1))]);
    game = std::make_unique<Solitaire>(deck, std::vector<ContractCommand>{});
    game->SetTableView(view);
    builder = std::make_unique<CommandBuilder>(game.get(), this, view);
    ConstantContainer ids = game->GetStackHolderId();
    view->Init(ids.NULL_CARD(), ids.DECK_STACK_HOLDER(), ids.FOUNDATION_STACK_HOLDER(),
               ids.TABLEAU_STACK_HOLDER(), game->GetStartingCards(), MakeDealContract());
    if (World* w = World::Current())
        undoKey = w->Service<KeyRouter>().Bind('z', KeyMod::Ctrl, [this] { Undo(); });
}

void TablePreview::PlayMove(int id, int where) {
    SmoothMovementManager::instance->SetMovingSpeed(Speed::Move);
    CardItem* parent = view->helper()->getCardById(id)->Parent();
    // The parent and its face are read before the move runs, because afterwards the card hangs
    // elsewhere.
    executor.Execute(
        builder->CreateMoveCardAndTryOpenParentCommand(id, where, parent->Id(), parent->isOppened(), true),
        true);
}

void TablePreview::OnClickCard(int id, int) {
    const int place = game->GetBetterPlace(id);
    if (place == NULL_CARD)
        view->ShakeCard(id);
    else
        PlayMove(id, place);
}

void TablePreview::OnDropCard(int id, int parent_id, std::vector<int> nearest, const ICardItem*) {
    for (int target : nearest) {
        if (game->CanAttach(id, target)) {
            PlayMove(id, target);
            return;
        }
    }
    view->MoveCard(id, parent_id, true, false);
}

void TablePreview::OnClickDeck() {
    SmoothMovementManager::instance->SetMovingSpeed(Speed::Deck);
    const int inStock = int(view->helper()->GetStockStack()->getChildCardsList().size());
    // In three-card mode a stock of 2 gives min(3, 2) = 2, so the last draw may be short.
    const int n = GameSettings::Instance().isOneCardSet ? 1 : std::min(3, inStock);
    executor.Execute(builder->CreateShiftDeckCommand(n), true);
}

void TablePreview::OnTurnDeck() {
    if (view->helper()->GetDeckStack()->Child()) executor.Execute(builder->CreateTurnDeckCommand(), true);
}

void TablePreview::Undo() {
    if (!executor.HasCommands()) return;
    SmoothMovementManager::instance->SetMovingSpeed(Speed::Undo);
    executor.Unexecute();
}

void RegisterTablePreviewScene() {
    SceneManager::RegisterScene("TablePreview", [] {
        TableScene s = BuildTableScene();
        auto* preview = GameObject::Create("TablePreview", s.root)->AddComponent<TablePreview>();
        preview->view = s.view;
        s.helper->manager = preview;
        s.deck->manager = preview;
    });
}
