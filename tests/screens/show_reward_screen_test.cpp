// The reward screen and the random multiplier, played by touch through the real ad stand-in: what
// each offer pays, when, and the counters it moves.
#include "tests/screens/reward_screens_fixture.h"

#include "economy/game_data.h"
#include "hud/fly_box_gift.h"
#include "platform/input_queue.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"
#include "platform/ui/text.h"
#include "screens/reward/random_mult_screen.h"

namespace rewardtest {
namespace {

// Fills only the fields that every offer needs. Tests that want a price, a title or a refresh set
// those on the returned request, and without onFinish the action stays empty.
RewardRequest offer(eShowRewardType type, ResourceType res, float amount,
                    std::function<void()> onFinish = {}) {
    RewardRequest r;
    r.type = type;
    r.resource = res;
    r.amount = amount;
    r.onFinish = std::move(onFinish);
    return r;
}

TEST_F(RewardScreensTest, AVideoOnlyMoneyRewardClosedWithoutItsVideoPaysNothing) {
    StartAds();
    int finished = 0;
    MessageCounter done(NotiConst::SHOWREWARDSCREEN_GETFINISH);
    ShowRewardScreen* s =
        Reward(offer(eShowRewardType::OnlyPlayAD, ResourceType::MONEY, 2.5f, [&] { ++finished; }));
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->_playADBtn->gameObject()->activeSelf());
    EXPECT_FALSE(s->_getBtn->gameObject()->activeSelf());
    EXPECT_EQ(s->_valueText->text(), "$2.50");
    // The window says what its close does: the prize needs the video.
    EXPECT_EQ(s->_desText->text(), "Watch the video to receive it.\nClosing gives it up.");
    // The video is started and closed before its end, then the screen is closed.
    Click(s->_playADBtn);
    ASSERT_TRUE(AdService::Current().IsShowing());
    AdService::Current().Close();
    world.Step(2);
    Click(s->_closeBtn);
    world.Step();
    EXPECT_EQ(Player().mCash, 0.0f);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(done.heard, 1);
    EXPECT_EQ(OpenReward(), nullptr);
}

// A coin reward of 50 tripled by its video: the take screen that follows.
class TripledRewardTest : public RewardScreensTest {
protected:
    // Drives the offer up to the take screen and returns that screen. The video turns 50 into 150
    // and raises the counter to 1, while the coins wait until the caller takes or closes the
    // screen.
    ShowRewardScreen* TripleFifty() {
        StartAds();
        ShowRewardScreen* s = Reward(offer(eShowRewardType::GetAndADMultiple, ResourceType::GOLD, 50));
        // The fatal ASSERT macros can only be used in functions returning void, so this helper,
        // which returns a pointer, uses EXPECT.
        EXPECT_TRUE(s->_getBtn->gameObject()->activeSelf());
        EXPECT_TRUE(s->_multipleBtn->gameObject()->activeSelf());
        Click(s->_multipleBtn);
        WatchVideo();
        // Looked up again after the video, because the take screen need not be the object that
        // made the offer.
        s = OpenReward();
        EXPECT_EQ(s->_curType, eShowRewardType::OnlyGet);
        EXPECT_EQ(s->_valueText->text(), "+150");
        EXPECT_EQ(Player().mGetGoldOrCashCount, 1);
        EXPECT_EQ(Player().mGold, 0);  // nothing is paid before the take screen closes
        return s;
    }
};

TEST_F(TripledRewardTest, TakenItPaysOneHundredFiftyAndCountsTheTakeToo) {
    Click(TripleFifty()->_getBtn);
    world.Step();
    EXPECT_EQ(Player().mGold, 150);
    // One count came from the video and the second comes from pressing the take button.
    EXPECT_EQ(Player().mGetGoldOrCashCount, 2);
}

TEST_F(TripledRewardTest, ClosedItPaysOneHundredFiftyAndCountsNothingMore) {
    // Closing pays the same 150 as taking; only the counter tells the two apart, staying at 1
    // instead of reaching 2.
    Click(TripleFifty()->_closeBtn);
    world.Step();
    EXPECT_EQ(Player().mGold, 150);
    EXPECT_EQ(Player().mGetGoldOrCashCount, 1);
}

TEST_F(RewardScreensTest, ClosingATakeScreenPaysItOnceAndATakenRewardRunsItsActionWhenAsked) {
    int finished = 0;
    RewardRequest r = offer(eShowRewardType::OnlyGet, ResourceType::Undo, 2, [&] { ++finished; });
    // The player may start with some undos, so the payment is measured as a difference from this
    // number.
    const int undos = Player().mUnDoTime;
    ShowRewardScreen* s = Reward(r);
    Click(s->_closeBtn);
    world.Step();
    // An OnlyGet reward is already earned, so closing pays it, unlike an OnlyPlayAD offer closed
    // before its video has ended.
    EXPECT_EQ(Player().mUnDoTime, undos + 2);
    EXPECT_EQ(finished, 0);  // no refresh asked: the close runs no action

    // The same request is used again with its action now asked for. Both rounds count into the
    // same variable, so 1 at the end means the action ran in the second round only, and once.
    r.refresh = true;
    r.resource = ResourceType::lottoTicket;
    s = Reward(r);
    Click(s->_getBtn);
    world.Step();
    // The player starts with 3 tickets and the reward adds 2.
    EXPECT_EQ(Player().mLottoTicket, 3 + 2);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(OpenReward(), nullptr);
}

TEST_F(RewardScreensTest, BuyingThreeTicketsNeedsFifteenHundredCoins) {
    RewardRequest r = offer(eShowRewardType::PlayADAndBuy, ResourceType::lottoTicket, 3);
    r.costType = ResourceType::GOLD;
    r.costValue = 1500;
    r.title = "Buy tickets";
    // One coin short of the price; the second try has exactly 1500, so the two together pin the
    // limit: having the price is enough, and anything below is refused.
    Player().mGold = 1499;
    ShowRewardScreen* s = Reward(r);
    EXPECT_EQ(s->_titleText->text(), "BUY TICKETS");
    Click(s->_buyBtn);
    EXPECT_EQ(Tip(), GameData::TIP_NOTENOUGHCOINS);
    EXPECT_EQ(Player().mGold, 1499);
    // A refusal leaves the offer as it was, which lets the same screen be used for the second try.
    EXPECT_EQ(s->_curType, eShowRewardType::PlayADAndBuy);

    Player().mGold = 1500;
    Click(s->_buyBtn);
    // The price is taken at the purchase, and the same screen then turns into a take screen, so s
    // stays in use.
    EXPECT_EQ(Player().mGold, 0);
    EXPECT_EQ(s->_curType, eShowRewardType::OnlyGet);
    EXPECT_EQ(Player().mLottoTicket, 3);  // bought, paid at the take
    Click(s->_getBtn);
    world.Step();
    EXPECT_EQ(Player().mLottoTicket, 6);
}

TEST_F(RewardScreensTest, WithoutAVideoTheOfferStaysAndNothingIsPaid) {
    // No video is available in this run. The counter stays at 0 as well, because it moves for a
    // watched video and not for the press.
    StartAds(0);
    ShowRewardScreen* s = Reward(offer(eShowRewardType::GetAndADMultiple, ResourceType::GOLD, 40));
    Click(s->_multipleBtn);
    world.Step();
    EXPECT_EQ(Tip(), GameData::VIDEO_NO_PLAY);
    EXPECT_EQ(Player().mGold, 0);
    EXPECT_EQ(Player().mGetGoldOrCashCount, 0);
}

// A money card: its window's line and its close agree, with and without the video.
TEST_F(RewardScreensTest, AMoneyCardsWindowSaysWhatItsCloseDoes) {
    StartAds();
    ShowRewardScreen* s = Reward(offer(eShowRewardType::OnlyPlayAD, ResourceType::MONEY, 1.5f));
    Click(s->_playADBtn);
    WatchVideo();
    s = OpenReward();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->_desText->text(), "Cash is added to your balance.");
    Click(s->_closeBtn);
    world.Step(2);
    EXPECT_FLOAT_EQ(Player().mCash, 1.5f);  // a take screen closed still pays
}

// The multiplier's close pressed while its video plays: the window keeps the video's promise, the
// multiplier spins and the multiplied prize is paid, once.
TEST_F(RewardScreensTest, ClosingTheMultiplierDuringItsVideoStillPaysTheMultipliedPrize) {
    TableDataManager::mRandomMultData = {{0, 0, {}}, {8, 10, {}}};
    StartAds();
    RandomMultScreen* m = nullptr;
    GUIManager::Instance().ShowUI<RandomMultScreen>("RandomMultScreen", false, false,
                                                    [&](RandomMultScreen* s) {
                                                        s->InitDataM(ResourceType::GOLD, 40);
                                                        m = s;
                                                    });
    world.RunFor(0.5);
    // The video's button and the close in one frame, before the video's overlay covers the window;
    // then the close again under the overlay, and the key that closes the top window.
    for (Component* b : {static_cast<Component*>(m->_playADBtn), static_cast<Component*>(m->_closeBtn)}) {
        InputEvent e;
        e.position = Screen::WorldToScreen(TestWorld::WorldCenter(b->gameObject()));
        e.type = InputEvent::Type::PointerDown;
        world.Push(e);
        e.type = InputEvent::Type::PointerUp;
        world.Push(e);
    }
    world.Step();
    ASSERT_TRUE(AdService::Current().IsShowing());
    Click(m->_closeBtn);
    world.KeyPress(Key::Escape);
    world.Step();
    EXPECT_EQ(OpenReward(), nullptr);
    WatchVideo();
    ASSERT_TRUE(world.StepUntil([&] { return OpenReward() != nullptr; }, 45 * 30));
    EXPECT_FLOAT_EQ(OpenReward()->_getValue, 200);
    Click(OpenReward()->_getBtn);
    world.RunFor(2);
    EXPECT_EQ(Player().mGold, 200);
}

// MultipliedValue is static and needs no world, so this is a plain test without the fixture.
TEST(RandomMultScreenValues, TheMultiplierIsFractionalForMoneyAndTruncatedOtherwise) {
    struct Case {
        ResourceType type;
        float value;
        int index;
        float paid;
    };
    // The cases show multipliers of 5 at index 8, 1.5 at index 1, 1 at index 0 and 2.5 at index 3,
    // which all fit 1 + index / 2. For money 0.25 x 5 stays 1.25, while 7 x 1.5 coins lose their
    // half.
    const Case cases[] = {{ResourceType::MONEY, 0.25f, 8, 1.25f},
                          {ResourceType::GOLD, 7, 1, 10},  // 10.5 truncated
                          {ResourceType::GOLD, 7, 0, 7},
                          {ResourceType::MONEY, 1.5f, 3, 3.75f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(RandomMultScreen::MultipliedValue(c.type, c.value, c.index), c.paid) << c.index;
    // An index past the table must be refused with an exception; one derived from logic_error
    // passes as well.
    EXPECT_THROW(RandomMultScreen::MultipliedValue(ResourceType::GOLD, 1, 9), std::logic_error);
}

TEST_F(RewardScreensTest, TheMultiplierVideoSpinsToTheDrawnIndexAndPaysTheMultipliedPrizeOnce) {
    // Only the x5 row can be drawn.
    TableDataManager::mRandomMultData = {{0, 0, {}}, {8, 10, {}}};
    StartAds();
    RandomMultScreen* m = nullptr;
    GUIManager::Instance().ShowUI<RandomMultScreen>("RandomMultScreen", false, false,
                                                    [&](RandomMultScreen* s) {
                                                        s->InitDataM(ResourceType::MONEY, 0.25f);
                                                        m = s;
                                                    });
    world.Step();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->_valueText->text(), "$0.25");
    Click(m->_playADBtn);
    WatchVideo();
    ASSERT_TRUE(world.StepUntil([&] { return OpenReward() != nullptr; }, 45 * 30));
    EXPECT_EQ(m->_targetIndex, 8);
    EXPECT_NEAR(m->_offset, RandomMultScreen::kOffsets[8] + 10, 1e-4);
    ShowRewardScreen* s = OpenReward();
    EXPECT_EQ(s->_curType, eShowRewardType::OnlyGet);
    EXPECT_FLOAT_EQ(s->_getValue, 1.25f);
    Click(s->_getBtn);
    world.RunFor(2);
    EXPECT_FLOAT_EQ(Player().mCash, 1.25f);
    EXPECT_EQ(OpenReward(), nullptr);
}

// The multiplier in the eyes of the player: before the spin its pointer stands on x1 (what closing
// it pays), never on the x5 that no spin has won yet; after the spin on the drawn multiple. The prize
// it opens costs nothing, so the reward screen shows no cost row ("money 0").
TEST_F(RewardScreensTest, TheMultiplierPointsAtX1BeforeItsSpinAndItsPrizeShowsNoCostRow) {
    TableDataManager::mRandomMultData = {{0, 0, {}}, {8, 10, {}}};
    StartAds();
    RandomMultScreen* m = nullptr;
    GUIManager::Instance().ShowUI<RandomMultScreen>("RandomMultScreen", false, false,
                                                    [&](RandomMultScreen* s) {
                                                        s->InitDataM(ResourceType::MONEY, 0.25f);
                                                        m = s;
                                                    });
    world.Step();
    ASSERT_NE(m, nullptr);
    // The cell nearest the pointer, by where the strip really stands.
    auto pointed = [&] {
        const float x = TestWorld::WorldCenter(m->gameObject()->FindDeep("Pointer")).x;
        std::string text;
        float best = 1e9f;
        for (const auto& child : m->_strip->children()) {
            GameObject* cell = child.get();
            const float d = std::abs(TestWorld::WorldCenter(cell).x - x);
            if (d >= best) continue;
            best = d;
            text = cell->FindChild("Text")->GetComponent<Text>()->text();
        }
        return text;
    };
    EXPECT_EQ(pointed(), "x1");
    Click(m->_playADBtn);
    WatchVideo();
    ASSERT_TRUE(world.StepUntil([&] { return OpenReward() != nullptr; }, 45 * 30));
    EXPECT_EQ(pointed(), "x5");
    ShowRewardScreen* s = OpenReward();
    EXPECT_FLOAT_EQ(s->_getValue, 1.25f);
    EXPECT_FALSE(s->_costText->gameObject()->parent()->activeSelf());
}

}  // namespace
}  // namespace rewardtest

namespace rewardtest {
namespace {

TEST_F(RewardScreensTest, TheGiftBoxOffersMoneyOnlyWhileItIsShownAndHidesAfterTwentySeconds) {
    // With the money display off every offer is coins, 25 to 74; with it on some are money.
    for (bool money : {false, true}) {
        // A static flag, still true after the loop, so the live box further down may offer either
        // money or coins.
        StageManager::showMoney = money;
        int moneyOffers = 0;
        // Offers are drawn at random, so the limits are checked on 200 of them in each round.
        for (int i = 0; i < 200; ++i) {
            RewardRequest r = FlyBoxGift::MakeOffer();
            EXPECT_EQ(r.adPlacement, "FlyGift");
            EXPECT_EQ(r.title, "Special Gift");
            if (r.resource == ResourceType::MONEY) {
                ++moneyOffers;
                EXPECT_EQ(r.type, eShowRewardType::OnlyPlayAD);
                // Money offers skip the coin checks below, which expect another type and another
                // range.
                continue;
            }
            EXPECT_EQ(r.type, eShowRewardType::GetAndADMultiple);
            EXPECT_GE(r.amount, 25.0f);
            EXPECT_LT(r.amount, 75.0f);
        }
        if (money) {
            // More than a quarter of the 200 offers; a lower limit rather than an exact number,
            // since the draw is random.
            EXPECT_GT(moneyOffers, 50);
        } else {
            EXPECT_EQ(moneyOffers, 0);
        }
    }
    // The live box as the HUD builds it: the box and the button that takes the click.
    GameObject* box = CreateUIObject("FlyGift", GUIManager::Instance().rootCanvas()->gameObject());
    EnsureRectTransform(box)->SetSizeDelta({150, 150});
    auto* gift = box->AddComponent<FlyBoxGift>();
    GameObject* btnObject = CreateUIObjectAt("BgBtn", box, {75, 75}, {120, 120});
    auto* button = btnObject->AddComponent<Button>();
    button->targetGraphic = Ref<Graphic>(btnObject->AddComponent<Image>());
    button->onClick.AddListener([gift] { gift->OnBtnTrigger(); });
    // The two runs enclose the limit: still shown at 19.9 seconds, hidden by 20.1.
    world.RunFor(19.9);
    EXPECT_TRUE(box->activeSelf());
    world.RunFor(0.2);
    EXPECT_FALSE(box->activeSelf());
    // Shown again and tapped: the reward screen opens with the offer and the box goes.
    box->SetActive(true);
    world.Step();
    Click(button);
    world.Step();
    ShowRewardScreen* s = OpenReward();
    ASSERT_NE(s, nullptr);
    // The title is the same for both kinds of offer, so this check does not depend on which one
    // was drawn. The screen shows it in capitals.
    EXPECT_EQ(s->_titleText->text(), "SPECIAL GIFT");
    EXPECT_FALSE(box->activeSelf());
}

}  // namespace
}  // namespace rewardtest
