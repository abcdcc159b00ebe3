// The HUD's rewards at the table, on the real HUD over the real table: the daily win boxes, the
// offline gift, the next-login countdown, the flying gift, the reward flight, the first-cash guide
// and the score pop-up. Rewards are asked of the reward screen; a stand-in for that
// screen keeps what it was asked to show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "economy/reward_request.h"
#include "economy/task_data_manager.h"
#include "frame/app_facade.h"
#include "frame/event_dispatcher.h"
#include "frame/time_manager.h"
#include "hud/add_score_ani.h"
#include "hud/fly_box_gift.h"
#include "hud/i_data_screen.h"
#include "hud/slider_expand.h"
#include "platform/render/painter.h"
#include "platform/render/renderer.h"
#include "platform/resources.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "tests/hud/hud_world.h"
#include "view/art/game_art.h"
#include "view/card_item.h"

using hudtest::HudWorld;

namespace {

// Counts how often the gift screen was opened and filled.
class FakeGiftScreen : public UIBase, public IDataScreen {
public:
    static inline int filled = 0;
    void InitDataM() override { ++filled; }
};

struct RewardWorld : HudWorld {
    RewardWorld() {
        rewards.onReward = [this](const RewardRequest& r) { asked.push_back(r); };
        FakeGiftScreen::filled = 0;
        Resources::Register("GUI/OnlineTaskScreen", [](GameObject* parent) {
            GameObject* go = CreateUIObject("OnlineTaskScreen", parent);
            go->AddComponent<FakeGiftScreen>();
            return go;
        });
        TimeManager::PinDeviceClock([this] { return now; });
    }

    void Win() { rules().AddDialyProgram(); }
    GameObject* Box(int k) { return w()->_dialyJobImageGroup.at(size_t(k))->gameObject(); }
    GameObject* Glow(int k) { return w()->_dialyJobEffectGroup.at(size_t(k)); }
    void ClickObject(GameObject* go) {
        world.ClickAt(TestWorld::WorldCenter(go));
        world.Step();
    }
    HUDController* w() { return hud; }

    RewardScreenProbe rewards;  // keeps every reward it was asked to show
    std::vector<RewardRequest> asked;
    int64_t now = 1'800'000'000'000;  // a fixed instant, in milliseconds
};

bool isGrey(Image* image) {
    return image->color().r < 0.9f;
}

// ---- The daily boxes

TEST(DailyBoxes, ThreeWinsOpenTheCoinBoxOnceAndThenItIsClaimed) {
    RewardWorld w;
    w.Win();
    w.Win();
    EXPECT_TRUE(w.asked.empty());
    EXPECT_FALSE(w.Glow(0)->activeSelf());
    EXPECT_NEAR(w.hud->_dialyJobSlider->slider->value(), 2.0f / 3.0f, 1e-4f);

    w.Win();
    ASSERT_EQ(w.asked.size(), 1u);
    const RewardRequest& r = w.asked[0];
    EXPECT_EQ(r.type, eShowRewardType::GetAndADMultiple);
    EXPECT_EQ(r.resource, ResourceType::GOLD);
    EXPECT_EQ(r.amount, 300);
    EXPECT_EQ(r.adPlacement, "WinningTimeBonus");
    EXPECT_TRUE(w.Glow(0)->activeSelf());
    EXPECT_FLOAT_EQ(w.hud->_dialyJobSlider->slider->value(), 1);

    // The box is claimed only once its reward is taken; then it greys out and loses its glow.
    EXPECT_TRUE(w.player().mDialyBox.empty());
    r.onFinish();
    EXPECT_EQ(w.player().mDialyBox, std::vector<int>{3});
    EXPECT_TRUE(isGrey(w.hud->_dialyJobImageGroup[0]));
    EXPECT_FALSE(isGrey(w.hud->_dialyJobImageGroup[1]));
    EXPECT_FALSE(w.Glow(0)->activeSelf());

    w.ClickObject(w.Box(0));
    EXPECT_EQ(w.Tip(), "You have already claimed this gift bag.");
    EXPECT_EQ(w.asked.size(), 1u);
    // The claim is kept across a new deal's redraw.
    w.hud->InitData();
    EXPECT_TRUE(isGrey(w.hud->_dialyJobImageGroup[0]));
}

TEST(DailyBoxes, AnUnclaimedBoxOpensAgainFromItsButtonAndTheFourthWinOpensNothing) {
    RewardWorld w;
    for (int i = 0; i < 3; ++i) w.Win();
    ASSERT_EQ(w.asked.size(), 1u);
    w.Win();  // four wins: no box at 4
    EXPECT_EQ(w.asked.size(), 1u);
    EXPECT_TRUE(w.Glow(0)->activeSelf());
    EXPECT_FALSE(w.Glow(1)->activeSelf());

    // While its reward screen is up the box asks for nothing more; closed unclaimed, it opens again.
    w.ClickObject(w.Box(0));
    EXPECT_EQ(w.asked.size(), 1u);
    ASSERT_TRUE(w.asked[0].onClosed);
    w.asked[0].onClosed();
    w.ClickObject(w.Box(0));
    ASSERT_EQ(w.asked.size(), 2u);
    EXPECT_EQ(w.asked[1].amount, 300);

    // The five-win box is not reached yet: the tip says how far it is.
    w.ClickObject(w.Box(1));
    EXPECT_EQ(w.Tip(), "Win 1 more game today to open this gift bag.");
    w.ClickObject(w.Box(3));
    EXPECT_EQ(w.Tip(), "Win 6 more games today to open this gift bag.");
    EXPECT_EQ(w.asked.size(), 2u);

    w.Win();
    ASSERT_EQ(w.asked.size(), 3u);
    EXPECT_EQ(w.asked[2].type, eShowRewardType::OnlyPlayAD);
    EXPECT_EQ(w.asked[2].resource, ResourceType::MONEY);
    EXPECT_GT(w.asked[2].amount, 0);
    EXPECT_TRUE(w.Glow(1)->activeSelf());
}

// A box pressed twice in one frame (a fast double tap) opens one reward screen.
TEST(DailyBoxes, ABoxPressedTwiceInOneFrameAsksForOneReward) {
    RewardWorld w;
    for (int i = 0; i < 3; ++i) w.Win();
    ASSERT_EQ(w.asked.size(), 1u);
    if (w.asked[0].onClosed) w.asked[0].onClosed();  // its reward declined: it waits on its button
    w.world.ClickTwiceInOneFrame(TestWorld::WorldCenter(w.Box(0)));
    w.world.Step();
    EXPECT_EQ(w.asked.size(), 2u);
    w.asked[1].onFinish();
    EXPECT_EQ(w.player().mDialyBox, std::vector<int>{3});
}

// ---- The offline gift

struct OfflineCase {
    const char* name;
    int64_t awayMs;
    int coins;
    bool saved = true;  // false: no save before this start
};

class OfflineGift : public ::testing::TestWithParam<OfflineCase> {};

TEST_P(OfflineGift, PaysFiveCoinsAMinuteUpToAThousand) {
    const OfflineCase& c = GetParam();
    RewardWorld w;
    w.player().mOffLineTime = c.saved ? w.now - c.awayMs : 0;
    EXPECT_EQ(w.hud->CulcOffLineGiftGold(), c.coins);
    w.hud->CheckOffLineGift();
    if (c.coins == 0) {
        EXPECT_TRUE(w.asked.empty());
        // Without a gift the day's login gift is offered instead, once.
        EXPECT_EQ(FakeGiftScreen::filled, 1);
        w.hud->CheckOffLineGift();
        EXPECT_EQ(FakeGiftScreen::filled, 1);
        return;
    }
    ASSERT_EQ(w.asked.size(), 1u);
    EXPECT_EQ(w.asked[0].amount, float(c.coins));
    EXPECT_EQ(w.asked[0].resource, ResourceType::GOLD);
    EXPECT_EQ(w.asked[0].type, eShowRewardType::GetAndADMultiple);
    EXPECT_EQ(w.asked[0].adPlacement, "GetOffLineGift");
    EXPECT_EQ(w.asked[0].title, "Offline");
    EXPECT_EQ(FakeGiftScreen::filled, 0);
    w.asked[0].onFinish();  // taken: the gift screen follows
    EXPECT_EQ(FakeGiftScreen::filled, 1);
    EXPECT_TRUE(w.player().mShowOnlieScreen);
}

INSTANTIATE_TEST_SUITE_P(Cases, OfflineGift,
                         ::testing::Values(OfflineCase{"ThreeMinutesThirty", 210'000, 15},
                                           OfflineCase{"TenHours", 36'000'000, 1000},
                                           OfflineCase{"FortySeconds", 40'000, 0},
                                           OfflineCase{"NeverSaved", 0, 0, false},
                                           OfflineCase{"ClockSetBack", -3'600'000, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OfflineGift, NoGiftScreenWhenEveryLoginGiftIsCollected) {
    RewardWorld w;
    w.player().mOffLineTime = w.now - 1000;
    auto& login = TaskDataManager::Instance().GetLoginGiftInfo();
    login.mGetedReward.clear();
    for (int i = 0; i <= login.mProgress; ++i) login.mGetedReward.push_back(i);
    w.hud->CheckOffLineGift();
    EXPECT_EQ(FakeGiftScreen::filled, 0);
    EXPECT_FALSE(w.player().mShowOnlieScreen);
}

TEST(OfflineGift, TheHudsGiftButtonsFillTheScreensTheyOpen) {
    RewardWorld w;
    w.hud->OnOnlineTaskBtnPressed();
    EXPECT_EQ(FakeGiftScreen::filled, 1);
}

// ---- The next-login countdown

TEST(NextLoginCountdown, TicksEverySecondAndGoesAtADayAfterCreation) {
    RewardWorld w;
    AppFacade::Instance().AddManager<TimeManager>("TimeManager");
    // Off and on again: the HUD now finds the clock and follows its seconds.
    w.hud->gameObject()->SetActive(false);
    w.hud->gameObject()->SetActive(true);
    w.player().creatTime = w.now - HUDController::kNextLoginWaitMs + 2000;
    w.hud->UpdateNextLoginGiftTime();
    Text* text = w.hud->_nextLoginGfitTime;
    EXPECT_TRUE(text->gameObject()->activeSelf());
    EXPECT_EQ(text->text(), "00:00:02");
    w.now += 1000;
    EventDispatcher().DoEvent("1TimeManager", {});
    EXPECT_EQ(text->text(), "00:00:01");
    w.now += 1000;  // exactly a day after creation
    EventDispatcher().DoEvent("1TimeManager", {});
    EXPECT_FALSE(text->gameObject()->activeSelf());
    // The countdown has stopped listening: a later second shows nothing again.
    w.player().creatTime = w.now;
    EventDispatcher().DoEvent("1TimeManager", {});
    EXPECT_FALSE(text->gameObject()->activeSelf());
}

TEST(NextLoginCountdown, ShowsHoursMinutesAndSeconds) {
    RewardWorld w;
    w.player().creatTime = w.now - 3'723'000;  // 1 h 2 min 3 s after creation
    w.hud->UpdateNextLoginGiftTime();
    EXPECT_EQ(w.hud->_nextLoginGfitTime->text(), "22:57:57");
}

// ---- The flying gift

TEST(FlyingGift, BackToTheTableRestartsTheThirtySecondTimer) {
    RewardWorld w;
    w.world.RunFor(20);
    EXPECT_FALSE(w.hud->FlyGiftShown());
    w.Click("Tabs/Content/TabSlot");
    w.world.RunFor(40);
    EXPECT_FALSE(w.hud->FlyGiftShown());
    w.Click("Tabs/Content/TabPoker");
    w.world.RunFor(HUDController::kFlyGiftDelay - 1);
    EXPECT_FALSE(w.hud->FlyGiftShown());
    w.world.RunFor(1.1);
    EXPECT_TRUE(w.hud->FlyGiftShown());
    // Another tab hides it at once.
    w.Click("Tabs/Content/TabScratchers");
    EXPECT_FALSE(w.hud->FlyGiftShown());
}

TEST(FlyingGift, StopsForTheDayFromTenThousandCoins) {
    RewardWorld w;
    w.player().mGetGoldFromCurDay = HUDController::kFlyGiftDailyCap;
    w.hud->RestFlyGift();
    w.world.RunFor(HUDController::kFlyGiftDelay * 3);
    EXPECT_FALSE(w.hud->FlyGiftShown());
    EXPECT_FALSE(w.hud->FlyGiftTimerRunning());
}

TEST(FlyingGift, BouncesInsideTheTableSlowsDownAndIsCaughtWithAClick) {
    RewardWorld w;
    w.hud->RestFlyGift();
    w.world.RunFor(HUDController::kFlyGiftDelay + 0.1);
    ASSERT_TRUE(w.hud->FlyGiftShown());
    auto* gift = w.hud->_flyGiftAni->GetComponent<FlyBoxGift>();
    auto* area = dynamic_cast<RectTransform*>(w.hud->_flyGiftAni->transform()->parent());
    ASSERT_NE(area, nullptr);
    const Rect bounds = area->WorldRect();
    const float startSpeed = gift->velocity().Length();
    bool turned = false;
    Vector2 last = gift->velocity();
    for (int i = 0; i < 45 * 8; ++i) {
        w.world.Step();
        const Rect box = EnsureRectTransform(w.hud->_flyGiftAni)->WorldRect();
        ASSERT_GE(box.x, bounds.x - 0.5f) << i;
        ASSERT_GE(box.y, bounds.y - 0.5f) << i;
        ASSERT_LE(box.x + box.width, bounds.x + bounds.width + 0.5f) << i;
        ASSERT_LE(box.y + box.height, bounds.y + bounds.height + 0.5f) << i;
        const Vector2 v = gift->velocity();
        if (v.x * last.x < 0 || v.y * last.y < 0) turned = true;
        last = v;
    }
    EXPECT_TRUE(turned) << "eight seconds without reaching an edge";
    EXPECT_LT(gift->velocity().Length(), startSpeed * 0.5f);

    w.ClickObject(gift->bgBtn->gameObject());
    EXPECT_FALSE(w.hud->FlyGiftShown());
    ASSERT_EQ(w.asked.size(), 1u);
    EXPECT_EQ(w.asked[0].adPlacement, "FlyGift");
    EXPECT_EQ(w.asked[0].title, "Special Gift");
    if (w.asked[0].resource == ResourceType::GOLD) {
        EXPECT_GE(w.asked[0].amount, 25);
        EXPECT_LT(w.asked[0].amount, 75);
    }
}

TEST(FlyingGift, LeavesByItselfAfterTwentySeconds) {
    RewardWorld w;
    w.hud->ShowFlyGift();
    w.world.RunFor(FlyBoxGift::kLifeSeconds - 0.5);
    EXPECT_TRUE(w.hud->FlyGiftShown());
    w.world.RunFor(1);
    EXPECT_FALSE(w.hud->FlyGiftShown());
}

// ---- The reward flight

int flyingIcons(GameObject* parent) {
    int n = 0;
    for (auto& child : parent->children())
        if (child->name() == "imageAni") ++n;
    return n;
}

TEST(RewardFlight, IconsFlyToTheCounterWhichShowsTheNewValueOnceTheyLand) {
    RewardWorld w;
    GameObject* counter = w.hud->GetGoldRect();
    ASSERT_NE(counter, nullptr);
    w.player().mGold = 1234;  // paid without a refresh, as the reward screen pays
    GameObject* parent = w.hud->gameObject();
    w.hud->ImageFly(nullptr, "Sprites/icon_GOLD", counter, parent, 0.5f, 1, 4, 15);
    EXPECT_EQ(flyingIcons(parent), 15);
    EXPECT_NE(w.hud->statusBars[0]->goldText->text(), "1234");
    w.world.RunFor(0.9);
    EXPECT_EQ(flyingIcons(parent), 0);
    EXPECT_EQ(w.hud->statusBars[0]->goldText->text(), "1234");
    EXPECT_FLOAT_EQ(counter->transform()->localScale().x, 1);  // the pulse is over

    // No target: only the refresh.
    w.player().mGold = 99;
    w.hud->ImageFly(nullptr, "Sprites/icon_GOLD", nullptr, parent, 0.5f, 1, 4, 15);
    EXPECT_EQ(flyingIcons(parent), 0);
    EXPECT_EQ(w.hud->statusBars[0]->goldText->text(), "99");
}

// ---- The first-cash guide and the score pop-up

TEST(CashGuide, ShowsOnTheFirstCashOnlyAndGoesAfterEightSeconds) {
    RewardWorld w;
    ASSERT_FALSE(w.player().mIsFirstCashGeted);
    w.rules().AddCash(0.5f, true);
    EXPECT_TRUE(w.hud->_firstGetCashAni->activeSelf());
    EXPECT_TRUE(w.player().mIsFirstCashGeted);
    w.world.RunFor(HUDController::kCashGuideSeconds + 0.1);
    EXPECT_FALSE(w.hud->_firstGetCashAni->activeSelf());
    const auto& lines = w.world.logLines();
    EXPECT_TRUE(
        std::any_of(lines.begin(), lines.end(), [](auto& l) { return l.text == "PlayCashGuild----5"; }));
    w.rules().AddCash(0.5f, true);
    EXPECT_FALSE(w.hud->_firstGetCashAni->activeSelf());
}

TEST(CashGuide, GoesWhenTheMoneyCounterIsOpened) {
    RewardWorld w;
    w.rules().AddCash(0.5f, true);
    ASSERT_TRUE(w.hud->_firstGetCashAni->activeSelf());
    w.hud->statusBars[0]->DrawCashToMoney();
    EXPECT_FALSE(w.hud->_firstGetCashAni->activeSelf());
}

TEST(ScorePopUp, RisesFromAboveTheCardThatEarnedItAndGoes) {
    RewardWorld w;
    CardItem* card = w.card(1);
    ASSERT_NE(card, nullptr);
    w.hud->ShowAddScoreAni(1, 10);
    AddScoreAni* ani = w.hud->_addScoreAni.at(0);
    EXPECT_TRUE(ani->gameObject()->activeSelf());
    EXPECT_EQ(ani->valueText->text(), "+10");
    const Vector3 at = card->transform()->position();
    EXPECT_NEAR(ani->transform()->position().x, at.x, 0.5f);
    EXPECT_NEAR(ani->transform()->position().y, at.y + AddScoreAni::kAboveCard, 0.5f);
    w.world.RunFor(AddScoreAni::kSeconds + 0.1);
    EXPECT_FALSE(ani->gameObject()->activeSelf());
}

// ---- The picture

// The table with the rewards at work: the daily bar at three wins, the flying gift, a score
// pop-up, coins on their way to their counter and the first-cash guide. Drawn to
// build/hud_rewards.png for the eye; the check is that the boxes and the gift are drawn on top.
TEST(Pictures, TheRewardsAtTheTable) {
    RegisterGameArt();
    RewardWorld w;
    for (int i = 0; i < 3; ++i) w.Win();
    w.hud->ShowFlyGift();
    w.world.RunFor(1.5);
    w.rules().AddCash(0.25f, true);
    w.hud->ShowAddScoreAni(w.engine().GetStackHolderId().TABLEAU_STACK_HOLDER()[3], 10);
    w.hud->ImageFly(w.hud->_flyGiftAni, "Sprites/icon_GOLD", w.hud->GetGoldRect(), w.hud->gameObject(), 0.5f,
                    1, 4, 15);
    w.world.RunFor(0.25);
    auto renderer = MakeOffscreenRenderer(540, 960);
    ASSERT_TRUE(renderer);
    DrawList list;
    BuildDrawList(w.world.world(), list);
    renderer->Draw(list);
    SpriteImage frame;
    ASSERT_TRUE(renderer->ReadFrame(frame));
    EXPECT_TRUE(renderer->SaveScreenshot(std::string(SOLITAIRE_BINARY_DIR) + "/hud_rewards.png"));
    auto redAt = [&](GameObject* go) {
        // Beside the ribbon that runs down the middle, on the box's red.
        const Vector2 size = EnsureRectTransform(go)->size();
        const Vector2 c = TestWorld::WorldCenter(go) - Vector2{size.x * 0.2f, size.y * 0.15f};
        const float scale = float(frame.width) / 1080.0f;
        const uint32_t p = frame.At(int(c.x * scale), frame.height - 1 - int(c.y * scale));
        const int r = int((p >> 16) & 0xFF), g = int((p >> 8) & 0xFF);
        return r > 150 && g < 120;
    };
    EXPECT_TRUE(redAt(w.Box(1)));
    EXPECT_TRUE(redAt(w.hud->_flyGiftAni->GetComponent<FlyBoxGift>()->bgBtn->gameObject()));
}

}  // namespace
