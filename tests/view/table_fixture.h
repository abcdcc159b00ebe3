#pragma once
// The real table scene in the headless world with the real stage manager in front of it: deals
// are the stage manager's own (from a deal string made here), and every tap, drop, draw and
// recycle goes through its rules and its command builder. The fixture only listens in on the way:
// it records which cards were tapped and dropped before passing each action on.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "economy/game_data_manager.h"
#include "economy/wallet_display.h"
#include "engine/solitaire.h"
#include "frame/gui_manager.h"
#include "platform/testing/test_world.h"
#include "table/command_builder.h"
#include "table/command_executor.h"
#include "table/continue_match_link.h"
#include "table/game_settings.h"
#include "table/i_card_actions.h"
#include "table/stage_manager.h"
#include "table/stats_settings.h"
#include "table/view_commands.h"
#include "view/card_item.h"
#include "view/card_items_deck.h"
#include "view/stage_view.h"
#include "view/stage_view_helper.h"
#include "view/table_scene.h"
#include "view/view_screen.h"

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

// The deal string of those cards, as the game stores a deal.
inline std::string DealString(const std::vector<Card>& cards) {
    std::string deal;
    for (const Card& c : cards) {
        if (!deal.empty()) deal += "*";
        deal +=
            std::to_string(c.Id()) + ":" + std::to_string(c.Rank()) + ":" + std::to_string(c.Suit()) + ":0";
    }
    return deal;
}

// Sorted by id, so two snapshots compare card by card.
inline std::vector<IDebugCardInfo> Sorted(std::vector<IDebugCardInfo> v) {
    std::sort(v.begin(), v.end(), [](auto& a, auto& b) { return a.id < b.id; });
    return v;
}

class TableFixture : public ::testing::Test, public ICardActions {
protected:
    TableFixture() : world(1.0 / 45.0) {}

    void SetUp() override {
        GameSettings::Reset();
        WalletDisplayLink::Set(&popups);
        ViewScreen::Override({1080, 1920});
        GUIManager::Instance();
        scene = BuildTableScene();
        GameObject::Create("StatsSettings", scene.root)->AddComponent<StatsSettings>();
        stage = GameObject::Create("StageManager", scene.root)->AddComponent<StageManager>();
        GameDataManager::Instance().LoginInit("device");
        world.Step();
        // The table reports to the stage manager through this fixture.
        scene.helper->manager = this;
        scene.deck->manager = this;
        executor = stage->executor.get();
    }
    void TearDown() override {
        WalletDisplayLink::Set(nullptr);
        GameSettings::Reset();
    }

    // The stage manager deals this shuffle: as a stored deal, at the end of the frame.
    void Deal(unsigned seed, bool settle = true) {
        const Solitaire* before = stage->GetSolitaire();
        GameSettings::Instance().calendarData = {DealString(ShuffledDeck(seed)), "3:-1:-1"};
        stage->OnNewGame();
        ASSERT_TRUE(world.StepUntil([&] { return stage->GetSolitaire() != before; }, 5));
        game = stage->GetSolitaire();
        builder = stage->commandBuilder.get();
        scoreAtDeal = GameDataManager::Instance().playerData().mScore;
        shown.clear();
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
    // Points earned since the deal.
    int Score() const { return GameDataManager::Instance().playerData().mScore - scoreAtDeal; }

    // A player's move of `id` onto `where`, built by the stage manager's builder and kept on its
    // undo stack, as the stage manager does for a legal tap or drop.
    void PlayMove(int id, int where, bool anim = true) {
        CardItem* parent = Card(id)->Parent();
        executor->Execute(builder->CreateMoveCardAndTryOpenParentCommand(id, where, parent->Id(),
                                                                         parent->isOppened(), anim),
                          true);
    }

    // --- ICardActions: recorded, then the stage manager's ---
    void OnClickCard(int id, int parent_id) override {
        clicks.push_back(id);
        stage->OnClickCard(id, parent_id);
    }
    void OnDropCard(int id, int parent_id, std::vector<int> nearest, const ICardItem* card) override {
        drops.push_back(nearest);
        stage->OnDropCard(id, parent_id, nearest, card);
    }
    void OnClickDeck() override { stage->OnClickDeck(); }
    void OnTurnDeck() override { stage->OnTurnDeck(); }
    void OnClickAnywhere() override {
        ++anywhere;
        stage->OnClickAnywhere();
    }

    // The HUD's side of the score pop-ups, recording where they rise.
    struct ScorePopups : NullWalletDisplay {
        explicit ScorePopups(TableFixture* owner) : t(owner) {}
        void ShowAddScoreAni(int whereID, int value) override { t->shown.push_back({whereID, value}); }
        TableFixture* t;
    };

    TestWorld world;
    ScorePopups popups{this};
    TableScene scene;
    StageManager* stage = nullptr;
    Solitaire* game = nullptr;
    CommandBuilder* builder = nullptr;
    CommandExecutor* executor = nullptr;
    int scoreAtDeal = 0;
    std::vector<std::pair<int, int>> shown;  // score pop-ups: where, how much
    std::vector<int> clicks;
    std::vector<std::vector<int>> drops;
    int anywhere = 0;
};

}  // namespace viewtest
