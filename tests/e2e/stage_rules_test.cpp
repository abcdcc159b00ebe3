// The stage manager's own rules as a player meets them on the real table: where a tapped card goes,
// what the hint points at when only the stock helps, what a drop and a recycle count, and how a
// win is recorded and shown. The layouts that need it are dealt from deal strings made here.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "stage_world.h"
#include "table/strings_convert.h"
#include "view/card_items_deck.h"
#include "view/simple_effect.h"
#include "view/stage_view.h"

namespace stagetest {
namespace {

// Card ids: Diamonds 1..13, Hearts 14..26, Clubs 27..39, Spades 40..52, ace first.
constexpr int kAceD = 1, k2D = 2, k3D = 3, k4D = 4, k5D = 5;
constexpr int kAceH = 14, k2H = 15, k3H = 16, k4H = 17, k5H = 18;
constexpr int kAceC = 27, k2C = 28, k3C = 29, k4C = 30, k5C = 31;
constexpr int kAceS = 40, k2S = 41, k3S = 42, k4S = 43, k5S = 44, k6S = 45;

// A deal string: the seven column tops, the cards that lie face down in the columns (the first
// right under the top of column 2, the others after it), the first cards of the stock (the next to
// draw first), and every other card wherever there is room.
std::string CraftedDeal(const std::array<int, 7>& tops, const std::vector<int>& hidden,
                        const std::vector<int>& inStock) {
    std::array<int, 52> order{};
    std::set<int> placed(tops.begin(), tops.end());
    placed.insert(hidden.begin(), hidden.end());
    placed.insert(inStock.begin(), inStock.end());
    std::vector<int> rest;
    for (int id = 1; id <= 52; ++id)
        if (!placed.count(id)) rest.push_back(id);
    size_t nextHidden = 0, nextRest = 0;
    auto filler = [&] { return nextHidden < hidden.size() ? hidden[nextHidden++] : rest[nextRest++]; };
    for (int k = 0; k < 7; ++k) {
        const int start = k * (k + 1) / 2;
        for (int i = 0; i < k; ++i) order[size_t(start + i)] = filler();
        order[size_t(start + k)] = tops[size_t(k)];
    }
    for (size_t i = 0; i < inStock.size(); ++i) order[28 + i] = inStock[i];
    for (size_t i = 28 + inStock.size(); i < 52; ++i) order[i] = filler();
    std::string deal;
    for (int id : order) {
        const int suit = (id - 1) / 13;
        if (!deal.empty()) deal += "*";
        deal += std::to_string(id) + ":" + std::to_string(id - 13 * suit) + ":" + std::to_string(suit) + ":0";
    }
    return deal;
}

// Deals the crafted layout on the table and waits until it lies still.
void DealCrafted(StageWorld& w, const std::string& deal) {
    const Solitaire* before = w.stage().GetSolitaire();
    w.settings().calendarData = {deal, "3:-1:-1"};
    w.stage().OnNewGame();
    w.DealSettled(before);
}

// Every column top black and the red low cards hidden: no card of the table moves. Only the Ace of
// Hearts on column 2 goes home, uncovering the Five of Clubs; after it only the Two of Hearts,
// somewhere in the stock, fits anywhere: on the Ace on its foundation.
std::string FoundationLayout() {
    return CraftedDeal({k2S, kAceH, k2C, k4S, k4C, k5S, k6S},
                       {k5C, kAceS, kAceC, kAceD, k3D, k3H, k4D, k4H, k5D, k5H}, {k2H});
}

// The same idea with nothing to send home: only the Four of Hearts in the stock fits, on the Five
// of Spades at the top of column 7.
std::string ColumnLayout() {
    return CraftedDeal({k2S, k2C, k3S, k3C, k4S, k4C, k5S},
                       {kAceS, kAceC, kAceD, kAceH, k2D, k2H, k3D, k3H, k4D}, {k4H});
}

std::vector<IDebugCardInfo> Sorted(std::vector<IDebugCardInfo> v) {
    std::sort(v.begin(), v.end(), [](auto& a, auto& b) { return a.id < b.id; });
    return v;
}

void ExpectInStep(StageWorld& w) {
    EXPECT_EQ(Sorted(w.scene.view->GetAllCards()), Sorted(w.engine().GetAllCards()));
}

TEST(StageTapRules, AnAceGoesHomeAndNoCardGoesOntoAnotherSuitOrItsOwnColour) {
    StageWorld w;
    DealCrafted(w, FoundationLayout());
    w.world.ClickAt(w.At(kAceH));
    w.Settle();
    EXPECT_EQ(w.card(kAceH)->Parent()->Id(), -101);
    EXPECT_EQ(w.engine().GetParentID(kAceH), -101);
    EXPECT_EQ(w.player().mMoves, 1);
    EXPECT_EQ(w.player().mScore, 1);

    // The Two of Spades fits the Ace of Hearts by rank only, the Four of Spades the two black
    // Fives by rank only: each is refused with a shake.
    struct Case {
        int card;
        const char* why;
    };
    for (Case c : {Case{k2S, "another suit's foundation"}, Case{k4S, "a column card of its own colour"}}) {
        SCOPED_TRACE(c.why);
        const int parent = w.engine().GetParentID(c.card);
        w.world.ClickAt(w.At(c.card));
        EXPECT_EQ(w.Shaking(), std::vector<int>{c.card});
        w.Settle();
        EXPECT_EQ(w.engine().GetParentID(c.card), parent);
        EXPECT_EQ(w.card(c.card)->Parent()->Id(), parent);
        EXPECT_EQ(w.player().mMoves, 1);
    }
    ExpectInStep(w);
}

TEST(StageDropRules, ADropOntoAPlaceThatTakesTheCardCountsAMove) {
    StageWorld w;
    DealCrafted(w, FoundationLayout());
    w.world.Drag(w.At(kAceH), w.At(-101), 6);
    w.Settle();
    EXPECT_EQ(w.engine().GetParentID(kAceH), -101);
    EXPECT_EQ(w.player().mMoves, 1);
    EXPECT_TRUE(w.stage().CheckCanUndoCommands());
    ExpectInStep(w);
}

// With no move on the table, the hint points at the stock: its last face-down card shakes and no
// card flies. Each layout holds exactly one stock card that helps, in one way.
TEST(StageStockHint, WhenOnlyAStockCardHelpsTheStocksLastCardBlinks) {
    struct Case {
        const char* why;
        std::string deal;
        bool sendAceHome;
    };
    const Case cases[] = {{"a stock card fits a foundation card", FoundationLayout(), true},
                          {"a stock card fits a column card", ColumnLayout(), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        StageWorld w;
        DealCrafted(w, c.deal);
        if (c.sendAceHome) {
            w.world.ClickAt(w.At(kAceH));
            w.Settle();
        }
        ASSERT_TRUE(w.engine().GetHints().empty());
        const int lastInStock = w.view().GetStockStack()->Child()->Id();
        EXPECT_EQ(w.engine().GetLastClosedCardInDeck(), lastInStock);
        w.world.KeyPress('h');
        EXPECT_EQ(w.Shaking(), std::vector<int>{lastInStock});
        EXPECT_FALSE(w.rules().isAllowBlinkHint);
        w.Settle();
        ExpectInStep(w);
    }
}

TEST(StageRecycle, StandardScoringNeverRunsOutOfRecycles) {
    StageWorld w({true, Scoring::Standard});
    CardItemsDeck& deck = *w.scene.deck;
    const int inStock = w.engine().DeckRestCardsCount();
    for (int pass = 1; pass <= 4; ++pass) {
        SCOPED_TRACE(pass);
        for (int i = 0; i < inStock; ++i) w.TapStock();
        ASSERT_TRUE(w.engine().IsDeckEmpty());
        w.TapStock();
        EXPECT_EQ(w.settings().countDeckTurn, pass);
        EXPECT_EQ(w.engine().DeckRestCardsCount(), inStock);
        EXPECT_EQ(deck.image, deck.sprire_refresh);
    }
    ExpectInStep(w);
}

// Plays the stored solution until the last card is home, then sets the game's time, so that the
// win half a second later finds a known time (99 whole seconds).
void WinIn99Seconds(StageWorld& w) {
    w.StartAutoplayer();
    ASSERT_TRUE(w.world.StepUntil([&] { return !w.rules().isAllowFinish; }, 45 * 600));
    Object::DestroyImmediate(w.autoplayer->gameObject());
    w.player().mTimer = 99.2f;
    ASSERT_TRUE(w.world.StepUntil([&] { return w.rules().isGameWin; }, 45));
    ASSERT_EQ(int(w.player().mTimer), 99);
}

TEST(StageWinRecords, OnlyATimeBelowTheRecordIsANewBestTime) {
    struct Case {
        int record;
        bool best;
    };
    for (Case c : {Case{99, false}, Case{100, true}, Case{98, false}}) {
        SCOPED_TRACE(c.record);
        StageWorld w;
        w.stats().shortestTime[w.type()] = c.record;
        WinIn99Seconds(w);
        EXPECT_EQ(w.stage().GetBestTime(), c.best);
        EXPECT_EQ(w.stats().shortestTime[w.type()], c.best ? 99 : c.record);
    }
}

TEST(StageWinRecords, TheResultShowsScoreTimeAndMovesEachBesideItsRecord) {
    StageWorld w;
    const int t = w.type();
    w.stats().topScore[t] = 99999;
    w.stats().shortestTime[t] = 65;
    w.stats().moves[t] = 3;
    w.settings().isCongratsScreenSet = false;
    w.windows.showWinWindow = [](std::function<void()> onLoaded) { onLoaded(); };
    WinIn99Seconds(w);
    ASSERT_TRUE(w.world.StepUntil([&] { return w.resultWindows == 1; }, 45 * 60));
    ASSERT_EQ(w.resultLines.size(), 3u);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {std::to_string(w.player().mScore), "99999"},
        {"01:39", "01:05"},
        {std::to_string(w.player().mMoves), "3"}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(w.resultLines[i].current, expected[i].first) << "line " << i;
        EXPECT_EQ(w.resultLines[i].best, expected[i].second) << "line " << i;
    }
}

TEST(StageWinRecords, TheWinIsWrittenIntoTheSettingsAtOnce) {
    StageWorld w;
    ASSERT_FALSE(w.settings().isGameWon);
    ASSERT_TRUE(w.PlayToWin());
    EXPECT_TRUE(w.settings().isGameWon);
}

// Plays the stored solution until every tableau card is face up and the offer has come.
void PlayUntilOffer(StageWorld& w, std::vector<bool>& button) {
    w.hud.visibleButtonComplete = [&button](bool shown) { button.push_back(shown); };
    w.StartAutoplayer();
    ASSERT_TRUE(w.world.StepUntil([&] { return !button.empty() && button.back(); }, 45 * 300));
    w.autoplayer->Pause();
    ASSERT_TRUE(w.world.StepUntil([&] { return w.autoplayer->idle(); }, 45));
    Object::DestroyImmediate(w.autoplayer->gameObject());
    w.Settle();
}

TEST(StageAutoCompleteHint, StartingTheAutoCompletionEndsEveryHintBlink) {
    StageWorld w;
    std::vector<bool> button;
    PlayUntilOffer(w, button);
    CardItem* blinking = w.view().GetTableuStacks()[0]->TopItem();
    for (CardItem* column : w.view().GetTableuStacks())
        if (column->Child()) blinking = column->TopItem();
    w.view().blinkStack(blinking, true);
    ASSERT_TRUE(blinking->blinkEffect->gameObject()->activeSelf());
    w.stage().OnAuto();
    EXPECT_TRUE(w.view().blinkCards.empty());
    EXPECT_FALSE(blinking->blinkEffect->gameObject()->activeSelf());
    EXPECT_FALSE(w.rules().isAllowBlinkHint);
}

TEST(StageReplay, AReplayedGameIsNeitherOfferedTheAutoCompletionNorWonEvenWhenTheTableIsTouched) {
    StageWorld w;
    std::vector<bool> button;
    w.hud.visibleButtonComplete = [&button](bool shown) { button.push_back(shown); };
    w.settings().isSolutionMode = true;
    w.stage().OnSolutionPressed();
    w.world.RunFor(StageManager::kReplayDelay + 0.5);
    ASSERT_TRUE(w.stage().IsReplayingSolution());
    w.world.ClickAt(Vector2{540, 300});  // the bare table: the clock starts
    ASSERT_TRUE(w.settings().isGameStarted);
    ASSERT_TRUE(w.world.StepUntil([&] { return !w.dialogs.empty(); }, 45 * 600));
    EXPECT_TRUE(w.engine().IsComplete());
    w.world.RunFor(3);
    EXPECT_EQ(std::count(button.begin(), button.end(), true), 0);
    EXPECT_EQ(w.stage().WinSequenceCount(), 0);
    EXPECT_FALSE(w.rules().isGameWin);
}

}  // namespace
}  // namespace stagetest
