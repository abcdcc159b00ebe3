// The engine and the table view kept in step through the real stage manager: the magic wand's
// pull and move, a wand move into the deck, the turn a wand move uncovers, the stock's picture
// after a restart and a finished deal left before its win sequence. After every step and every
// undo both sides list the same 52 cards.
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/logic.h"
#include "stage_world.h"
#include "table/player_pref_api.h"
#include "table/stage_shortcuts.h"
#include "view/card_items_deck.h"
#include "view/stage_view.h"

inline void PrintTo(const IDebugCardInfo& c, std::ostream* out) {
    *out << c.ToString();
}

namespace stagetest {
namespace {

std::vector<IDebugCardInfo> Sorted(std::vector<IDebugCardInfo> v) {
    std::sort(v.begin(), v.end(), [](auto& a, auto& b) { return a.id < b.id; });
    return v;
}

std::vector<IDebugCardInfo> EngineCards(StageWorld& w) {
    return Sorted(w.engine().GetAllCards());
}

// Both snapshots hold the 52 cards, and all 52 match field by field.
void ExpectInStep(StageWorld& w, const std::string& when) {
    const auto view = Sorted(w.scene.view->GetAllCards());
    const auto engine = EngineCards(w);
    ASSERT_EQ(view.size(), 52u) << when;
    ASSERT_EQ(engine.size(), 52u) << when;
    int matched = 0;
    for (size_t i = 0; i < 52; ++i) matched += view[i] == engine[i] ? 1 : 0;
    EXPECT_EQ(matched, 52) << when;
    EXPECT_EQ(view, engine) << when;
}

// The player steps the saved game holds.
size_t SavedSteps() {
    const std::string text = PlayerPrefAPI::LoadDataUserClickCard();
    if (text.empty() || text == "null") return 0;
    auto j = nlohmann::json::parse(text, nullptr, false);
    return j.is_discarded() ? 0 : j.value("dataCardResumes", nlohmann::json::array()).size();
}

// Where the wand sends a card: an ace to its foundation, any other card onto its predecessor.
int WandTarget(int id) {
    const int suit = (id - 1) / 13;
    return id - 13 * suit == 1 ? Logic::ThronForSuit(suit) : id - 1;
}

struct Wand {
    explicit Wand(StageWorld& w) {
        w.hud.isMagicWand = [this] { return armed; };
        w.hud.clearMagicWand = [this] { armed = false; };
    }
    bool armed = true;
};

// A card of the table matching `wanted`, looked up in the engine; NULL_CARD when there is none.
template <class F>
int FindCard(StageWorld& w, F wanted) {
    const Data& data = w.engine().GetData();
    for (int id = 1; id <= 52; ++id) {
        const IdResult card = data.IdAnalizator(id);
        const IdResult target = data.IdAnalizator(WandTarget(id));
        if (card.isCard && wanted(card, target)) return id;
    }
    return NULL_CARD;
}

TEST(StageWandInStep, APulledCardAndItsMoveAreUndoneTogetherByOneUndo) {
    StageWorld w;
    Wand wand(w);
    // A face-down tableau card with cards on it, whose predecessor lies in another pile.
    const int chosen = FindCard(w, [](const IdResult& c, const IdResult& t) {
        return c.isInCommunity && !c.card->IsOpened() && !c.isLast && t.conteinerIndex != c.conteinerIndex;
    });
    ASSERT_NE(chosen, NULL_CARD);
    const auto dealt = EngineCards(w);
    const int column = w.engine().GetData().IdAnalizator(chosen).conteinerIndex;

    ASSERT_TRUE(w.stage().LiftWandCard(chosen));
    w.Settle();
    ExpectInStep(w, "after the pull");
    EXPECT_TRUE(w.card(chosen)->isOppened());
    EXPECT_EQ(w.view().GetTableuStacks()[size_t(column - 5)]->TopItem()->Id(), chosen);

    w.world.ClickAt(w.At(chosen));
    w.Settle();
    EXPECT_FALSE(wand.armed);
    EXPECT_NE(w.engine().GetData().IdAnalizator(chosen).conteinerIndex, column);
    ExpectInStep(w, "after the wand move");

    // The saved game holds the pull and the move ...
    EXPECT_EQ(SavedSteps(), 2u);

    w.stage().OnUndoPressed();
    w.Settle();
    ExpectInStep(w, "after the undo");
    EXPECT_EQ(EngineCards(w), dealt);
    EXPECT_FALSE(w.stage().CheckCanUndoCommands());
    // ... and the undo takes both out of it, so a resume does not pull the card again.
    EXPECT_EQ(SavedSteps(), 0u);
}

// The Ace of diamonds (card 1) goes to its foundation -102, the Ace of hearts (14) to -101, the
// Ace of clubs (27) to -103 and the Ace of spades (40) to -104: each ace the wand finds face down
// in a column is pulled to the column's top and sent home.
TEST(StageWandInStep, EachAceGoesHomeToItsOwnFoundation) {
    StageWorld w;
    Wand wand(w);
    const std::pair<int, int> homes[] = {{1, -102}, {14, -101}, {27, -103}, {40, -104}};
    ASSERT_TRUE(w.engine().GetData().IdAnalizator(1).isInCommunity)
        << "this deal has the Ace of diamonds in the stock";
    int moved = 0;
    for (auto [ace, home] : homes) {
        SCOPED_TRACE(ace);
        if (!w.engine().GetData().IdAnalizator(ace).isInCommunity) continue;
        wand.armed = true;
        // As the HUD's wand does: the card pulled to its column's top, face up, then tapped.
        ASSERT_TRUE(w.stage().LiftWandCard(ace));
        w.Settle();
        w.world.ClickAt(w.At(ace));
        w.Settle();
        EXPECT_FALSE(wand.armed);
        EXPECT_EQ(w.engine().GetParentID(ace), home);
        EXPECT_EQ(w.card(ace)->RootItem()->Id(), home);
        ExpectInStep(w, "after the wand's ace");
        ++moved;
    }
    EXPECT_GE(moved, 1);
}

// A move is in the saved game from the frame it is made, while its card still glides: a quit or a
// crash before it lands keeps what the player saw.
TEST(StageSavedSteps, AMoveIsSavedWhileItsCardStillGlides) {
    StageWorld w;
    ASSERT_EQ(SavedSteps(), 0u);
    w.world.ClickAt(w.At(w.engine().GetStackHolderId().DECK_STACK_HOLDER()));
    ASSERT_EQ(w.player().mMoves, 1);
    EXPECT_FALSE(w.view().IsSettled());
    EXPECT_EQ(SavedSteps(), 1u);
    w.Settle();
    w.stage().OnUndoPressed();  // the undo too, at once
    EXPECT_EQ(SavedSteps(), 0u);
}

TEST(StageWandInStep, ACardSentOntoAPredecessorInTheStockGoesOnTheWasteOnBothSides) {
    StageWorld w;
    Wand wand(w);
    const int tapped = FindCard(w, [](const IdResult& c, const IdResult& t) {
        return c.isInCommunity && c.isLast && t.isCard && t.isInDeck && !t.card->IsOpened();
    });
    ASSERT_NE(tapped, NULL_CARD);
    const auto dealt = EngineCards(w);
    w.world.ClickAt(w.At(tapped));
    w.Settle();
    EXPECT_FALSE(wand.armed);
    EXPECT_EQ(w.view().GetDeckStack()->TopItem()->Id(), tapped);
    ExpectInStep(w, "after the wand move");
    w.stage().OnUndoPressed();
    w.Settle();
    ExpectInStep(w, "after the undo");
    EXPECT_EQ(EngineCards(w), dealt);
}

TEST(StageWandInStep, UndoingAWandMoveTurnsTheUncoveredCardBackDownOnBothSides) {
    StageWorld w;
    Wand wand(w);
    const int tapped = FindCard(w, [](const IdResult& c, const IdResult& t) {
        return c.isInCommunity && c.isLast && !c.isFirst && t.isFind && !t.isInDeck &&
               t.conteinerIndex != c.conteinerIndex;
    });
    ASSERT_NE(tapped, NULL_CARD);
    const int below = w.engine().GetParentID(tapped);
    const auto dealt = EngineCards(w);
    w.world.ClickAt(w.At(tapped));
    w.Settle();
    EXPECT_TRUE(w.card(below)->isOppened());
    ExpectInStep(w, "after the wand move");
    w.stage().OnUndoPressed();
    w.Settle();
    EXPECT_FALSE(w.card(below)->isOppened());
    EXPECT_FALSE(w.engine().GetData().FindCard(below)->IsOpened());
    ExpectInStep(w, "after the undo");
    EXPECT_EQ(EngineCards(w), dealt);
}

TEST(StageWandInStep, AWandMoveOntoAPredecessorUnderTheCardInItsOwnPileIsRefused) {
    StageWorld w;
    Wand wand(w);
    const int tapped = FindCard(w, [](const IdResult& c, const IdResult& t) {
        return c.isInCommunity && c.isLast && t.conteinerIndex == c.conteinerIndex;
    });
    ASSERT_NE(tapped, NULL_CARD);
    const auto dealt = EngineCards(w);
    w.world.ClickAt(w.At(tapped));
    EXPECT_EQ(w.Shaking(), std::vector<int>{tapped});
    w.Settle();
    EXPECT_FALSE(wand.armed);
    EXPECT_EQ(w.player().mMoves, 0);
    EXPECT_FALSE(w.stage().CheckCanUndoCommands());
    EXPECT_EQ(EngineCards(w), dealt);
    ExpectInStep(w, "after the refused wand move");
}

TEST(StageStockPicture, ARestartAfterTheVegasRecyclesShowsThatRecyclingIsAllowedAgain) {
    StageWorld w({true, Scoring::Vegas});
    CardItemsDeck& deck = *w.scene.deck;
    const int inStock = w.engine().DeckRestCardsCount();
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < inStock; ++i) w.TapStock();
        w.TapStock();  // recycle
    }
    ASSERT_EQ(w.settings().countDeckTurn, 2);
    EXPECT_EQ(deck.image, deck.sprire_lock);
    ExpectInStep(w, "after the second recycle");
    // Its undo gives a recycle back, and the picture with it.
    w.stage().OnUndoPressed();
    w.Settle();
    EXPECT_EQ(deck.image, deck.sprire_refresh);
    ExpectInStep(w, "after the undo of the recycle");
    w.TapStock();
    ASSERT_EQ(deck.image, deck.sprire_lock);

    w.stage().OnRestartPressed();
    ASSERT_TRUE(w.world.StepUntil([&] { return !w.view().IsDealing() && w.view().IsSettled(); }, 45 * 30));
    EXPECT_EQ(w.settings().countDeckTurn, 0);
    EXPECT_EQ(deck.image, deck.sprire_refresh);
    ExpectInStep(w, "after the restart");
    for (int i = 0; i < inStock; ++i) w.TapStock();
    w.TapStock();
    EXPECT_EQ(w.settings().countDeckTurn, 1);  // and a recycle is indeed allowed
    ExpectInStep(w, "after the first recycle of the restarted deal");
}

// The last card went home; the win sequence would follow half a second later.
void PlayUntilEveryCardIsHome(StageWorld& w) {
    w.StartAutoplayer();
    ASSERT_TRUE(w.world.StepUntil([&] { return !w.rules().isAllowFinish; }, 45 * 600));
    ASSERT_FALSE(w.rules().isGameWin);
    Object::DestroyImmediate(w.autoplayer->gameObject());
}

TEST(StageFinishedDeal, LeftBeforeItsWinSequenceItIsCountedAsWonAndTheNextDealIsNot) {
    enum class Leave { NewDeal, Restart, NewDealKey };
    for (Leave leave : {Leave::NewDeal, Leave::Restart, Leave::NewDealKey}) {
        SCOPED_TRACE(int(leave));
        StageWorld w;
        PlayUntilEveryCardIsHome(w);
        const int t = w.type();
        const int moves = w.player().mMoves;
        const Solitaire* finished = w.stage().GetSolitaire();
        if (leave == Leave::Restart) {
            w.stage().OnRestartPressed();
            ASSERT_TRUE(
                w.world.StepUntil([&] { return !w.view().IsDealing() && w.view().IsSettled(); }, 45 * 30));
        } else {
            if (leave == Leave::NewDealKey)  // the new-game screen's deal: resets the counters first
                w.stage().GetComponent<StageShortcuts>()->DealNewGame();
            else
                w.stage().OnNewGamePressed();
            w.DealSettled(finished);
        }
        EXPECT_EQ(w.stats().gamesWon[t], 1);
        EXPECT_EQ(w.stats().currentWinningStreak[t], 1);
        EXPECT_EQ(w.stats().currentLosingStreak[t], 0);
        EXPECT_EQ(w.stats().moves[t], moves);
        ExpectInStep(w, "the next deal");
        w.world.RunFor(2);
        EXPECT_FALSE(w.rules().isGameWin);
        EXPECT_FALSE(w.engine().IsComplete());
        EXPECT_EQ(w.stage().WinSequenceCount(), 0);
        EXPECT_EQ(w.stats().gamesWon[t], 1);
    }
}

}  // namespace
}  // namespace stagetest
