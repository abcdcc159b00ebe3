#pragma once
// The real table scene in the headless world, with a dealt engine and the command builder, as the
// stage manager drives them. `EngineCommands` and `TablePlayer` are the stage manager's two roles
// reduced to what these tests need: the engine half of the commands, and tap/drop/draw handling.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "engine/solitaire.h"
#include "platform/testing/test_world.h"
#include "table/command_builder.h"
#include "table/command_executor.h"
#include "table/continue_match_link.h"
#include "table/game_settings.h"
#include "table/i_card_actions.h"
#include "table/view_commands.h"
#include "view/card_item.h"
#include "view/card_items_deck.h"
#include "view/stage_view.h"
#include "view/stage_view_helper.h"
#include "view/table_links.h"
#include "view/table_scene.h"

// Readable failures for snapshots.
inline void PrintTo(const IDebugCardInfo& c, std::ostream* out) {
    *out << c.ToString();
}

namespace viewtest {

inline std::vector<Card> ShuffledDeck(unsigned seed) {
    std::vector<Card> cards;
    for (int id = 1; id <= 52; ++id) {
        const int suit = (id - 1) / 13;
        cards.emplace_back(id, id - 13 * suit, suit, false);
    }
    std::mt19937 rng(seed);
    std::shuffle(cards.begin(), cards.end(), rng);
    return cards;
}

// Sorted by id, so two snapshots compare card by card.
inline std::vector<IDebugCardInfo> Sorted(std::vector<IDebugCardInfo> v) {
    std::sort(v.begin(), v.end(), [](auto& a, auto& b) { return a.id < b.id; });
    return v;
}

class EngineCommands : public IManagerBaseCommands {
public:
    explicit EngineCommands(Solitaire*& game) : game(game) {}
    void Move(int idFrom, int idTo) override {
        if (ContinueMatchLink::LoadSuccess()) game->Move(idFrom, idTo);
    }
    void TurnCard(int id) override {
        if (ContinueMatchLink::LoadSuccess()) game->TurnCard(id);
    }
    void ShiftDeck() override {
        if (ContinueMatchLink::LoadSuccess()) game->ShiftDeck();
    }
    void UndoShiftDeck() override {
        if (ContinueMatchLink::LoadSuccess()) game->UndoShiftDeck();
    }
    void ReverseDeck(bool isOpenCard) override {
        if (ContinueMatchLink::LoadSuccess()) game->ReverseDeck(isOpenCard);
    }
    void Score(int s) override { score += s; }
    void ShowAddScoreAni(int whereID, int value) override { shown.push_back({whereID, value}); }
    void SetThronCardMove(int id, bool isMoved) override { game->SetThronCardMove(id, isMoved); }
    void SetCommunityCardMove(int id, bool isMoved) override { game->SetCommunityCardMove(id, isMoved); }

    Solitaire*& game;
    int score = 0;
    std::vector<std::pair<int, int>> shown;
};

class TableFixture : public ::testing::Test, public ICardActions {
protected:
    TableFixture() : world(1.0 / 45.0), engine(gamePtr) {}

    void SetUp() override {
        GameSettings::Reset();
        TableLinks::Get() = TableLinks{};
        ViewScreen::Override({1080, 1920});
        scene = BuildTableScene();
        scene.helper->manager = this;
        scene.deck->manager = this;
        world.Step();
    }
    void TearDown() override {
        TableLinks::Get() = TableLinks{};
        GameSettings::Reset();
    }

    void Deal(unsigned seed, bool settle = true) {
        game = std::make_unique<Solitaire>(ShuffledDeck(seed), std::vector<ContractCommand>{});
        gamePtr = game.get();
        game->SetTableView(scene.view);
        builder = std::make_unique<CommandBuilder>(game.get(), &engine, scene.view);
        ConstantContainer ids = game->GetStackHolderId();
        scene.view->Init(ids.NULL_CARD(), ids.DECK_STACK_HOLDER(), ids.FOUNDATION_STACK_HOLDER(),
                         ids.TABLEAU_STACK_HOLDER(), game->GetStartingCards(), MakeDealContract());
        if (settle) Settle();
    }

    void Settle() {
        ASSERT_TRUE(world.StepUntil([&] { return scene.helper->IsSettled(); }, 3000));
        world.Step();
    }

    CardItem* Card(int id) { return scene.helper->getCardById(id); }
    CardItem* Column(int i) { return scene.helper->GetTableuStacks()[size_t(i)]; }
    CardItem* Stock() { return scene.helper->GetStockStack(); }
    CardItem* Waste() { return scene.helper->GetDeckStack(); }
    std::vector<IDebugCardInfo> ViewCards() { return Sorted(scene.view->GetAllCards()); }
    std::vector<IDebugCardInfo> EngineCards() { return Sorted(game->GetAllCards()); }

    // A player's move of `id` onto `where`, as the stage manager builds it.
    void PlayMove(int id, int where, bool anim = true) {
        CardItem* parent = Card(id)->Parent();
        executor.Execute(builder->CreateMoveCardAndTryOpenParentCommand(id, where, parent->Id(),
                                                                        parent->isOppened(), anim),
                         true);
    }

    // --- ICardActions: tap-to-move, drops, draws, recycles ---
    void OnClickCard(int id, int parent_id) override {
        clicks.push_back(id);
        const int place = game->GetBetterPlace(id);
        if (place == NULL_CARD) {
            scene.view->ShakeCard(id);
            return;
        }
        (void)parent_id;
        PlayMove(id, place);
    }
    void OnDropCard(int id, int parent_id, std::vector<int> nearest, CardItem*) override {
        drops.push_back(nearest);
        for (int target : nearest) {
            if (game->CanAttach(id, target)) {
                PlayMove(id, target);
                return;
            }
        }
        scene.view->MoveCard(id, parent_id, true, false);
    }
    void OnClickDeck() override {
        const int n = GameSettings::Instance().isOneCardSet ? 1 : 3;
        const int inStock = int(Stock()->getChildCardsList().size());
        executor.Execute(builder->CreateShiftDeckCommand(std::min(n, inStock)), true);
    }
    void OnTurnDeck() override {
        if (Waste()->Child()) executor.Execute(builder->CreateTurnDeckCommand(), true);
    }
    void OnClickAnywhere() override { ++anywhere; }

    TestWorld world;
    TableScene scene;
    std::unique_ptr<Solitaire> game;
    Solitaire* gamePtr = nullptr;
    EngineCommands engine;
    std::unique_ptr<CommandBuilder> builder;
    CommandExecutor executor;
    std::vector<int> clicks;
    std::vector<std::vector<int>> drops;
    int anywhere = 0;
};

}  // namespace viewtest
