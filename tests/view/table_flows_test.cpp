// The longer flows of the table: automatic completion, the dance entry point and special cards.
#include "platform/audio/audio_output.h"
#include "table/stage_manager.h"
#include "tests/support/hud_probe.h"
#include "tests/view/table_fixture.h"
#include "view/dance_initer.h"
#include "view/dance_manager.h"
#include "view/salute_animator.h"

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
        void OnDropCard(int, int, std::vector<int>, const ICardItem*) override {}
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
    std::function<void()> tap;
    // Counts only the calls that hide the overlay; a call that shows it adds nothing.
    struct OverlayProbe : HudProbe {
        void ShowTriggerFull(bool shown) override { hidden += shown ? 0 : 1; }
        int hidden = 0;
    } hud;
    // Keeps the tap handler the overlay is given, so the test can play the player's tap itself. It
    // has to be in place before ShowDance, which hands the handler over during the call.
    hud.showTriggerFullWithTap = [&](std::function<void()> f) { tap = f; };
    int actions = 0;
    scene.helper->ShowDance([&] { ++actions; });
    EXPECT_FALSE(Column(6)->TopItem()->gameObject()->activeSelf());  // the table's cards are hidden
    DanceManager* dance = scene.helper->dance->danceManager;
    ASSERT_TRUE(tap);
    ASSERT_TRUE(dance->IsDancing());
    world.RunFor(4);
    tap();
    EXPECT_EQ(actions, 1);  // the tap goes on at once ...
    EXPECT_TRUE(dance->isOutsideFlying);
    world.RunFor(1);
    EXPECT_FALSE(dance->IsDancing());
    tap();  // ... and neither the dance's own end nor a second tap goes on again
    EXPECT_EQ(actions, 1);
    // Two taps and the end of the dance together hide the overlay a single time.
    EXPECT_EQ(hud.hidden, 1);
}

// Each case puts a special card directly under the top of column 4 and moves that top away, so the
// card is uncovered by an ordinary move command. The card must turn face up in every case; only
// the reward request depends on the flags.
TEST_F(TableFlowsTest, UncoveringASpecialCardAsksForItsRewardOnlyWhenItMay) {
    struct Case {
        eCardType type;
        bool cashShown, dealing;
        bool rewarded;
    };
    // Gold is rewarded with the cash display off, red needs it on, and a running deal-again wait
    // blocks even gold. The third and fourth rows each differ from a rewarded row in one flag.
    const Case cases[] = {{eCardType::gold, false, false, true},
                          {eCardType::red, true, false, true},
                          {eCardType::red, false, false, false},   // cash display off: flips, no screen
                          {eCardType::gold, false, true, false}};  // the deal-again wait
    std::vector<RewardRequest> asked;
    RewardScreenProbe rewards;
    rewards.onReward = [&](const RewardRequest& r) { asked.push_back(r); };
    // The cash display and the HUD's deal-again wait, as the stage manager holds them.
    StageManager stage;
    // The global instance now answers with this local object, whose isDealing the cases set. Deal
    // and PlayMove are fixture methods and still work with the fixture's own stage member, which
    // the local name hides only inside this test.
    StageManager::instance = &stage;
    for (const Case& c : cases) {
        StageManager::showMoney = c.cashShown;
        stage.isDealing = c.dealing;
        Deal(5);
        // Cleared after the deal, so that only requests caused by this case's move are counted.
        asked.clear();
        CardItem* card = Column(4)->TopItem()->Parent();
        // The deal may already have made this card special, so its type is cleared before the case
        // sets its own.
        card->mCardType = eCardType::none;
        card->SetSpecialCard(c.type);
        PlayMove(Column(4)->TopItem()->Id(), Column(5)->TopItem()->Id());
        Settle();
        EXPECT_TRUE(card->isOppened());
        ASSERT_EQ(asked.size(), c.rewarded ? 1u : 0u) << int(c.type) << c.cashShown << c.dealing;
        if (!c.rewarded) continue;
        // A coin card offers 25 to 75 coins with a tripling video; a money card money after a video.
        const RewardRequest& r = asked[0];
        if (c.type == eCardType::gold) {
            EXPECT_EQ(r.resource, ResourceType::GOLD);
            EXPECT_EQ(r.type, eShowRewardType::GetAndADMultiple);
            EXPECT_GE(r.amount, 25.0f);
            EXPECT_LE(r.amount, 75.0f);
            EXPECT_EQ(r.adPlacement, "OpenSpecialCard");
        } else {
            EXPECT_EQ(r.resource, ResourceType::MONEY);
            EXPECT_EQ(r.type, eShowRewardType::OnlyPlayAD);
        }
    }
    // showMoney is static and would otherwise carry over into later tests.
    StageManager::showMoney = false;
}

// Columns 0 to 6 hold 1 to 7 cards, 28 together, and group 11 holds the 24 left over, which
// accounts for all 52 cards. The positions matter as much as the sizes, since a group is known
// only by its index.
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

namespace viewtest {
namespace {

// Deals afresh for each setting, so the second pass does not start with a card already on the
// foundation or a salute left from the first.
TEST_F(TableFlowsTest, SaluteAndItsSoundOnlyWithEffectsOn) {
    NullAudioDevice* audio = AudioOutput::Current().nullDevice();
    ASSERT_NE(audio, nullptr);
    for (bool effects : {true, false}) {
        Deal(5);
        GameSettings::Instance().isEffectSet = effects;
        // Drops the sounds of the deal, leaving only those of the move to be counted.
        audio->ClearPlayed();
        CardItem* top = Column(1)->TopItem();
        // The foundation is chosen by suit alone. PlayMove asks for no legality check, so the
        // card's rank does not matter here.
        PlayMove(top->Id(), Logic::ThronForSuit(top->Suit()));
        Settle();
        // The cue of a card arriving on a foundation is the "destroyKCard" clip.
        const bool played = std::count_if(audio->played().begin(), audio->played().end(),
                                          [](auto& p) { return p.clip == "destroyKCard"; }) == 1;
        EXPECT_EQ(played, effects);
        EXPECT_EQ(top->salute->IsPlaying(), effects);
    }
}

// The stock starts with 24 cards and each press draws one. After 23 presses one card is left and
// the picture is still the refresh one; the 24th press empties the stock and brings the lock.
TEST_F(TableFlowsTest, CumulativeVegasLocksTheStockPictureWithTheLastDraw) {
    GameSettings::Instance().isCumulativeVegasSet = true;
    Deal(5);
    for (int i = 0; i < 23; ++i) scene.deck->OnPress();
    EXPECT_EQ(scene.deck->image, scene.deck->sprire_refresh);
    scene.deck->OnPress();
    EXPECT_FALSE(Stock()->Child());
    EXPECT_EQ(scene.deck->image, scene.deck->sprire_lock);
}

// The setting is changed before each deal, which lays the table out by it. Left-handed, the stock
// shares its x with column 0 and the last foundation lies right of 540, the middle of the
// 1080-wide screen; right-handed, the stock lines up with column 6 and that foundation lies left
// of the middle.
TEST_F(TableFlowsTest, LeftHandedLayoutPutsTheStockOnTheLeft) {
    for (bool left : {false, true}) {
        GameSettings::Instance().isHandSet = left;
        Deal(5);
        const float stockX = Stock()->transform()->position().x;
        const float firstColumnX = Column(0)->transform()->position().x;
        const float lastColumnX = Column(6)->transform()->position().x;
        EXPECT_FLOAT_EQ(stockX, left ? firstColumnX : lastColumnX);
        // The foundations stand on the other side.
        const float foundationX = scene.helper->GetFoundationStacks()[3]->transform()->position().x;
        EXPECT_EQ(foundationX > 540, left);
    }
}

}  // namespace
}  // namespace viewtest

namespace viewtest {
namespace {

// A saved game found at start-up and being replayed onto the table.
class Restoring : public IContinueMatch {
public:
    // Both state answers come from the one flag, so the restore is either still loading or has
    // succeeded, never both. With the flag left false, it stays in progress for the whole test.
    bool LoadSuccess() const override { return live; }
    bool HasDataInMatch() const override { return true; }
    bool IsLoadingContinueMatchData() const override { return !live; }
    void UndoCardInMatch() override {}
    void SaveDataCardInMatch() override { ++saves; }
    // Only counts the call and replays nothing, so any card that moves was moved by the table
    // itself.
    void StartLoadContinueMatch() override { ++started; }
    void ClearAllDataCard(bool) override {}
    void AddDataStep(int, int, int, bool, int) override {}
    bool live = false;
    int saves = 0;
    int started = 0;
};

// The link is set before the deal so that the deal finds the saved game. Deal is told not to
// settle, and the test runs a fixed 60 steps instead.
TEST_F(TableFlowsTest, ARestoreBuildsTheCardsAtTheStockAndTheReplayMovesNothingOnScreen) {
    Restoring match;
    ContinueMatchLink::Set(&match);
    Deal(5, false);
    world.Step(60);
    EXPECT_EQ(match.started, 1);
    EXPECT_FALSE(Stock()->Child());  // placed at the stock, not laid on it
    const Vector2 stockAt = Stock()->transform()->position().xy();
    for (int id = 1; id <= 52; ++id) EXPECT_EQ(Card(id)->transform()->position().xy(), stockAt);
    // Card ids run from 1 to 52, so 0 means that no card was drawn while the restore is in
    // progress.
    EXPECT_EQ(scene.view->ShiftDeck(true), 0);
    // Runs directly on the view, outside the executor. Card 1 still has no parent afterwards, and
    // nothing was written back to the saved game.
    MoveCardCommand move(scene.view, 1, -105, -100, true);
    move.execute();
    EXPECT_FALSE(Card(1)->Parent());
    EXPECT_EQ(match.saves, 0);
    // The link holds a pointer to a local object, so it is cleared before that object goes away.
    ContinueMatchLink::Set(nullptr);
}

// Looks at the same unfinished restore from the columns' side: the load is started exactly once,
// and column 0, which gets one card in a normal deal, stays empty.
TEST_F(TableFlowsTest, WithoutARestoreLinkTheSavedGameComponentReplaysItsSteps) {
    Restoring match;
    ContinueMatchLink::Set(&match);
    Deal(5, false);
    world.Step(60);
    EXPECT_EQ(match.started, 1);
    EXPECT_FALSE(Column(0)->Child());  // nothing dealt
    ContinueMatchLink::Set(nullptr);
}

}  // namespace
}  // namespace viewtest
