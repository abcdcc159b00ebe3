// The longer flows of the table: automatic completion, the dance entry point and special cards.
#include "tests/view/table_fixture.h"

namespace viewtest {
namespace {

using TableFlowsTest = TableFixture;

TEST_F(TableFlowsTest, AutomaticCompletionTapsTheTopOfEveryColumn) {
    Deal(5);
    std::vector<int> tops;
    for (int i = 0; i < 7; ++i) tops.push_back(Column(i)->TopItem()->Id());
    // A stage manager that only listens: nothing moves, so each pass taps the same tops.
    struct Recorder : ICardActions {
        void OnClickCard(int id, int) override { taps.push_back(id); }
        void OnDropCard(int, int, std::vector<int>, CardItem*) override {}
        void OnClickDeck() override {}
        void OnTurnDeck() override {}
        void OnClickAnywhere() override {}
        std::vector<int> taps;
    } recorder;
    scene.helper->manager = &recorder;
    RoutineHandle run = scene.helper->StartAutoMove();
    ASSERT_TRUE(world.StepUntil([&] { return recorder.taps.size() >= 7; }, 60));
    EXPECT_EQ(std::vector<int>(recorder.taps.begin(), recorder.taps.begin() + 7), tops);
    scene.helper->StopAutoMove();
    world.RunFor(0.5);
    EXPECT_FALSE(run.IsRunning());
    scene.helper->manager = this;
}

TEST_F(TableFlowsTest, DanceActionRunsOnceWhicheverEndComesFirst) {
    Deal(5);
    std::function<void()> tap, danceDone;
    TableLinks::Get().showTriggerFullWithTap = [&](std::function<void()> f) { tap = f; };
    TableLinks::Get().startDance = [&](std::array<CardItem*, 4> anchors, std::function<void()> done) {
        EXPECT_EQ(anchors[0], scene.helper->GetFoundationStacks()[0]);
        danceDone = done;
    };
    int actions = 0;
    scene.helper->ShowDance([&] { ++actions; });
    EXPECT_FALSE(Column(6)->TopItem()->gameObject()->activeSelf());  // the table's cards are hidden
    ASSERT_TRUE(tap && danceDone);
    tap();
    danceDone();
    EXPECT_EQ(actions, 1);
}

TEST_F(TableFlowsTest, UncoveringASpecialCardAsksForItsRewardOnlyWhenItMay) {
    struct Case {
        eCardType type;
        bool cashShown, dealing;
        bool rewarded;
    };
    const Case cases[] = {{eCardType::gold, false, false, true},
                          {eCardType::red, true, false, true},
                          {eCardType::red, false, false, false},   // cash display off: flips, no screen
                          {eCardType::gold, false, true, false}};  // the deal-again wait
    for (const Case& c : cases) {
        Deal(5);
        std::vector<eCardType> asked;
        TableLinks::Get().openSpecialCardReward = [&](eCardType t) { asked.push_back(t); };
        TableLinks::Get().isShowCash = [&] { return c.cashShown; };
        TableLinks::Get().isDealing = [&] { return c.dealing; };
        CardItem* card = Column(4)->TopItem()->Parent();
        card->mCardType = eCardType::none;
        card->SetSpecialCard(c.type);
        PlayMove(Column(4)->TopItem()->Id(), Column(5)->TopItem()->Id());
        Settle();
        EXPECT_TRUE(card->isOppened());
        EXPECT_EQ(asked.size(), c.rewarded ? 1u : 0u) << int(c.type) << c.cashShown << c.dealing;
    }
}

TEST_F(TableFlowsTest, SavedGameGroupsFollowTheSlotOrder) {
    Deal(5);
    auto groups = scene.helper->SaveAllCardInMatch(nullptr, nullptr);
    ASSERT_EQ(groups.size(), 13u);
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(groups[i].size(), i + 1);
    EXPECT_EQ(groups[11].size(), 24u);
    EXPECT_TRUE(groups[12].empty());
}

}  // namespace
}  // namespace viewtest
