// The stage manager without a card view: the win's time bonus, the flow dispatcher's entry points
// and the drop candidates that only a faulty view could send.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <stdexcept>

#include "../e2e/fixed_deals.h"
#include "economy/game_data_manager.h"
#include "engine/deal_library.h"
#include "engine/solitaire.h"
#include "platform/testing/test_world.h"
#include "table/game_flow_dispatcher.h"
#include "table/game_settings.h"
#include "table/stage_manager.h"
#include "table/stats_settings.h"

namespace {

TEST(StageTimeBonus, TruncatesTenThousandOverTheSecondsAndGivesNothingForNoTime) {
    struct Case {
        float seconds;
        int bonus;
    };
    const Case cases[] = {{100, 100}, {40, 250}, {3, 3333},          {10000, 1},       {20001, 0},
                          {0, 0},     {-5, 0},   {std::nanf(""), 0}, {1e-30f, INT_MAX}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(StageScoring::TimeBonus(c.seconds), c.bonus);
    }
}

class StageFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameSettings::Reset();
        // Each draw mode gets a library holding a single fixed deal, so a test can tell exactly
        // which deal came from the library.
        SolutionAsset::SetTextLoader([](bool isOneCard) {
            return isOneCard
                       ? stagetest::OnePairLibrary(stagetest::kDrawOneDeal, stagetest::kDrawOneSolution)
                       : stagetest::OnePairLibrary(stagetest::kDrawThreeDeal, stagetest::kDrawThreeSolution);
        });
        GameObject::Create("StatsSettings")->AddComponent<StatsSettings>();
        stage = GameObject::Create("StageManager")->AddComponent<StageManager>();
        dispatcher = GameObject::Create("GameFlowDispatcher")->AddComponent<GameFlowDispatcher>();
        GameDataManager::Instance().LoginInit("device");
        world.Step(2);  // the dispatcher makes the first deal at the end of its first frame
    }
    void TearDown() override {
        // The loader and the settings are shared by the whole process and outlive the fixture, so
        // both are put back for the next test.
        SolutionAsset::SetTextLoader({});
        GameSettings::Reset();
    }

    // Whether the request led to a new deal by the end of the next frame.
    template <class F>
    bool Deals(F request) {
        // A new deal is recognised by a changed game address. The old pointer is only compared,
        // never followed, after the request.
        const Solitaire* before = stage->GetSolitaire();
        request();
        world.Step();
        return stage->GetSolitaire() != before;
    }

    GameSettings& settings() { return GameSettings::Instance(); }

    TestWorld world;
    StageManager* stage = nullptr;
    GameFlowDispatcher* dispatcher = nullptr;
};

TEST_F(StageFlowTest, TheFirstFrameDealsAndTheMenuReturnDealsOnlyWhenNoGameStarted) {
    ASSERT_NE(stage->GetSolitaire(), nullptr);
    EXPECT_EQ(settings().calendarData[0], stagetest::kDrawOneDeal);  // kept for the next start
    // The flags are set by hand to stand for a started game left for the menu. Coming back must
    // clear isMenu and keep the deal.
    settings().isMenu = true;
    settings().isGameStarted = true;
    EXPECT_FALSE(Deals([&] { dispatcher->FromMenuToGame(); }));
    EXPECT_FALSE(settings().isMenu);
    settings().isGameStarted = false;
    // isMenu is already false here, so isGameStarted alone decides that this return deals.
    EXPECT_TRUE(Deals([&] { dispatcher->FromMenuToGame(); }));
}

TEST_F(StageFlowTest, SettingsDealAgainOnlyAfterCriticalChanges) {
    EXPECT_FALSE(Deals([&] { dispatcher->FromSettingsToGame(); }));
    settings().isCriticalChanges = true;
    EXPECT_TRUE(Deals([&] { dispatcher->FromSettingsToGame(); }));
    // The flag is used up by the deal.
    EXPECT_FALSE(settings().isCriticalChanges);
}

TEST_F(StageFlowTest, CalendarGamesAndTheMenuSetTheirFlags) {
    stage->GetManagerLogic().StartCountGame();  // a game under way is left for the daily challenge
    // Read before the calendar request, because the loss must land in the row of the game being
    // left.
    const int type = stage->GetManagerLogic().GetGameTypeIndex();
    EXPECT_TRUE(Deals([&] { dispatcher->FromCalendarToGame(); }));
    EXPECT_TRUE(settings().isCalendarGame);
    EXPECT_FALSE(settings().isGameStarted);
    EXPECT_EQ(StatsSettings::Instance().currentLosingStreak[type], 1);
    stage->OnBackToMenuPressed();
    EXPECT_TRUE(settings().isMenu);
}

TEST_F(StageFlowTest, AStoredDealThatCannotBeReadIsReplacedByALibraryDeal) {
    settings().calendarData = {"not a deal", "1:2:3"};
    EXPECT_TRUE(Deals([&] { stage->OnNewGame(); }));
    // The library deal also overwrites the unreadable text in the settings.
    EXPECT_EQ(settings().calendarData[0], stagetest::kDrawOneDeal);
    EXPECT_TRUE(world.Logged("stored deal unreadable"));
}

TEST_F(StageFlowTest, ADropCandidateThatIsTheCardItselfItsParentOrNoCardIsAViewFault) {
    Solitaire& game = *stage->GetSolitaire();
    int top = NULL_CARD;
    // Any community card that has a parent will do; the loop keeps the last match.
    for (const auto& c : game.GetAllCards())
        if (game.GetParentID(c.id) != NULL_CARD && c.id > 0 && game.IsIdInCommunityOrCommunityBase(c.id))
            top = c.id;
    ASSERT_NE(top, NULL_CARD);
    const int parent = game.GetParentID(top);
    // The cast gives the three values one type, which the braced list needs for its deduction.
    for (int bad : {top, parent, int(NULL_CARD)}) {
        SCOPED_TRACE(bad);
        // Caught by hand rather than with EXPECT_THROW so that the message can be compared too.
        try {
            stage->OnDropCard(top, parent, {bad}, nullptr);
            // ADD_FAILURE lets the loop go on to the remaining candidates, where FAIL would leave
            // the test.
            ADD_FAILURE() << "no error";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), "Invalid near card!");
        }
    }
}

}  // namespace
