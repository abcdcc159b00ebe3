// The table rules: game types, score and moves, recycles, the carried Vegas score, the time bonus,
// the statistics at a game's start and end, and the tool stocks.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "platform/player_prefs.h"
#include "table/i_manager_base_commands.h"
#include "table/player_pref_api.h"
#include "table/solit_commands.h"
#include "table_rules_support.h"

namespace {

class ManagerLogicTest : public ::testing::Test {
protected:
    TableRulesWorld t;
};

TEST_F(ManagerLogicTest, GameTypeFollowsDrawModeAndScoring) {
    struct Case {
        bool oneCard;
        int scoring;
        int type;
    };
    for (Case c : {Case{true, 0, 0}, Case{false, 0, 1}, Case{true, 1, 2}, Case{false, 1, 3}, Case{true, 2, 4},
                   Case{false, 2, 5}}) {
        t.useMode(c.oneCard, c.scoring);
        EXPECT_EQ(t.logic.GetSolitaireType(), c.type) << c.oneCard << " " << c.scoring;
        EXPECT_EQ(t.logic.GetGameTypeIndex(), c.type);
    }
    // No scoring mode chosen at all falls back to the first type.
    t.settings().isStandardSet = false;
    t.settings().isVegasSet = false;
    t.settings().isCumulativeVegasSet = false;
    EXPECT_EQ(t.logic.GetSolitaireType(), 0);
}

TEST_F(ManagerLogicTest, NegativeScoreIsHeldAtZeroOnlyWithStandardScoring) {
    struct Case {
        int scoring;
        int expected;
    };
    for (Case c : {Case{0, 0}, Case{1, -1}, Case{2, -1}}) {
        t.useMode(true, c.scoring);
        t.player().mScore = 0;
        t.tasks.clear();
        t.logic.AddScore(-1);
        EXPECT_EQ(t.player().mScore, c.expected) << c.scoring;
        EXPECT_EQ(t.shownScore, c.expected);
        ASSERT_EQ(t.tasks.size(), 1u);
        EXPECT_EQ(t.tasks[0], (TaskCall{eTaskType::get, ResourceType::Score, -1}));
    }
}

// The stage manager's side of a scoring command: every table point is also a coin.
class ScoringManager : public IManagerBaseCommands {
public:
    explicit ScoringManager(ManagerLogic& logic) : logic(logic) {}
    void Move(int, int) override {}
    void TurnCard(int) override {}
    void ShiftDeck() override {}
    void UndoShiftDeck() override {}
    void ReverseDeck(bool) override {}
    void Score(int score) override {
        logic.AddGold(score, true);
        logic.AddScore(score);
    }
    void ShowAddScoreAni(int whereID, int value) override { logic.ShowAddScoreAni(whereID, value); }
    void SetThronCardMove(int, bool) override {}
    void SetCommunityCardMove(int, bool) override {}
    ManagerLogic& logic;
};

TEST_F(ManagerLogicTest, FirstFoundationArrivalPaysOnePointAndOneCoinAndItsUndoTakesThemBack) {
    std::vector<std::pair<int, int>> popups;
    t.onScoreAni = [&](int where, int value) { popups.push_back({where, value}); };
    ScoringManager manager(t.logic);
    ScoringCommand first(&manager, 1, -101);
    first.execute();
    EXPECT_EQ(t.player().mScore, 1);
    EXPECT_EQ(t.player().mGold, 1);
    EXPECT_EQ(t.player().mGetGoldFromCurDay, 1);
    EXPECT_EQ(popups, (std::vector<std::pair<int, int>>{{-101, 1}}));
    EXPECT_EQ(t.tasks, (std::vector<TaskCall>{{eTaskType::get, ResourceType::GOLD, 1},
                                              {eTaskType::get, ResourceType::Score, 1}}));
    EXPECT_EQ(t.bars, (std::vector<ResourceType>{ResourceType::GOLD}));

    // Taking the card off the foundation is a plain move: it pays nothing. Undoing the arrival
    // itself takes the point and the coin back, so a card that comes back once more and is
    // scored again still holds exactly one of each.
    first.unexecute();
    EXPECT_EQ(t.player().mScore, 0);
    EXPECT_EQ(t.player().mGold, 0);
    first.execute();
    EXPECT_EQ(t.player().mScore, 1);
    EXPECT_EQ(t.player().mGold, 1);
}

TEST_F(ManagerLogicTest, EveryCountedActionAddsOneMoveAndAnUndoTakesOneFromTheStock) {
    t.logic.AddMoves();  // a draw
    t.logic.AddMoves();  // its undo counts too
    EXPECT_EQ(t.player().mMoves, 2);
    EXPECT_EQ(t.shownMoves, 2);

    EXPECT_EQ(t.player().mUnDoTime, 5);
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(t.logic.CheckUnDoTime());
        t.logic.CostUnDo();
    }
    EXPECT_FALSE(t.logic.CheckUnDoTime());
    EXPECT_EQ(t.player().mUnDoTime, 0);
    EXPECT_EQ(t.tasks.size(), 5u);
    EXPECT_EQ(t.tasks.back(), (TaskCall{eTaskType::cost, ResourceType::Undo, 1}));
    EXPECT_EQ(t.bars.back(), ResourceType::Undo);

    EXPECT_TRUE(t.logic.CheckMagicBanTime());
    t.logic.CostMagicBan();
    t.logic.CostMagicBan();
    EXPECT_FALSE(t.logic.CheckMagicBanTime());
    EXPECT_EQ(t.tasks.back(), (TaskCall{eTaskType::cost, ResourceType::Tips, 1}));
    EXPECT_EQ(t.bars.back(), ResourceType::Tips);
}

TEST_F(ManagerLogicTest, RecycleAllowanceOfTheThreeScoringModes) {
    auto& s = t.settings();
    // Vegas: two recycles; the third is refused, and undoing the second gives one back.
    t.useMode(true, 1);
    s.countDeckTurn = 0;
    EXPECT_TRUE(t.logic.HasDeckTurn());
    s.countDeckTurn = 1;
    EXPECT_TRUE(t.logic.canRecycle());
    s.countDeckTurn = 2;
    EXPECT_FALSE(t.logic.HasDeckTurn());
    EXPECT_FALSE(t.logic.canRecycle());
    s.countDeckTurn = 1;  // the undo of the second recycle
    EXPECT_TRUE(t.logic.canRecycle());

    // Cumulative Vegas: one pass through the stock, no recycle at all.
    t.useMode(false, 2);
    s.countDeckTurn = 0;
    EXPECT_FALSE(t.logic.HasDeckTurn());
    EXPECT_FALSE(t.logic.canRecycle());

    // Standard scoring recycles without limit, whatever the count says.
    t.useMode(true, 0);
    s.countDeckTurn = 40;
    EXPECT_FALSE(t.logic.HasDeckTurn());
    EXPECT_TRUE(t.logic.canRecycle());
}

TEST_F(ManagerLogicTest, CumulativeVegasCarriesTheScoreToTheNextDealOfTheSameDrawMode) {
    t.useMode(true, 2);
    t.settings().scoreComulativeVegasThree = -12;
    t.logic.InitScoring();
    EXPECT_EQ(t.player().mScore, 0);
    t.player().mScore = 35;
    t.logic.SetStopStatsAndSetting();
    EXPECT_EQ(t.settings().scoreComulativeVegasOne, 35);
    EXPECT_FALSE(t.settings().isGameWon);

    // The carried scores travel in the settings record.
    PlayerPrefAPI::Set();
    GameSettings::Reset();
    PlayerPrefAPI::Get();
    GameDataManager::Instance().RestSingleData();
    t.logic.InitScoring();
    EXPECT_EQ(t.player().mScore, 35);

    t.settings().isOneCardSet = false;
    GameDataManager::Instance().RestSingleData();
    t.logic.InitScoring();
    EXPECT_EQ(t.player().mScore, -12);

    // Plain Vegas carries nothing.
    t.useMode(true, 1);
    GameDataManager::Instance().RestSingleData();
    t.logic.InitScoring();
    t.player().mScore = 20;
    t.logic.SetStopStatsAndSetting();
    EXPECT_EQ(t.settings().scoreComulativeVegasOne, 35);
}

TEST_F(ManagerLogicTest, TimeBonusIsTruncatedTenThousandOverSecondsAndZeroForNoTime) {
    struct Case {
        float seconds;
        int bonus;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (Case c : {Case{100, 100}, Case{40, 250}, Case{3, 3333}, Case{10001, 0}, Case{0, 0}, Case{-5, 0},
                   Case{nan, 0}, Case{inf, 0}, Case{1e-30f, INT_MAX}}) {
        EXPECT_EQ(ManagerLogic::TimeBonus(c.seconds), c.bonus) << c.seconds;
    }

    // The bonus goes to the score only: no coins and no task progress.
    t.player().mScore = 52;
    t.player().mTimer = 100.7f;
    EXPECT_EQ(t.logic.AddTimeBonus(), 99);
    EXPECT_EQ(t.player().mScore, 151);
    EXPECT_EQ(t.shownScore, 151);
    EXPECT_EQ(t.player().mGold, 0);
    EXPECT_TRUE(t.tasks.empty());

    t.player().mTimer = 0;
    EXPECT_EQ(t.logic.AddTimeBonus(), 0);
    EXPECT_EQ(t.player().mScore, 151);

    // Even an absurd bonus cannot overflow the score.
    t.player().mScore = INT_MAX - 1;
    t.player().mTimer = 1e-30f;
    t.logic.AddTimeBonus();
    EXPECT_EQ(t.player().mScore, INT_MAX);
}

TEST_F(ManagerLogicTest, FirstActionCountsTheGamePlayedOnceAndRestartsTheIdleTimer) {
    t.useMode(false, 1);
    t.logic.InitScoring();
    EXPECT_FALSE(t.settings().isGameStarted);
    EXPECT_FALSE(t.logic.hintTimer.Tick(9.9f));
    t.logic.isAllowBlinkHint = false;
    t.logic.StartCountGame();
    t.logic.StartCountGame();
    EXPECT_TRUE(t.settings().isGameStarted);
    EXPECT_TRUE(t.logic.isAllowBlinkHint);
    EXPECT_EQ(t.stats->gamesPlayed, (StatsSettings::Row{0, 0, 0, 1, 0, 0}));
    // The timer restarted with the action: ten idle seconds are not yet more than ten.
    EXPECT_FALSE(t.logic.hintTimer.Tick(10.0f));
    EXPECT_TRUE(t.logic.hintTimer.Tick(0.1f));
}

// A won game as the stage manager plays it: first action, then the records at the win.
void winGame(TableRulesWorld& t, int score, float seconds, int moves) {
    t.logic.InitScoring();
    t.logic.StartCountGame();
    t.player().mScore = score;
    t.player().mTimer = seconds;
    t.player().mMoves = moves;
    t.logic.isGameWin = true;
    t.logic.SetStopStatsAndSetting();
    t.logic.SetStatsStreak();
    t.logic.SetStatsData(t.player());
}

TEST_F(ManagerLogicTest, WinsRecordPlayedWonBestScoreShortestTimeAndFewestMoves) {
    t.player().mTimer = 500;
    EXPECT_TRUE(t.logic.isBestTime());  // the first win of a type always sets the record
    winGame(t, 120, 95.9f, 130);
    auto& s = *t.stats;
    EXPECT_TRUE(t.settings().isGameWon);
    EXPECT_EQ(s.gamesPlayed[0], 1);
    EXPECT_EQ(s.gamesWon[0], 1);
    EXPECT_EQ(s.topScore[0], 120);
    EXPECT_EQ(s.shortestTime[0], 95);  // whole seconds, truncated
    EXPECT_EQ(s.moves[0], 130);
    EXPECT_EQ(s.currentWinningStreak[0], 1);
    EXPECT_EQ(s.maxWinningStreak[0], 1);
    EXPECT_EQ(s.moves[1], StatsSettings::kNoMoves);  // other game types untouched

    // An equal time is no new record; a second less is.
    t.player().mTimer = 95.99f;
    EXPECT_FALSE(t.logic.isBestTime());
    t.player().mTimer = 94.99f;
    EXPECT_TRUE(t.logic.isBestTime());

    // A worse game keeps every record; a better one replaces each.
    winGame(t, 100, 200, 150);
    EXPECT_EQ(s.gamesWon[0], 2);
    EXPECT_EQ(s.topScore[0], 120);
    EXPECT_EQ(s.shortestTime[0], 95);
    EXPECT_EQ(s.moves[0], 130);
    winGame(t, 300, 60, 90);
    EXPECT_EQ(s.topScore[0], 300);
    EXPECT_EQ(s.shortestTime[0], 60);
    EXPECT_EQ(s.moves[0], 90);
    EXPECT_EQ(s.gamesPlayed[0], 3);
    EXPECT_EQ(s.currentWinningStreak[0], 3);
    EXPECT_EQ(s.maxWinningStreak[0], 3);
    EXPECT_TRUE(t.world.Logged("Current Winning"));

    // A win in no time at all records 0 seconds without failing.
    t.useMode(true, 1);
    winGame(t, 10, 0, 5);
    EXPECT_EQ(s.shortestTime[2], 0);
    EXPECT_EQ(s.gamesWon[2], 1);
}

TEST_F(ManagerLogicTest, AGameIsCountedUnderTheTypeItWasStartedIn) {
    auto& s = *t.stats;
    // Standard draw one started, then the scoring switched to Vegas before the game ended.
    t.useMode(true, 0);
    t.logic.InitScoring();
    t.logic.StartCountGame();
    t.useMode(true, 1);
    t.logic.SetStatsLoss();
    EXPECT_EQ(s.currentLosingStreak, (StatsSettings::Row{1, 0, 0, 0, 0, 0}));

    // A win after a draw-mode switch counts for the draw mode it was played in.
    t.useMode(false, 0);
    t.logic.InitScoring();
    t.logic.StartCountGame();
    t.useMode(true, 0);
    t.player().mScore = 10;
    t.player().mTimer = 50;
    t.player().mMoves = 90;
    t.logic.isGameWin = true;
    t.logic.SetStatsStreak();
    t.logic.SetStatsData(t.player());
    EXPECT_EQ(s.gamesWon, (StatsSettings::Row{0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(s.currentWinningStreak, (StatsSettings::Row{0, 1, 0, 0, 0, 0}));
}

TEST_F(ManagerLogicTest, AStartedGameEndedWithoutAWinRaisesTheLosingStreakOnce) {
    auto& s = *t.stats;
    winGame(t, 50, 100, 100);
    winGame(t, 50, 100, 100);
    EXPECT_EQ(s.currentWinningStreak[0], 2);

    // Given up, then a new deal asked for: one loss, not two.
    t.logic.InitScoring();
    t.logic.StartCountGame();
    t.logic.isGameWin = false;
    t.logic.SetStatsLoss();
    t.logic.SetStatsLoss();
    EXPECT_EQ(s.currentLosingStreak[0], 1);
    EXPECT_EQ(s.currentWinningStreak[0], 0);
    EXPECT_EQ(s.maxWinningStreak[0], 2);

    // A deal that was never touched is no loss; a won game ending is no loss either.
    t.logic.InitScoring();
    t.logic.SetStatsLoss();
    EXPECT_EQ(s.currentLosingStreak[0], 1);
    t.logic.InitScoring();
    t.logic.StartCountGame();
    t.logic.SetStatsLoss();  // restarting a started deal
    EXPECT_EQ(s.currentLosingStreak[0], 2);

    // Only the game type of that game changes.
    t.useMode(false, 2);
    t.logic.InitScoring();
    t.logic.StartCountGame();
    t.logic.SetStatsLoss();
    EXPECT_EQ(s.currentLosingStreak, (StatsSettings::Row{2, 0, 0, 0, 0, 1}));

    // A win ends the losing streak and starts a winning one.
    t.useMode(true, 0);
    winGame(t, 50, 100, 100);
    EXPECT_EQ(s.currentLosingStreak[0], 0);
    EXPECT_EQ(s.currentWinningStreak[0], 1);
    t.logic.SetStatsLoss();  // the next deal after the win
    EXPECT_EQ(s.currentLosingStreak[0], 0);
    EXPECT_EQ(s.currentWinningStreak[0], 1);
}

TEST_F(ManagerLogicTest, WalletChecksCostsAndOwnedLists) {
    auto& p = t.player();
    t.logic.AddGold(1000, false);
    EXPECT_TRUE(t.bars.empty());
    EXPECT_TRUE(t.logic.CheckGold(1000));
    EXPECT_FALSE(t.logic.CheckGold(1000.5));
    t.logic.CostGold(1500);  // callers check first; the wallet does not clamp
    EXPECT_EQ(p.mGold, -500);
    EXPECT_EQ(t.bars, (std::vector<ResourceType>{ResourceType::GOLD}));

    t.tasks.clear();
    t.logic.AddCash(0.5f, true);
    EXPECT_FLOAT_EQ(p.mCash, 0.5f);
    EXPECT_EQ(t.tasks, (std::vector<TaskCall>{{eTaskType::get, ResourceType::MONEY, 0}}));
    t.logic.AddCash(2.75f, false);
    EXPECT_EQ(t.tasks.back().amount, 2);
    EXPECT_TRUE(t.logic.CheckCash(3.25f));
    EXPECT_FALSE(t.logic.CheckCash(3.5f));
    t.logic.CostCash(3.25f);
    EXPECT_FLOAT_EQ(p.mCash, 0);

    t.logic.AddPhonePiece(2, true);
    t.logic.AddUnDo(3, true);
    t.logic.AddMagicBan(1, true);
    EXPECT_EQ(p.mPhonePiece, 2);
    EXPECT_EQ(p.mUnDoTime, 8);
    EXPECT_EQ(p.mMagicBanTime, 3);

    EXPECT_TRUE(t.logic.CheckHaveDeskBG(6));
    EXPECT_FALSE(t.logic.CheckHaveCardBackBG(2));
    t.logic.BuyCardBack(2);
    t.logic.BuyCardBack(2);
    t.logic.BuyDeskBG(1);
    t.logic.BuyCardFront(4);
    EXPECT_EQ(p.mCardBack, (std::vector<int>{8, 2}));
    EXPECT_TRUE(t.logic.CheckHaveDeskBG(1));
    EXPECT_TRUE(t.logic.CheckHaveCardFront(4));

    t.logic.AddDailyBox(3);
    t.logic.AddDailyBox(3);
    EXPECT_EQ(p.mDialyBox, (std::vector<int>{3}));
    t.logic.AddDialyProgram();
    t.logic.AddDialyProgram();
    EXPECT_EQ(p.mDialyProgress, 2);
    EXPECT_EQ(t.dialy.back(), (std::pair<int, bool>{2, true}));
}

TEST_F(ManagerLogicTest, CoinsGainedTodayStopCoinCardsAtTheDailyCap) {
    t.logic.AddGold(9999, false);
    EXPECT_TRUE(t.logic.canEarnMoreGoldToday());
    t.logic.AddGold(1, false);
    EXPECT_FALSE(t.logic.canEarnMoreGoldToday());
    t.player().ResetEveryDay();
    EXPECT_TRUE(t.logic.canEarnMoreGoldToday());
    EXPECT_EQ(t.player().mGold, 10000);
}

TEST(ManagerLogicWithoutPlayer, WalletBeforeLoginIsAProgrammerError) {
    TestWorld world;
    ManagerLogic logic;
    EXPECT_THROW(logic.AddGold(1, false), std::logic_error);
}

}  // namespace
