// Whole games on the real table: won through the pointer, replayed, recycled, carried, refused and
// hinted, each driven through the stage manager of the table scene.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/input_queue.h"
#include "platform/resources.h"
#include "platform/time.h"
#include "platform/ui/rect_transform.h"
#include "stage_world.h"
#include "table/stage_screens.h"
#include "table/stage_shortcuts.h"

namespace stagetest {
namespace {

class StageWinTest : public ::testing::TestWithParam<bool> {};

TEST_P(StageWinTest, StoredSolutionPlayedByPointerEndsInTheWinSequence) {
    StageWorld w({GetParam(), Scoring::Standard});
    const int64_t goldBefore = w.player().mGold;
    ASSERT_TRUE(w.PlayToWin());
    EXPECT_TRUE(w.engine().IsComplete());

    const float time = w.player().mTimer;
    ASSERT_GT(time, 0.f);
    // 52 first arrivals on a foundation, a point and a coin each; the bonus is score only.
    EXPECT_EQ(w.player().mScore, 52 + int(10000.0f / time));
    EXPECT_EQ(w.player().mGold - goldBefore, 52);
    EXPECT_EQ(w.stage().WinSequenceCount(), 1);
    EXPECT_TRUE(w.world.Logged("LoadUI WinWindowsScreen"));
    EXPECT_TRUE(w.stage().GetBestTime());  // the first win of the type sets the record

    const int t = w.type();
    EXPECT_EQ(w.stats().gamesPlayed[t], 1);
    EXPECT_EQ(w.stats().gamesWon[t], 1);
    EXPECT_EQ(w.stats().topScore[t], w.player().mScore);
    EXPECT_EQ(w.stats().shortestTime[t], int(time));
    EXPECT_EQ(w.stats().moves[t], w.player().mMoves);

    // The clock stands still and the win is not run twice.
    w.world.RunFor(3);
    EXPECT_EQ(w.player().mTimer, time);
    EXPECT_EQ(w.stage().WinSequenceCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(DrawModes, StageWinTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "DrawOne" : "DrawThree"; });

TEST(StageReplay, SolutionReplayEndsWithTheDoneDialogAndNeverWins) {
    StageWorld w;
    w.settings().isSolutionMode = true;  // as the HUD sets it before asking
    w.stage().OnSolutionPressed();
    ASSERT_TRUE(w.world.StepUntil([&] { return !w.dialogs.empty(); }, 45 * 600));
    EXPECT_EQ(w.dialogs, std::vector<std::string>{"DONE"});
    ASSERT_NE(w.stage().LastDialog(), nullptr);
    EXPECT_EQ(w.stage().LastDialog()->text, "Would you like to start a new game?");
    EXPECT_TRUE(w.engine().IsComplete());  // the whole solution was played

    w.world.RunFor(3);
    EXPECT_FALSE(w.rules().isGameWin);
    EXPECT_EQ(w.stage().WinSequenceCount(), 0);
    EXPECT_EQ(w.stats().gamesWon[w.type()], 0);
    EXPECT_FALSE(w.stage().CheckCanUndoCommands());  // replayed commands are not undoable

    // "New Game" deals a fresh deal.
    const Solitaire* replayed = w.stage().GetSolitaire();
    w.stage().LastDialog()->buttons.at(0).action();
    w.DealSettled(replayed);
    EXPECT_FALSE(w.engine().IsComplete());
}

TEST(StageReplay, ANewDealMadeWhileTheReplayWaitsIsPlayedByThePlayerNotReplayed) {
    StageWorld w;
    w.settings().isSolutionMode = true;
    w.stage().OnSolutionPressed();
    // The deal is dealt again; once it is down, and before the replay begins, the player asks for a
    // new deal.
    const double asked = Time::time();
    w.world.Step(2);
    ASSERT_TRUE(w.world.StepUntil([&] { return !w.view().IsDealing(); }, 45 * 3));
    ASSERT_LT(Time::time() - asked, StageManager::kReplayDelay);
    const Solitaire* replayed = w.stage().GetSolitaire();
    w.stage().OnNewGamePressed();
    w.DealSettled(replayed);
    w.world.RunFor(3);
    EXPECT_TRUE(w.dialogs.empty());
    EXPECT_EQ(w.engine().DeckRestCardsCount(), 24);  // nothing was played on the new deal
    EXPECT_TRUE(w.rules().isAllowFinish);            // and it can still be won
    EXPECT_TRUE(w.rules().isAllowAutoComplete);
}

TEST(StageReplay, TheHintKeyDoesNotStopARunningReplay) {
    StageWorld w;
    w.settings().isSolutionMode = true;
    w.stage().OnSolutionPressed();
    w.world.RunFor(StageManager::kReplayDelay + 0.5);  // the replay is under way
    ASSERT_TRUE(w.stage().IsReplayingSolution());
    w.world.KeyPress('h');
    ASSERT_TRUE(w.world.StepUntil([&] { return !w.dialogs.empty(); }, 45 * 600));
    EXPECT_EQ(w.dialogs, std::vector<std::string>{"DONE"});
    EXPECT_FALSE(w.settings().isGameStarted);  // nobody played: no clock, no game counted
    EXPECT_EQ(w.stats().gamesPlayed[w.type()], 0);

    // The dialog's "Restart" gives the deal back to the player, and the keys with it.
    w.stage().LastDialog()->buttons.at(1).action();
    EXPECT_FALSE(w.stage().IsReplayingSolution());
}

TEST(StageVegas, TheThirdRecycleIsRefusedAndAnUndoGivesOneBack) {
    StageWorld w({true, Scoring::Vegas});
    const int inStock = w.engine().DeckRestCardsCount();
    ASSERT_GT(inStock, 0);
    auto drawAll = [&] {
        for (int i = 0; i < inStock; ++i) w.TapStock();
        ASSERT_TRUE(w.engine().IsDeckEmpty());
    };
    drawAll();
    w.TapStock();  // first recycle
    drawAll();
    w.TapStock();  // second recycle
    EXPECT_EQ(w.settings().countDeckTurn, 2);
    drawAll();

    const int moves = w.player().mMoves;
    const size_t recorded = w.stage().Moves().RecordedCommandCount();
    w.TapStock();  // third recycle: refused
    EXPECT_EQ(w.settings().countDeckTurn, 2);
    EXPECT_TRUE(w.engine().IsDeckEmpty());
    EXPECT_EQ(w.player().mMoves, moves);
    EXPECT_EQ(w.stage().Moves().RecordedCommandCount(), recorded);

    // Undo the last pass and the second recycle: each undo counts a move.
    for (int i = 0; i < inStock + 1; ++i) w.stage().OnUndoPressed();
    w.Settle();
    EXPECT_EQ(w.settings().countDeckTurn, 1);
    EXPECT_EQ(w.player().mMoves, moves + inStock + 1);
    EXPECT_TRUE(w.engine().IsDeckEmpty());  // back before the second recycle
    w.TapStock();                           // allowed again
    EXPECT_EQ(w.settings().countDeckTurn, 2);
    EXPECT_FALSE(w.engine().IsDeckEmpty());
}

TEST(StageCumulativeVegas, TheScoreOfAGameIsCarriedToTheNextDealOfItsDrawMode) {
    StageWorld w({true, Scoring::CumulativeVegas});
    // Play the stored solution until a few cards are on the foundations, then give up.
    w.StartAutoplayer();
    ASSERT_TRUE(w.world.StepUntil([&] { return w.player().mScore >= 3; }, 45 * 300));
    w.autoplayer->Pause();
    ASSERT_TRUE(w.world.StepUntil([&] { return w.autoplayer->idle(); }, 45));
    Object::DestroyImmediate(w.autoplayer->gameObject());
    w.Settle();
    const int final = w.player().mScore;
    w.stage().OnNoUsefulHintsPressed();
    EXPECT_EQ(w.settings().scoreComulativeVegasOne, final);

    // The result window's way on to the next deal.
    const Solitaire* left = w.stage().GetSolitaire();
    w.stage().OnReturnMenuClose();
    w.DealSettled(left);
    EXPECT_EQ(w.player().mScore, final);

    // Switched to draw three in the settings, the next deal starts from that mode's carried score.
    w.settings().scoreComulativeVegasThree = 7;
    w.settings().isOneCardSet = false;
    w.settings().isCriticalChanges = true;
    const Solitaire* previous = w.stage().GetSolitaire();
    w.objects.dispatcher->FromSettingsToGame();
    w.DealSettled(previous);
    EXPECT_EQ(w.player().mScore, 7);
}

TEST(StageTap, ATapOnACardWithNoPlaceShakesItAndCountsNothing) {
    StageWorld w;
    // A face-up tableau card that cannot go anywhere.
    int stuck = NULL_CARD;
    for (CardItem* column : w.view().GetTableuStacks()) {
        CardItem* top = column->TopItem();
        if (top != column && !w.engine().HasBetterPlace(top->Id())) {
            stuck = top->Id();
            break;
        }
    }
    ASSERT_NE(stuck, NULL_CARD);
    const int moves = w.player().mMoves;
    const int score = w.player().mScore;
    w.world.ClickAt(w.At(stuck));
    EXPECT_EQ(w.Shaking(), std::vector<int>{stuck});
    EXPECT_EQ(w.player().mMoves, moves);
    EXPECT_EQ(w.player().mScore, score);
    EXPECT_FALSE(w.stage().CheckCanUndoCommands());
    const auto cues = w.Cues();
    EXPECT_NE(std::find(cues.begin(), cues.end(), "MissCard"), cues.end());
}

TEST(StageIdleHint, AfterTenIdleSecondsExactlyOneHintCardBlinksOnce) {
    StageWorld w;
    w.TapStock();  // the game starts with the first action
    ASSERT_TRUE(w.settings().isGameStarted);
    w.world.RunFor(9.5);
    EXPECT_TRUE(w.Shaking().empty());
    ASSERT_TRUE(w.world.StepUntil([&] { return !w.Shaking().empty(); }, 45 * 2));
    EXPECT_EQ(w.Shaking().size(), 1u);
    EXPECT_FALSE(w.rules().isAllowBlinkHint);

    // No second blink until the player acts again.
    int blinks = 0;
    bool shakingBefore = true;
    for (int i = 0; i < 45 * 25; ++i) {
        w.world.Step();
        const bool shaking = !w.Shaking().empty();
        if (shaking && !shakingBefore) ++blinks;
        shakingBefore = shaking;
    }
    EXPECT_EQ(blinks, 0);
}

TEST(StageShortcutKeys, CtrlZUndoesWithTheUndoStockAndTheNewGameDealStartsAFreshDeal) {
    StageWorld w;
    std::vector<RewardRequest> shop;
    RewardScreenProbe rewards;
    rewards.onReward = [&](const RewardRequest& r) { shop.push_back(r); };
    w.TapStock();
    ASSERT_TRUE(w.stage().CheckCanUndoCommands());
    const int stock = w.player().mUnDoTime;
    w.world.KeyPress('z', KeyMod::Ctrl);
    w.Settle();
    EXPECT_FALSE(w.stage().CheckCanUndoCommands());
    EXPECT_EQ(w.player().mUnDoTime, stock - 1);

    // Without stock the undo shop is asked for and nothing is undone.
    w.TapStock();
    w.player().mUnDoTime = 0;
    w.world.KeyPress('z', KeyMod::Ctrl);
    EXPECT_TRUE(w.stage().CheckCanUndoCommands());
    EXPECT_TRUE(w.world.Logged("Undo Shop"));
    ASSERT_EQ(shop.size(), 1u);
    EXPECT_EQ(shop[0].type, eShowRewardType::PlayADAndBuy);
    EXPECT_EQ(shop[0].resource, ResourceType::Undo);
    EXPECT_EQ(shop[0].amount, 3.0f);
    EXPECT_EQ(shop[0].costType, ResourceType::GOLD);
    EXPECT_EQ(shop[0].costValue, 1500.0f);
    EXPECT_EQ(shop[0].title, "Undo Shop");

    // The new-game screen's video deals (its own test is TableWindows): the started game is lost,
    // the counters start again and a new pair is drawn.
    const Solitaire* before = w.stage().GetSolitaire();
    EXPECT_GT(w.player().mMoves, 0);
    w.stage().GetComponent<StageShortcuts>()->DealNewGame();
    w.DealSettled(before);
    EXPECT_EQ(w.player().mMoves, 0);
    EXPECT_EQ(w.stats().currentLosingStreak[w.type()], 1);
    EXPECT_FALSE(w.settings().calendarData[0].empty());

    // Esc with no screen open asks whether to quit.
    w.world.KeyPress(Key::Escape);
    EXPECT_FALSE(w.world.world().quitRequested);
    EXPECT_EQ(w.dialogs.back(), StageShortcuts::kQuitTitle);
}

TEST(StageGiveUp, GivingUpShowsTheResultWithoutAWinAndCountsALoss) {
    StageWorld w;
    w.TapStock();
    w.stage().OnNoUsefulHintsPressed();
    EXPECT_TRUE(w.world.Logged("OnNoUsefulHintsPressed"));
    EXPECT_EQ(w.Ads(), std::vector<std::string>{"WinAD"});
    EXPECT_EQ(w.resultWindows, 1);
    EXPECT_FALSE(w.resultWon);
    ASSERT_EQ(w.resultLines.size(), 3u);
    EXPECT_EQ(w.resultLines[2].current, std::to_string(w.player().mMoves));
    EXPECT_EQ(w.stats().gamesWon[w.type()], 0);
    EXPECT_EQ(w.stats().currentLosingStreak[w.type()], 1);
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

TEST(StageAutoComplete, TheOfferComesOnceAllIsFaceUpAndTheTableFinishesTheGame) {
    StageWorld w;
    std::vector<bool> button;
    PlayUntilOffer(w, button);
    EXPECT_TRUE(w.engine().IsCommunityHasAllOpenCard());
    EXPECT_FALSE(w.rules().isAllowAutoComplete);  // offered once

    // Through the shown window the card dance runs, then the advertisement and the result.
    w.windows.showWinWindow = [](std::function<void()> onLoaded) { onLoaded(); };
    w.stage().OnAuto();
    EXPECT_FALSE(button.back());  // the button goes while the table plays itself
    ASSERT_TRUE(w.world.StepUntil([&] { return w.rules().isGameWin; }, 45 * 120));
    EXPECT_TRUE(w.engine().IsComplete());
    ASSERT_TRUE(w.world.StepUntil([&] { return w.resultWindows == 1; }, 45 * 60));
    EXPECT_EQ(w.Ads(), std::vector<std::string>{"WinAD"});
    EXPECT_TRUE(w.resultWon);
    ASSERT_EQ(w.resultLines.size(), 3u);
    EXPECT_EQ(w.resultLines[0].current, std::to_string(w.player().mScore));
    EXPECT_EQ(w.resultLines[0].best, std::to_string(w.player().mScore));
    EXPECT_EQ(w.resultLines[2].current, std::to_string(w.player().mMoves));
}

TEST(StageAutoComplete, AnUndoThatTurnsACardDownAgainBringsTheOfferBack) {
    StageWorld w;
    std::vector<bool> button;
    PlayUntilOffer(w, button);
    // Undo, as the HUD's undo does, until a tableau card is face down again.
    while (w.engine().IsCommunityHasAllOpenCard() && w.stage().CheckCanUndoCommands()) {
        w.stage().OnUndoPressed();
        w.Settle();
    }
    ASSERT_FALSE(w.engine().IsCommunityHasAllOpenCard());
    w.stage().StartCoroutine(w.stage().VisibleButtonComplete());
    w.world.RunFor(0.8);
    EXPECT_FALSE(button.back());
    EXPECT_TRUE(w.rules().isAllowAutoComplete);
}

TEST(StageWin, WithoutTheCongratulationsTheResultFollowsTheWinWindowAtOnce) {
    StageWorld w;
    w.settings().isCongratsScreenSet = false;
    w.windows.showWinWindow = [](std::function<void()> onLoaded) { onLoaded(); };
    ASSERT_TRUE(w.PlayToWin());
    ASSERT_TRUE(w.world.StepUntil([&] { return w.resultWindows == 1; }, 45));
    const auto cues = w.Cues();
    EXPECT_EQ(std::count(cues.begin(), cues.end(), "Claps"), 0);
    EXPECT_EQ(std::count(cues.begin(), cues.end(), "Win"), 1);
}

// The coins a foundation paid may be spent before its undo (the undo shop opens mid-game): the
// undo takes the points back whole, but the coins only down to none, as a wallet never holds less.
TEST(StageWin, AnUndoTakesBackItsCoinsOnlyDownToNone) {
    StageWorld w;
    w.StartAutoplayer();
    ASSERT_TRUE(w.world.StepUntil([&] { return w.player().mScore >= 3; }, 45 * 600));
    Object::DestroyImmediate(w.autoplayer->gameObject());
    w.Settle();
    const int paid = w.player().mScore;
    w.player().mGold = 1;  // the rest spent
    for (int i = 0; i < 400 && w.player().mScore > 0 && w.stage().CheckCanUndoCommands(); ++i) {
        w.stage().OnUndoPressed();
        w.Settle();
    }
    ASSERT_EQ(w.player().mScore, 0) << paid;
    EXPECT_EQ(w.player().mGold, 0);
}

TEST(StageWin, AnUndoBeforeTheWinSequenceTakesTheWinBackUntilTheLastCardIsPutBack) {
    StageWorld w;
    w.StartAutoplayer();
    ASSERT_TRUE(w.world.StepUntil([&] { return !w.rules().isAllowFinish; }, 45 * 600));
    Object::DestroyImmediate(w.autoplayer->gameObject());
    w.stage().OnUndoPressed();  // the last card comes off its foundation
    w.Settle();
    w.world.RunFor(1);
    EXPECT_FALSE(w.engine().IsComplete());
    EXPECT_FALSE(w.rules().isGameWin);
    EXPECT_EQ(w.stage().WinSequenceCount(), 0);
    EXPECT_EQ(w.stats().gamesWon[w.type()], 0);

    // Put back, it wins once.
    int off = NULL_CARD;
    for (int id = 1; id <= 52 && off == NULL_CARD; ++id)
        if (!w.engine().IsIdInThronOrThronBase(id)) off = id;
    ASSERT_NE(off, NULL_CARD);
    w.world.ClickAt(w.At(off));
    ASSERT_TRUE(w.world.StepUntil([&] { return w.rules().isGameWin; }, 45 * 5));
    EXPECT_EQ(w.stage().WinSequenceCount(), 1);
    EXPECT_EQ(w.stats().gamesWon[w.type()], 1);
}

// A face-up tableau top card that is not an ace.
int TopTableauCard(StageWorld& w) {
    for (CardItem* column : w.view().GetTableuStacks()) {
        CardItem* top = column->TopItem();
        if (top != column && top->Rank() != 1) return top->Id();
    }
    return NULL_CARD;
}

TEST(StageWand, AnArmedWandPutsTheTappedCardOnItsSuitPredecessorWithoutAskingTheRules) {
    StageWorld w;
    bool armed = true;
    w.hud.isMagicWand = [&] { return armed; };
    w.hud.clearMagicWand = [&] { armed = false; };
    const int id = TopTableauCard(w);
    ASSERT_NE(id, NULL_CARD);
    w.world.ClickAt(w.At(id));
    w.Settle();
    EXPECT_FALSE(armed);
    // It now lies on the pile that holds its predecessor, in the engine and on the table alike.
    auto onPileOf = [&](int below) {
        for (int c = w.engine().GetParentID(id); c > 0; c = w.engine().GetParentID(c))
            if (c == below) return true;
        return false;
    };
    EXPECT_TRUE(onPileOf(id - 1));
    EXPECT_EQ(w.view().FindCard(id)->Parent()->Id(), w.engine().GetParentID(id));
    EXPECT_EQ(w.player().mMoves, 1);
    EXPECT_TRUE(w.world.Logged("best_place_id:" + std::to_string(id - 1)));
    EXPECT_TRUE(w.stage().CheckCanUndoCommands());
}

TEST(StageWand, TheWandMoveIsMadeWithTapToMoveOffToo) {
    // The HUD has already spent the wand and keeps its flag up until the move: dropping the move
    // would lose the wand and leave the flag up for good.
    StageWorld w;
    w.settings().isAutoTapMoveSet = false;
    bool armed = true;
    w.hud.isMagicWand = [&] { return armed; };
    w.hud.clearMagicWand = [&] { armed = false; };
    const int id = TopTableauCard(w);
    ASSERT_NE(id, NULL_CARD);
    w.world.ClickAt(w.At(id));
    w.Settle();
    EXPECT_FALSE(armed);
    EXPECT_EQ(w.player().mMoves, 1);
    EXPECT_TRUE(w.world.Logged("best_place_id:" + std::to_string(id - 1)));
}

TEST(StageTap, WithTapToMoveOffATapOnlyStartsTheGame) {
    StageWorld w;
    w.settings().isAutoTapMoveSet = false;
    const int id = TopTableauCard(w);
    ASSERT_NE(id, NULL_CARD);
    const int parent = w.engine().GetParentID(id);
    w.world.ClickAt(w.At(id));
    w.Settle();
    EXPECT_TRUE(w.settings().isGameStarted);
    EXPECT_EQ(w.stats().gamesPlayed[w.type()], 1);
    EXPECT_EQ(w.engine().GetParentID(id), parent);
    EXPECT_EQ(w.player().mMoves, 0);
    EXPECT_TRUE(w.Shaking().empty());
}

TEST(StageShortcutKeys, ThePlayKeysWaitWhileTheCardsAreBeingDealt) {
    StageWorld w;
    const Solitaire* first = w.stage().GetSolitaire();
    w.stage().GetComponent<StageShortcuts>()->DealNewGame();  // as the new-game screen's video does
    ASSERT_TRUE(
        w.world.StepUntil([&] { return w.stage().GetSolitaire() != first && w.view().IsDealing(); }, 45));
    const Solitaire* dealing = w.stage().GetSolitaire();
    // While the table deals, as under the HUD's dealing cover, the keys change nothing.
    w.world.KeyPress('h');
    w.world.KeyPress('n');
    w.world.RunFor(StageShortcuts::kDealAgainWait + 0.1);
    EXPECT_EQ(w.stage().GetSolitaire(), dealing);
    EXPECT_FALSE(w.settings().isGameStarted);
    w.Settle();
    EXPECT_EQ(w.engine().DeckRestCardsCount(), 24);
    for (size_t i = 0; i < 7; ++i) {
        int cards = 0;
        for (CardItem* c = w.view().GetTableuStacks()[i]->Child(); c; c = c->Child()) ++cards;
        EXPECT_EQ(cards, int(i) + 1) << "column " << i;
    }
}

TEST(StageShortcutKeys, EscClosesTheOpenScreenFirstAndQuitsWhenNoneIsLeft) {
    StageWorld w;
    Resources::Register("GUI/EscTestScreen", [](GameObject* parent) {
        GameObject* go = CreateUIObject("EscTestScreen(Clone)", parent);
        go->AddComponent<UIBase>();
        return go;
    });
    GUIManager::Instance().ShowUI<UIBase>("EscTestScreen", true, true, nullptr);
    ASSERT_TRUE(StageScreens::HasStackScreen());
    w.world.KeyPress(Key::Escape);
    EXPECT_FALSE(StageScreens::HasStackScreen());
    EXPECT_FALSE(w.world.world().quitRequested);
    // At the bare table Esc asks first; the question's "Quit" ends the game.
    w.world.KeyPress(Key::Escape);
    EXPECT_FALSE(w.world.world().quitRequested);
    ASSERT_EQ(w.dialogs.back(), StageShortcuts::kQuitTitle);
    const StageDialogRequest ask = w.dialogRequests.back();
    ASSERT_EQ(ask.buttons.size(), 2u);
    EXPECT_EQ(ask.buttons[0].text, StageShortcuts::kQuitButton);
    EXPECT_EQ(ask.buttons[1].text, "Cancel");
    ask.buttons[1].action();
    EXPECT_FALSE(w.world.world().quitRequested);
    ask.buttons[0].action();
    EXPECT_TRUE(w.world.world().quitRequested);
}

TEST(StageRestart, RestartingAStartedDealCountsALossOnceAndKeepsTheDeal) {
    StageWorld w;
    const std::string deal = w.settings().calendarData[0];
    w.TapStock();
    w.stage().OnRestartPressed();
    w.Settle();
    w.stage().OnRestartPressed();  // not started again: no second loss
    w.Settle();
    EXPECT_EQ(w.stats().currentLosingStreak[w.type()], 1);
    EXPECT_EQ(w.stats().currentWinningStreak[w.type()], 0);
    EXPECT_EQ(w.settings().calendarData[0], deal);
    EXPECT_EQ(w.engine().DeckRestCardsCount(), 24);
}

}  // namespace
}  // namespace stagetest
