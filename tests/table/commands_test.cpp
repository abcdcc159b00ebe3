// Commands, pairs, the undo stack, the list player and the mended engine turn.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/solitaire.h"
#include "platform/testing/test_world.h"
#include "table/command_builder.h"
#include "table/command_executor.h"
#include "table/command_list_updater.h"
#include "table/commands_pair.h"
#include "table/continue_match_link.h"
#include "table/solit_commands.h"
#include "table/view_commands.h"

namespace {

// Ids 1 to 52 in order: the second value runs 1 to 13 and the third 0 to 3. Id 14 gives 14 - 13 *
// 1 = 1 in group 1; id 52 gives 52 - 39 = 13 in group 3.
std::vector<Card> OrderedDeck() {
    std::vector<Card> cards;
    for (int id = 1; id <= 52; ++id) cards.emplace_back(id, id - 13 * ((id - 1) / 13), (id - 1) / 13, false);
    return cards;
}

// The engine half of the commands over a real engine, honouring the replay flag.
class EngineCommands : public IManagerBaseCommands {
public:
    explicit EngineCommands(Solitaire& game) : game(game) {}
    void Move(int a, int b) override {
        // The engine changes only while LoadSuccess() is true. The tests that leave the link unset
        // rely on it being true then, since their moves do reach the engine.
        if (ContinueMatchLink::LoadSuccess()) game.Move(a, b);
    }
    void TurnCard(int id) override {
        if (ContinueMatchLink::LoadSuccess()) game.TurnCard(id);
    }
    void ShiftDeck() override {
        // The comma keeps both actions under the one condition, so draws counts just the shifts
        // that reached the engine.
        if (ContinueMatchLink::LoadSuccess()) ++draws, game.ShiftDeck();
    }
    void UndoShiftDeck() override {
        if (ContinueMatchLink::LoadSuccess()) game.UndoShiftDeck();
    }
    void ReverseDeck(bool open) override {
        if (ContinueMatchLink::LoadSuccess()) game.ReverseDeck(open);
    }
    // Not gated by the replay flag, unlike the card moves: points add up during a replay too.
    void Score(int s) override { score += s; }
    void ShowAddScoreAni(int, int) override {}
    void SetThronCardMove(int id, bool m) override { game.SetThronCardMove(id, m); }
    void SetCommunityCardMove(int id, bool m) override { game.SetCommunityCardMove(id, m); }
    // Held by reference, so the game has to outlive this object.
    Solitaire& game;
    int draws = 0;
    int score = 0;
};

// A saved game being replayed: the engine must not change.
class Replaying : public IContinueMatch {
public:
    // This answer is what closes the gate in EngineCommands.
    bool LoadSuccess() const override { return false; }
    bool HasDataInMatch() const override { return true; }
    bool IsLoadingContinueMatchData() const override { return true; }
    // Counted so that a test can tell that an undo also dropped the saved step.
    void UndoCardInMatch() override { ++undone; }
    void SaveDataCardInMatch() override {}
    void StartLoadContinueMatch() override {}
    void ClearAllDataCard(bool) override {}
    void AddDataStep(int, int, int, bool, int) override {}
    int undone = 0;
};

// Records the order in which its commands run and are undone.
struct Trace : ICommand {
    // The log is shared by reference between traces, which is what puts their entries in one
    // common order; it must outlive them.
    Trace(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
    void execute() override { log.push_back("+" + name); }
    void unexecute() override { log.push_back("-" + name); }
    std::vector<std::string>& log;
    std::string name;
};

class TurnCardSolitTest : public ::testing::Test {
protected:
    Solitaire game{OrderedDeck(), {}};
    // Declared after game because members are built in declaration order and this one binds to it.
    EngineCommands manager{game};
    bool Open(int id) { return game.GetData().FindCard(id)->IsOpened(); }
};

// The first column's top card (id 1) is dealt face up, the second column's bottom card (id 2)
// face down.
TEST_F(TurnCardSolitTest, FlipsOnlyAFaceDownCardAndUndoesExactlyWhatItDid) {
    struct Case {
        int id;
        bool before;
    };
    // Card 1 is open already, so the command has nothing to do and its undo must leave the card
    // open; a blind flip back would close it. Card 2 really turns, so its undo must close it
    // again.
    for (Case c : {Case{1, true}, Case{2, false}}) {
        ASSERT_EQ(Open(c.id), c.before);
        TurnCardSolitCommand turn(&manager, c.id, &game);
        turn.execute();
        EXPECT_TRUE(Open(c.id)) << c.id;
        turn.unexecute();
        EXPECT_EQ(Open(c.id), c.before) << c.id;
    }
}

TEST_F(TurnCardSolitTest, DuringAReplayNothingFlipsEitherWay) {
    Replaying replay;
    ContinueMatchLink::Set(&replay);
    TurnCardSolitCommand turn(&manager, 2, &game);
    turn.execute();
    EXPECT_FALSE(Open(2));
    // The link is cleared before the undo on purpose: the engine now accepts turns again, so card
    // 2 stays face down only if the command itself remembers that it flipped nothing. It also
    // keeps the link from pointing at a local object after the test.
    ContinueMatchLink::Set(nullptr);
    turn.unexecute();  // the replay's turn did nothing, so its undo does nothing either
    EXPECT_FALSE(Open(2));
}

TEST(CommandsPairTest, ExecutesDepthFirstAndUndoesInReverse) {
    std::vector<std::string> log;
    auto t = [&](const char* n) { return std::make_shared<Trace>(log, n); };
    // The second pair has no second half, so a null command must be skipped in both directions.
    CommandsPair tree(std::make_shared<CommandsPair>(t("a"), t("b")),
                      std::make_shared<CommandsPair>(t("c"), nullptr));
    tree.execute();
    tree.unexecute();
    EXPECT_EQ(log, (std::vector<std::string>{"+a", "+b", "+c", "-c", "-b", "-a"}));
    // Undoing resets the flag, so the pair counts as not executed again.
    EXPECT_FALSE(tree.executed);
}

TEST(CommandMisuseTest, RaisesTheShortTexts) {
    CommandExecutor executor;
    try {
        executor.Unexecute();
        // Reached only if nothing was thrown; FAIL() then ends the test.
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "no commands found");
    }
    CommandListExecutor list;
    EXPECT_THROW(list.ExecuteNext(), std::logic_error);
    // A null manager is enough here, as the undo is expected to throw rather than use it.
    ShakeCardCommand shake(nullptr, 3);
    try {
        shake.unexecute();
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Shake can't be unexecuted!");
    }
    // Never executed, so there is nothing to take back and the undo must refuse.
    MoveCardCommand move(nullptr, 1, 2, 3, false);
    try {
        move.unexecute();
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Cant undo command not executed yet");
    }
}

TEST(CommandExecutorTest, UndoDropsTheSavedStepAndOnlyUndoableCommandsAreKept) {
    Replaying match;
    std::vector<std::string> log;
    CommandExecutor executor;
    executor.Execute(std::make_shared<Trace>(log, "kept"), true);
    // Runs like the first but is not kept, so the undo below must pass over it and take back
    // "kept", although "shake" ran last.
    executor.Execute(std::make_shared<Trace>(log, "shake"), false);
    // Linked only around the undo, so the count of 1 comes from that call alone.
    ContinueMatchLink::Set(&match);
    executor.Unexecute();
    ContinueMatchLink::Set(nullptr);
    EXPECT_FALSE(executor.HasCommands());
    EXPECT_EQ(match.undone, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"+kept", "+shake", "-kept"}));
}

TEST(CommandBuilderTest, DrawCountsOtherThanTwoOrThreeDrawOne) {
    for (auto [times, expected] : std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {3, 3}, {5, 1}, {0, 1}}) {
        // A fresh game and manager for each case, so draws starts from zero.
        Solitaire game(OrderedDeck(), {});
        EngineCommands manager(game);
        CommandBuilder builder(&game, &manager, nullptr);
        auto draw = builder.CreateShiftDeckCommand(times);
        // Only the engine half: the view half needs a table.
        auto* pair = dynamic_cast<CommandsPair*>(draw.get());
        ASSERT_NE(pair, nullptr);
        // Walks the tree of pairs. A pair whose second half is a ShiftDeckCommand is one draw: its
        // first half, the engine's, is run and the walk stops there. Other pairs are searched on
        // both sides, the second only if present. It is a std::function because the lambda has to
        // call itself by name.
        std::function<void(ICommand*)> engineOnly = [&](ICommand* c) {
            if (auto* p = dynamic_cast<CommandsPair*>(c)) {
                if (dynamic_cast<ShiftDeckCommand*>(p->command2.get())) return p->command1->execute();
                engineOnly(p->command1.get());
                if (p->command2) engineOnly(p->command2.get());
            }
        };
        engineOnly(draw.get());
        EXPECT_EQ(manager.draws, expected) << times;
    }
}

TEST(CommandBuilderTest, ConvertsAStoredSolutionPerDrawMode) {
    using S = ContractCommand::State;
    // One entry of each kind, so the totals below show what each contributes.
    const std::vector<ContractCommand> solution{
        ContractCommand(S::Move, 1, -101),  ContractCommand(S::TurnCard, 2),
        ContractCommand(S::ShiftDeckOnece), ContractCommand(S::ShiftDeckTwice),
        ContractCommand(S::ShiftDeckThird), ContractCommand(S::ReverseDeck),
        ContractCommand(S::Nothing)};
    Solitaire game(OrderedDeck(), {});
    EngineCommands manager(game);
    CommandBuilder builder(&game, &manager, nullptr);
    // The terms follow the list's order, and Nothing adds no command. Drawing one card, a double
    // or triple shift becomes two or three commands; drawing three, each shift entry is a single
    // command.
    EXPECT_EQ(builder.ConvertContractCommandToICommand(solution, true).size(), 9u);   // 1+1+1+2+3+1
    EXPECT_EQ(builder.ConvertContractCommandToICommand(solution, false).size(), 6u);  // 1+1+1+1+1+1
}

TEST(CommandListUpdaterTest, PlaysOneCommandPerTenFramesAndEndsOneStepLater) {
    TestWorld world(1.0 / 45.0);
    auto* updater = GameObject::Create("CommandListUpdater")->AddComponent<CommandListUpdater>();
    // The component registers itself in the static pointer as soon as it is added.
    EXPECT_EQ(CommandListUpdater::instanse, updater);
    world.Step();
    std::vector<int> frames;
    std::vector<std::string> log;
    std::vector<std::shared_ptr<ICommand>> list;
    for (const char* n : {"1", "2", "3", "4"}) list.push_back(std::make_shared<Trace>(log, n));
    int endFrame = -1, ends = 0;
    updater->ExecuteList(
        list, [&] { frames.push_back(Time::frameCount()); },
        [&] {
            endFrame = Time::frameCount();
            ++ends;
        });
    // More than the run needs: up to 10 frames to the first slot, 30 for the other three commands
    // and 10 to the end make 50. The spare frames would expose a second end call.
    world.Step(80);
    ASSERT_EQ(frames.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        // Commands fall on frame numbers divisible by ten, not ten frames after the call: for
        // example 10, 20, 30 and 40, with the end at 50.
        EXPECT_EQ(frames[i] % 10, 0);
        if (i) {
            EXPECT_EQ(frames[i] - frames[i - 1], 10);
        }
    }
    EXPECT_EQ(endFrame, frames.back() + 10);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(updater->is_hints_anim);

    // Paused, nothing is played; continued, it goes on where it was.
    log.clear();
    // Both callbacks may be null.
    updater->ExecuteList({std::make_shared<Trace>(log, "5")}, nullptr, nullptr);
    updater->Pause();
    // Thirty frames cover three playing slots, so an empty log shows that the pause held.
    world.Step(30);
    EXPECT_TRUE(log.empty());
    updater->Continue();
    // Any ten consecutive frames include exactly one multiple of ten, enough for the single
    // command.
    world.Step(10);
    EXPECT_EQ(log, (std::vector<std::string>{"+5"}));
}

// A step callback may stop the replay (the player leaves it): the list player drops the callback
// it is running, which must stay alive until it returns.
TEST(CommandListUpdaterTest, AStepCallbackCanResetThePlayer) {
    TestWorld world(1.0 / 45.0);
    auto* updater = GameObject::Create("CommandListUpdater")->AddComponent<CommandListUpdater>();
    world.Step();
    std::vector<std::string> log;
    std::vector<std::shared_ptr<ICommand>> list;
    for (const char* n : {"1", "2"}) list.push_back(std::make_shared<Trace>(log, n));
    std::vector<std::string> seen;
    // At 64 characters the text is too long for the usual in-place string buffer, so the
    // callback's copy owns heap memory that would be freed with it.
    const std::string name(64, 'x');  // held by the callback itself
    int ends = 0;
    updater->ExecuteList(
        list,
        [updater, name, &seen] {
            // Reset comes first so that name is read after the player has dropped the callback;
            // swapping the two lines would no longer test its lifetime.
            updater->Reset();
            seen.push_back(name);
        },
        [&] { ++ends; });
    // Long enough for both commands, so the missing "+2" and the end count of zero come from the
    // reset and not from stopping early.
    world.Step(40);
    EXPECT_EQ(log, (std::vector<std::string>{"+1"}));
    EXPECT_EQ(seen, (std::vector<std::string>{name}));
    EXPECT_EQ(ends, 0);
}

}  // namespace
