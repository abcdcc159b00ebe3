// The live verdict on the real table: the solver's answer for the position in play reaches the HUD
// from the verdict's own thread, a proven loss offers the undo back to a winnable position (paid
// like an undo), a newer move cancels an older search whose answer is then never shown, the hint
// follows a known solution, and the option switched off runs nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <thread>

#include "engine/solver/position.h"
#include "table/deal_numbers.h"
#include "table/stage_verdict.h"
#include "table/verdict_position.h"
#include "table/verdict_worker.h"
#include "tests/support/table_world.h"

namespace stagetest {
namespace {

// A draw-one deal where, once the Six of Hearts lies on the Seven of Clubs, the Five of Clubs put
// on it buries the only way the Five of Spades can uncover its column: every other card is stuck.
constexpr const char* kTrapDeal =
    "52:13:3:0*40:1:3:0*44:5:3:0*45:6:3:0*6:6:0:0*33:7:2:0*24:11:1:0*12:12:0:0*27:1:2:0*28:2:2:0*"
    "25:12:1:0*50:11:3:0*35:9:2:0*4:4:0:0*41:2:3:0*46:7:3:0*14:1:1:0*26:13:1:0*43:4:3:0*51:12:3:0*"
    "2:2:0:0*17:4:1:0*34:8:2:0*47:8:3:0*37:11:2:0*42:3:3:0*1:1:0:0*15:2:1:0*19:6:1:0*31:5:2:0*20:7:1:0*"
    "21:8:1:0*22:9:1:0*30:4:2:0*10:10:0:0*9:9:0:0*29:3:2:0*18:5:1:0*49:10:3:0*48:9:3:0*7:7:0:0*5:5:0:0*"
    "39:13:2:0*11:11:0:0*38:12:2:0*13:13:0:0*3:3:0:0*8:8:0:0*32:6:2:0*23:10:1:0*16:3:1:0*36:10:2:0";
constexpr int kSixHearts = 19, kFiveClubs = 31, kFiveSpades = 44;

class StageVerdictTest : public ::testing::Test {
protected:
    StageVerdict& verdict() { return *w->stage().gameObject()->GetComponent<StageVerdict>(); }

    // One frame to hand the position over, a blocking wait for the worker, one frame to take the answer.
    void AwaitVerdict() {
        w->world.Step();
        if (VerdictWorker* worker = verdict().Worker()) {
            ASSERT_TRUE(worker->WaitForAnswer(verdict().Serial()));
        }
        w->world.Step();
    }
    void DealTrap() {
        const Solitaire* before = w->stage().GetSolitaire();
        w->settings().calendarData = {kTrapDeal, "3:-1:-1"};
        w->stage().OnNewGame();
        w->DealSettled(before);
    }
    void Tap(int id) {
        w->world.ClickAt(w->At(id));
        w->Settle();
    }
    // The solver's own answer for the table as it lies now.
    deals::SolveResult SolveTable() {
        VerdictPosition vp;
        EXPECT_TRUE(ReadVerdictPosition(w->engine(), 1, w->settings().countDeckTurn, vp));
        deals::SolveLimits limits;
        limits.maxStates = StageVerdict::kStateBudget;
        limits.shorten = false;
        return deals::solvePosition(vp.position, limits);
    }

    // A search held by a test's hook goes on when the test lets it, or when the test ends.
    void Release() {
        if (!released) release.set_value();
        released = true;
    }
    void TearDown() override { Release(); }
    // A blocking wait on the worker that gives up, failing, rather than hanging the suite.
    static bool Arrived(std::future<void> f) {
        return f.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    }

    static void VerdictOn() { GameSettings::Instance().isVerdictSet = true; }

    std::unique_ptr<TableWorld> w = std::make_unique<TableWorld>(Mode{}, VerdictOn);
    std::promise<void> release;
    std::shared_future<void> go = release.get_future().share();
    bool released = false;
};

TEST_F(StageVerdictTest, ADealtWinnableDealCanBeWonAndTheSearchRanOffTheFrameThread) {
    AwaitVerdict();
    EXPECT_EQ(verdict().Verdict(), TableVerdict::Winnable);
    ASSERT_FALSE(w->hud.verdicts.empty());
    EXPECT_EQ(w->hud.verdicts.back(), TableVerdict::Winnable);
    ASSERT_FALSE(verdict().Answers().empty());
    for (const StageVerdict::AnswerNote& a : verdict().Answers()) {
        EXPECT_NE(a.thread, std::thread::id());
        EXPECT_NE(a.thread, std::this_thread::get_id());
        EXPECT_LE(a.states, StageVerdict::kStateBudget);
    }
}

TEST_F(StageVerdictTest, AProvenLossOffersTheUndoBackToAPositionTheSolverWins) {
    DealTrap();
    AwaitVerdict();
    EXPECT_EQ(verdict().Verdict(), TableVerdict::Winnable);
    w->TapStock();
    Tap(kSixHearts);  // onto the Seven of Clubs, its only place
    w->TapStock();
    AwaitVerdict();
    EXPECT_EQ(verdict().Verdict(), TableVerdict::Winnable);
    const size_t dialogsBefore = w->dialogRequests.size();
    Tap(kFiveClubs);  // onto the Six of Hearts: the trap
    AwaitVerdict();
    EXPECT_EQ(verdict().Verdict(), TableVerdict::Lost);
    EXPECT_EQ(w->hud.verdicts.back(), TableVerdict::Lost);
    ASSERT_EQ(w->dialogRequests.size(), dialogsBefore + 1);
    const StageDialogRequest offer = w->dialogRequests.back();
    EXPECT_EQ(offer.title, StageVerdict::kOfferTitle);
    ASSERT_FALSE(offer.buttons.empty());
    EXPECT_EQ(offer.text, "Undo to the last position that could be won");
    EXPECT_EQ(offer.buttons[0].text, StageVerdict::kOfferButton);
    AwaitVerdict();
    EXPECT_EQ(w->dialogRequests.size(), dialogsBefore + 1);  // offered once for the position

    // With no undo in stock the offer asks for the undo shop, as a plain undo does, and leaves
    // the table alone.
    RewardScreenProbe shop;
    std::vector<RewardRequest> asked;
    shop.onReward = [&asked](const RewardRequest& r) { asked.push_back(r); };
    const size_t commands = w->stage().Moves().RecordedCommandCount();
    w->player().mUnDoTime = 0;
    verdict().UndoToWinnable();  // the offer button, less the closing of a dialog never opened here
    w->world.Step(2);
    EXPECT_EQ(w->stage().Moves().RecordedCommandCount(), commands);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, "Undo Shop");
    EXPECT_EQ(asked[0].resource, ResourceType::Undo);
    EXPECT_EQ(asked[0].amount, 3);
    EXPECT_EQ(asked[0].costType, ResourceType::GOLD);
    EXPECT_EQ(asked[0].costValue, 1500);

    // With undos in stock one is spent, and real undos take the table back until it can be won.
    w->player().mUnDoTime = 3;
    verdict().UndoToWinnable();  // the offer button, less the closing of a dialog never opened here
    for (int i = 0; i < 40 && verdict().IsRewinding(); ++i) AwaitVerdict();
    EXPECT_FALSE(verdict().IsRewinding());
    EXPECT_EQ(w->player().mUnDoTime, 2);
    EXPECT_EQ(w->stage().Moves().RecordedCommandCount(), commands - 1);
    EXPECT_EQ(verdict().Verdict(), TableVerdict::Winnable);
    EXPECT_EQ(SolveTable().outcome, deals::Outcome::Solved);
}

TEST_F(StageVerdictTest, ARestartIsJudgedAgain) {
    DealTrap();
    w->TapStock();
    Tap(kSixHearts);
    w->TapStock();
    Tap(kFiveClubs);
    AwaitVerdict();
    ASSERT_EQ(verdict().Verdict(), TableVerdict::Lost);
    w->stage().OnRestartGame();
    ASSERT_TRUE(w->world.StepUntil([&] { return !w->view().IsDealing() && w->view().IsSettled(); }, 45 * 30));
    AwaitVerdict();
    EXPECT_EQ(verdict().Verdict(), TableVerdict::Winnable);
}

TEST_F(StageVerdictTest, ANewMoveCancelsTheRunningSearchAndItsAnswerIsNeverShown) {
    DealTrap();
    AwaitVerdict();
    w->TapStock();
    Tap(kSixHearts);
    AwaitVerdict();
    ASSERT_EQ(verdict().Verdict(), TableVerdict::Winnable);

    // The next position's search is held at its start, the one after it at its end.
    VerdictWorker& worker = *verdict().Worker();
    const uint64_t held = verdict().Serial() + 1;
    auto started = std::make_shared<std::promise<void>>();
    worker.beforeSearch = [held, started, go = go](uint64_t serial) {
        if (serial != held) return;
        started->set_value();
        go.wait();
    };

    w->TapStock();  // the Five of Clubs comes up: a winnable position, searched first
    ASSERT_TRUE(Arrived(started->get_future()));
    EXPECT_EQ(verdict().Verdict(), TableVerdict::Unknown);  // frames go on while the search waits
    const size_t markBefore = w->hud.verdicts.size();
    Tap(kFiveClubs);  // the trap, while the older search is under way
    Release();
    AwaitVerdict();
    AwaitVerdict();

    EXPECT_EQ(verdict().Verdict(), TableVerdict::Lost);
    const auto& answers = verdict().Answers();
    const auto old = std::find_if(answers.begin(), answers.end(),
                                  [&](const StageVerdict::AnswerNote& a) { return a.serial == held; });
    ASSERT_NE(old, answers.end());
    EXPECT_TRUE(old->cancelled);
    EXPECT_TRUE(old->stale);
    // After the trap the HUD never showed anything but "unknown" and then the loss.
    for (size_t i = markBefore; i < w->hud.verdicts.size(); ++i)
        EXPECT_NE(w->hud.verdicts[i], TableVerdict::Winnable) << i;
}

// The walk back from a proven loss ends at the newest position not proven lost: one whose search
// gave up undecided is where it stops, not only one proven winnable.
TEST_F(StageVerdictTest, TheUndoBackStopsAtTheNewestPositionNotProvenLost) {
    DealTrap();
    AwaitVerdict();
    w->TapStock();
    Tap(kSixHearts);
    AwaitVerdict();
    ASSERT_EQ(verdict().Verdict(), TableVerdict::Winnable);
    // The next position is left without an answer: its search is held, then cancelled by the trap.
    VerdictWorker& worker = *verdict().Worker();
    const uint64_t held = verdict().Serial() + 1;
    auto started = std::make_shared<std::promise<void>>();
    worker.beforeSearch = [held, started, go = go](uint64_t serial) {
        if (serial != held) return;
        started->set_value();
        go.wait();
    };
    w->TapStock();
    ASSERT_TRUE(Arrived(started->get_future()));
    Tap(kFiveClubs);
    Release();
    AwaitVerdict();
    AwaitVerdict();
    ASSERT_EQ(verdict().Verdict(), TableVerdict::Lost);
    ASSERT_FALSE(w->dialogRequests.empty());
    const StageDialogRequest offer = w->dialogRequests.back();
    ASSERT_EQ(offer.title, StageVerdict::kOfferTitle);

    // From here on the solver gives up at once: the position one undo back is not proven lost.
    verdict().stateBudget = 1;
    w->player().mUnDoTime = 3;
    const size_t commands = w->stage().Moves().RecordedCommandCount();
    offer.buttons[0].action();  // "Undo"
    for (int i = 0; i < 40 && verdict().IsRewinding(); ++i) AwaitVerdict();
    EXPECT_FALSE(verdict().IsRewinding());
    EXPECT_EQ(w->stage().Moves().RecordedCommandCount(), commands - 1);
    EXPECT_EQ(verdict().Verdict(), TableVerdict::Unknown);
    EXPECT_EQ(w->player().mUnDoTime, 2);
}

TEST_F(StageVerdictTest, AStaleAnswerOfAWinnablePositionIsDroppedForTheLossAfterIt) {
    DealTrap();
    AwaitVerdict();
    w->TapStock();
    Tap(kSixHearts);
    AwaitVerdict();

    VerdictWorker& worker = *verdict().Worker();
    const uint64_t held = verdict().Serial() + 1;
    auto done = std::make_shared<std::promise<void>>();
    worker.afterSearch = [held, done, go = go](uint64_t serial) {
        if (serial != held) return;
        done->set_value();
        go.wait();
    };

    w->TapStock();
    ASSERT_TRUE(Arrived(done->get_future()));  // searched to the end ("can be won"), answer not yet posted
    const size_t markBefore = w->hud.verdicts.size();
    Tap(kFiveClubs);
    Release();
    AwaitVerdict();
    AwaitVerdict();

    EXPECT_EQ(verdict().Verdict(), TableVerdict::Lost);
    const auto& answers = verdict().Answers();
    const auto old = std::find_if(answers.begin(), answers.end(),
                                  [&](const StageVerdict::AnswerNote& a) { return a.serial == held; });
    ASSERT_NE(old, answers.end());
    EXPECT_EQ(old->verdict, TableVerdict::Winnable);
    EXPECT_TRUE(old->stale);
    for (size_t i = markBefore; i < w->hud.verdicts.size(); ++i)
        EXPECT_NE(w->hud.verdicts[i], TableVerdict::Winnable) << i;
}

TEST_F(StageVerdictTest, TheHintGivesTheSolversNextMoveWhileASolutionIsKnown) {
    DealTrap();
    AwaitVerdict();
    w->TapStock();
    Tap(kSixHearts);
    w->TapStock();  // the Five of Clubs on the waste
    AwaitVerdict();
    ASSERT_EQ(verdict().Verdict(), TableVerdict::Winnable);
    // The rules point at the trap: the Five of Clubs onto the Six of Hearts.
    const std::vector<ContractCommand> rules = w->engine().GetHints();
    ASSERT_EQ(rules.size(), 1u);
    ASSERT_EQ(rules[0].IdFrom(), kFiveClubs);

    const deals::SolveResult solved = SolveTable();
    ASSERT_EQ(solved.outcome, deals::Outcome::Solved);
    ASSERT_FALSE(solved.records.empty());
    ASSERT_EQ(solved.records[0].action, deals::kMove);
    const std::vector<ContractCommand> hints = w->stage().GetHints();
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0].Action(), ContractCommand::State::Move);
    EXPECT_EQ(hints[0].IdFrom(), solved.records[0].idFrom);
    EXPECT_EQ(hints[0].IdTo(), solved.records[0].idTo);
    EXPECT_EQ(hints[0].IdFrom(), kFiveSpades);

    // Switched off, the rules' hint is back.
    w->settings().isVerdictSet = false;
    w->world.Step();
    const std::vector<ContractCommand> off = w->stage().GetHints();
    ASSERT_EQ(off.size(), 1u);
    EXPECT_EQ(off[0].IdFrom(), kFiveClubs);
}

TEST_F(StageVerdictTest, SwitchedOffNoWorkerRunsAndNoMarkShows) {
    w.reset();
    w = std::make_unique<TableWorld>(Mode{}, [] { GameSettings::Instance().isVerdictSet = false; });
    w->TapStock();
    w->world.Step(3);
    EXPECT_EQ(verdict().Worker(), nullptr);
    EXPECT_TRUE(verdict().Answers().empty());
    EXPECT_EQ(verdict().Verdict(), TableVerdict::Off);
    EXPECT_TRUE(std::all_of(w->hud.verdicts.begin(), w->hud.verdicts.end(),
                            [](TableVerdict v) { return v == TableVerdict::Off; }));
    // On again, the position in play gets its verdict; off again, the worker goes and the mark hides.
    w->settings().isVerdictSet = true;
    AwaitVerdict();
    EXPECT_NE(verdict().Worker(), nullptr);
    EXPECT_EQ(verdict().Verdict(), TableVerdict::Winnable);
    w->settings().isVerdictSet = false;
    w->world.Step();
    EXPECT_EQ(verdict().Worker(), nullptr);
    EXPECT_EQ(w->hud.verdicts.back(), TableVerdict::Off);
}

}  // namespace
}  // namespace stagetest
namespace stagetest {
namespace {

// The verdict asks the solver within the recycles the scoring still allows: a deal that needs more
// turns of the waste than Vegas has left is not "can be won", though it is with standard scoring.
TEST(StageVerdictRecycles, VegasWithItsRecyclesUsedIsNotJudgedWinnableByMoreRecycles) {
    constexpr int kDeal = 2;  // won with standard scoring; not found without a recycle
    for (Scoring scoring : {Scoring::Standard, Scoring::Vegas}) {
        SCOPED_TRACE(int(scoring));
        TableWorld w({true, scoring}, [] {
            GameSettings::Instance().isVerdictSet = true;
            SolutionAsset::SetTextLoader({});  // the shipped library
        });
        StageVerdict& v = *w.stage().gameObject()->GetComponent<StageVerdict>();
        const Solitaire* prev = w.stage().GetSolitaire();
        ASSERT_TRUE(DealNumbers::PlayDeal(kDeal));
        w.DealSettled(prev);
        w.settings().countDeckTurn = 2;  // Vegas's two recycles are used up
        w.TapStock();
        for (int i = 0; i < 4; ++i) {
            w.world.Step();
            if (VerdictWorker* worker = v.Worker()) {
                ASSERT_TRUE(worker->WaitForAnswer(v.Serial()));
            }
            w.world.Step();
        }
        if (scoring == Scoring::Standard)
            EXPECT_EQ(v.Verdict(), TableVerdict::Winnable);
        else
            EXPECT_NE(v.Verdict(), TableVerdict::Winnable);
    }
}

}  // namespace
}  // namespace stagetest
