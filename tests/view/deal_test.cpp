// A fresh deal on the real table: the grid, the order, the special cards, and the snapshot.
#include "economy/game_data_manager.h"
#include "economy/player_data.h"
#include "table/manager_logic.h"
#include "tests/view/table_fixture.h"

namespace viewtest {
namespace {

using DealTest = TableFixture;

TEST_F(DealTest, DealsColumnByColumnAndMatchesTheEngine) {
    Deal(7, false);
    // Whenever a column has cards, every column left of it is complete.
    std::array<size_t, 7> seen{};
    ASSERT_TRUE(world.StepUntil(
        [&] {
            for (size_t i = 0; i < 7; ++i) {
                seen[i] = Column(int(i))->getChildCardsList().size();
                for (size_t j = 0; j < i && seen[i] > 0; ++j) EXPECT_EQ(seen[j], j + 1) << "column " << i;
            }
            return scene.helper->IsSettled();
        },
        3000));
    world.Step();
    for (int i = 0; i < 7; ++i) {
        auto pile = Column(i)->getChildCardsList();
        ASSERT_EQ(pile.size(), size_t(i + 1));
        for (size_t k = 0; k < pile.size(); ++k) EXPECT_EQ(pile[k]->isOppened(), k + 1 == pile.size());
    }
    EXPECT_EQ(Stock()->getChildCardsList().size(), 24u);
    EXPECT_EQ(ViewCards(), EngineCards());
    // The seventh column's cards lie fanned below its root, 40 units per face-down card.
    auto last = Column(6)->getChildCardsList();
    EXPECT_NEAR(last[1]->transform()->position().y - last[0]->transform()->position().y, -40, 0.01);
}

TEST_F(DealTest, TakesAboutThirtyMillisecondsPerCard) {
    Deal(3, false);
    world.RunFor(0.3);
    const size_t left = 28 - std::min<size_t>(28, 52 - Stock()->getChildCardsList().size());
    EXPECT_GT(left, 14u);  // most of the deal is still to come after 0.3 s
    Settle();
    EXPECT_EQ(Stock()->getChildCardsList().size(), 24u);
}

struct SpecialCase {
    bool coinCapReached;
    int gold, red;
};

void PrintTo(const SpecialCase& c, std::ostream* out) {
    *out << (c.coinCapReached ? "coin cap reached" : "coin cap open");
}

class SpecialCardsTest : public TableFixture, public ::testing::WithParamInterface<SpecialCase> {};

TEST_P(SpecialCardsTest, MarksTwoGoldAndThreeRedAmongTheFaceDownTableau) {
    // The player record holds the day's coins and keeps the marked cards.
    auto saved = std::move(GameDataManager::Instance().mPlayerData);
    GameDataManager::Instance().mPlayerData = std::make_unique<PlayerData>();
    PlayerData& player = *GameDataManager::Instance().mPlayerData;
    player.mGetGoldFromCurDay = GetParam().coinCapReached ? ManagerLogic::mGetMaxGoldFromCurDay : 0;
    for (unsigned seed : {1u, 2u, 3u}) {
        Deal(seed);
        const std::vector<SpecialCard>& stored = player.mSpecialCard;
        int gold = 0, red = 0;
        for (int i = 0; i < 7; ++i) {
            for (CardItem* c : Column(i)->getChildCardsList()) {
                if (c->mCardType == eCardType::none) continue;
                EXPECT_FALSE(c->isOppened());
                (c->mCardType == eCardType::gold ? gold : red)++;
            }
        }
        for (CardItem* c : Stock()->getChildCardsList()) EXPECT_EQ(c->mCardType, eCardType::none);
        // The last face-down card dealt (under the top of the seventh column) is never marked.
        auto last = Column(6)->getChildCardsList();
        EXPECT_EQ(last[last.size() - 2]->mCardType, eCardType::none);
        EXPECT_EQ(gold, GetParam().gold);
        EXPECT_EQ(red, GetParam().red);
        EXPECT_EQ(stored.size(), 5u);
        EXPECT_EQ(Card(stored[0].mID)->mCardType,
                  GetParam().coinCapReached ? eCardType::none : eCardType::gold);
        EXPECT_EQ(Card(stored[4].mID)->mCardType, eCardType::red);
        EXPECT_EQ(Card(stored[0].mID)->backTint,
                  GetParam().coinCapReached ? Color::White() : CardItem::mGoldCardColor);
    }
    GameDataManager::Instance().mPlayerData = std::move(saved);
}

INSTANTIATE_TEST_SUITE_P(CoinCap, SpecialCardsTest,
                         ::testing::Values(SpecialCase{false, 2, 3}, SpecialCase{true, 0, 3}));

// Without a link from the economy the view reads the day's coins from the player record itself.
TEST_F(DealTest, CoinCardsFollowThePlayerRecordsDailyCoinCap) {
    auto saved = std::move(GameDataManager::Instance().mPlayerData);
    struct Case {
        int64_t gainedToday;
        int gold;
    };
    for (Case c : {Case{9999, 2}, Case{10000, 0}}) {
        GameDataManager::Instance().mPlayerData = std::make_unique<PlayerData>();
        GameDataManager::Instance().mPlayerData->mGetGoldFromCurDay = c.gainedToday;
        Deal(4);
        int gold = 0, red = 0;
        for (int i = 0; i < 7; ++i)
            for (CardItem* card : Column(i)->getChildCardsList()) {
                if (card->mCardType == eCardType::gold) ++gold;
                if (card->mCardType == eCardType::red) ++red;
            }
        EXPECT_EQ(gold, c.gold) << c.gainedToday;
        EXPECT_EQ(red, 3) << c.gainedToday;
        EXPECT_EQ(GameDataManager::Instance().mPlayerData->mSpecialCard.size(), 5u);
    }
    GameDataManager::Instance().mPlayerData = std::move(saved);
}

// A new deal asked for while the last one is still being dealt replaces it.
TEST_F(DealTest, ANewDealDuringADealReplacesIt) {
    Deal(1, false);
    world.Step(12);  // part of the first deal is on the table
    ASSERT_TRUE(scene.helper->IsDealing());
    Deal(2);
    EXPECT_EQ(ViewCards(), EngineCards());
    EXPECT_EQ(Stock()->getChildCardsList().size(), 24u);
}

TEST_F(DealTest, RestartGathersTheCardsAndDealsTheSameLayout) {
    Deal(11);
    const auto dealt = ViewCards();
    PlayMove(Column(3)->TopItem()->Id(), Column(5)->TopItem()->Id());
    scene.view->ShiftDeck(true);
    Settle();
    game->Restart();
    bool done = false;
    scene.view->Restart(game->GetStartingCardsId(), [&] { done = true; });
    Settle();
    EXPECT_TRUE(done);
    EXPECT_EQ(ViewCards(), dealt);
    EXPECT_EQ(ViewCards(), EngineCards());
}

}  // namespace
}  // namespace viewtest
