// The slot machine (its outcomes, price, prize pool and spins) and the scratch card (how a card is
// filled, the tickets, the buy panel and the scratching of its cover).
#include "tests/screens/reward_screens_fixture.h"

#include <algorithm>
#include <map>
#include <set>

#include "economy/game_data.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "screens/scratch/draw_mask.h"
#include "screens/scratch/scratchers_screen.h"
#include "screens/slot/slot_screen.h"

namespace rewardtest {
namespace {

// Rows built here replace the whole table, so a test decides the draw by its odds alone: a row of
// odds 0 beside one of odds 10 can turn up only by some route other than the draw. The argument
// show is the list of reel symbols, and std::nullopt stands for a row that has no list at all,
// which is different from the list {"0"}.
SlotSettingTableData slotRow(int16_t id, ResourceType type, float count, int16_t odds,
                             std::optional<std::vector<std::string>> show) {
    SlotSettingTableData r;
    r.mBaseID = id;
    r.mRewardItemType = type;
    r.mRewardItemCount = count;
    r.mOdds = odds;
    r.mShowItemIndex = std::move(show);
    return r;
}

class SlotTest : public RewardScreensTest {
protected:
    // The lambda writes to a local through a reference, so ShowUI has to run it before this
    // function returns; if it never ran, the result would be null. InitDataM is called from that
    // callback, and one step of the world follows before the test gets the screen.
    SlotScreen* OpenSlot() {
        SlotScreen* shown = nullptr;
        GUIManager::Instance().ShowUI<SlotScreen>("SlotScreen", true, true, [&](SlotScreen* s) {
            s->InitDataM();
            shown = s;
        });
        world.Step();
        return shown;
    }
};

// The outcome is random, so the rule is checked over 200 draws, not on a single one.
TEST_F(SlotTest, ALosingRowShowsThreeDifferentSymbolsOutsideEightToTen) {
    TableDataManager::mSlotSettingTableData = {
        slotRow(1, ResourceType::None, 0, 10, std::vector<std::string>{"0"}),
        slotRow(12, ResourceType::GOLD, 1500, 0, std::nullopt)};
    SlotScreen* s = OpenSlot();
    for (int spin = 0; spin < 200; ++spin) {
        // The draw is called directly, without a click on the button, so no reel has to stop
        // between two results.
        s->GetTargeItem();
        // A set drops duplicates, so a size of 3 means that the three symbols differ.
        std::set<int> symbols(s->_showItemGoup.begin(), s->_showItemGoup.end());
        EXPECT_EQ(symbols.size(), 3u);
        for (int symbol : s->_showItemGoup) {
            EXPECT_GE(symbol, 1);
            EXPECT_LE(symbol, 11);
            // Together with the two bounds this leaves the symbols 1 to 7 and 11.
            EXPECT_FALSE(symbol >= 8 && symbol <= 10) << symbol;
        }
    }
}

TEST_F(SlotTest, FixedSymbolsAreShuffledAndAZeroDrawsAnotherOne) {
    TableDataManager::mSlotSettingTableData = {
        slotRow(5, ResourceType::GOLD, 1000, 10, std::vector<std::string>{"5", "5", "0"})};
    SlotScreen* s = OpenSlot();
    std::set<size_t> oddPlaces;
    for (int spin = 0; spin < 200; ++spin) {
        s->GetTargeItem();
        const auto& g = s->_showItemGoup;
        // This assertion comes before the search below, which needs a symbol other than 5 to find.
        // It also shows that the symbol drawn for the "0" is itself never a 5, as that would make
        // three of a kind.
        ASSERT_EQ(std::count(g.begin(), g.end(), 5), 2);
        // The place of the odd symbol, from 0 to 2: for the reels {5, 2, 5} it is 1.
        const size_t odd = size_t(std::find_if(g.begin(), g.end(), [](int v) { return v != 5; }) - g.begin());
        oddPlaces.insert(odd);
    }
    // With an even shuffle the chance that one of the three places stays empty through 200 draws
    // is about 3 * (2/3)^200, so a failure here points to the shuffle and not to bad luck.
    EXPECT_EQ(oddPlaces.size(), 3u);  // the other symbol turns up on every reel
}

// Row 7 holds all the odds, so it is drawn both times; row 12 can appear only as its replacement.
TEST_F(SlotTest, AtTheMoneyCapAMoneyPrizeBecomesRowTwelve) {
    TableDataManager::mSlotSettingTableData = {
        slotRow(7, ResourceType::MONEY, 0.5f, 10, std::vector<std::string>{"4", "4", "4"}),
        slotRow(12, ResourceType::GOLD, 1500, 0, std::vector<std::string>{"1", "2", "3"})};
    SlotScreen* s = OpenSlot();
    // The cash is changed after the screen is open, so the cap has to be looked at in each draw.
    // The two amounts sit on either side of the limit: at 195 the money row still stands, at 196
    // it is replaced.
    Player().mCash = 196;
    s->GetTargeItem();
    ASSERT_TRUE(s->_curResInfo);
    EXPECT_EQ(s->_curResInfo->mBaseID, 12);
    Player().mCash = 195;
    s->GetTargeItem();
    EXPECT_EQ(s->_curResInfo->mBaseID, 7);
}

TEST_F(SlotTest, ASpinCostsAThousandCoinsStopsTheReelsInTurnAndPaysThroughTheRewardScreen) {
    TableDataManager::mSlotSettingTableData = {
        slotRow(4, ResourceType::GOLD, 500, 10, std::vector<std::string>{"1", "1", "1"})};
    SlotScreen* s = OpenSlot();
    // After the first spin 1999 coins are left, enough for a second one. The repeated click below
    // is therefore refused because the reels are running, and not for lack of coins.
    Player().mGold = 2999;
    Click(s->_goldBtn);
    EXPECT_TRUE(s->_isRuning);
    EXPECT_EQ(Player().mGold, 1999);
    // Pressed again during the spin: nothing, and nothing spent.
    Click(s->_goldBtn);
    EXPECT_EQ(Player().mGold, 1999);
    // The pool grows by one for a spin that starts, so the ignored click must not have added to
    // it.
    EXPECT_EQ(Player().GetResouce(ResourceType::slotPrizePool), 1);
    // Waits at most 450 steps for the reels to stop and the reward screen to open.
    ASSERT_TRUE(world.StepUntil([&] { return OpenReward() != nullptr; }, 45 * 10));
    // The row shows symbol 1 on every reel, so shuffling changes nothing and all the reels must
    // come to rest at the same offset.
    for (float offset : s->_reelOffset) EXPECT_FLOAT_EQ(offset, SlotScreen::kOffsets[0] + 15);
    ShowRewardScreen* r = OpenReward();
    EXPECT_EQ(r->_curType, eShowRewardType::GetAndADMultiple);
    EXPECT_FLOAT_EQ(r->_getValue, 500);
    EXPECT_EQ(r->_tempADID, "Solt_multiple");
    EXPECT_FALSE(s->_isRuning);
    // Too few coins for the next spin: the tip, and nothing spent.
    Click(r->_getBtn);
    world.Step();
    // 1999 left after the price, plus the prize of 500, which is paid on the button of the reward
    // screen.
    EXPECT_EQ(Player().mGold, 2499);
    // One coin short of the price.
    Player().mGold = 999;
    Click(s->_goldBtn);
    EXPECT_EQ(Tip(), "Not enough coins");
    EXPECT_FALSE(s->_isRuning);
    EXPECT_EQ(Player().mGold, 999);
}

TEST_F(SlotTest, TheEleventhSpinLeavesThePrizePoolAtTen) {
    TableDataManager::mSlotSettingTableData = {
        slotRow(1, ResourceType::None, 0, 10, std::vector<std::string>{"0"})};
    SlotScreen* s = OpenSlot();
    // Twelve spins at 1000 take 12000, so no spin of the loop is refused for its price.
    Player().mGold = 20000;
    for (int spin = 1; spin <= 12; ++spin) {
        Click(s->_goldBtn);
        // A click during a spin is ignored, so each round has to wait for the reels, or the count
        // of spins would fall behind the loop.
        ASSERT_TRUE(world.StepUntil([&] { return !s->_isRuning; }, 45 * 10));
        // The pool follows the spins up to 10; spins 11 and 12 must both leave it there.
        EXPECT_EQ(Player().GetResouce(ResourceType::slotPrizePool), std::min(spin, 10)) << spin;
    }
    EXPECT_EQ(OpenReward(), nullptr);  // a losing row opens no reward screen
}

// ---- scratch cards

ScratchersTableData scratchRow(int16_t id, ResourceType type, float count, int16_t pr) {
    ScratchersTableData r;
    r.mBaseID = id;
    r.mRewardItemType = type;
    r.mRewardItemCount = count;
    // The icon follows from the resource alone, so rows 1, 2, 3 and 8 of the fixture, all GOLD,
    // share one picture and differ only in id and amount.
    r.mIcon = "icon_" + ResourceTypeName(type);
    r.mPR = pr;
    return r;
}

class ScratchTest : public RewardScreensTest {
protected:
    void SetUp() override {
        RewardScreensTest::SetUp();
        TableDataManager::mScratchersTableData = {
            scratchRow(1, ResourceType::GOLD, 50, 30),  scratchRow(2, ResourceType::GOLD, 100, 25),
            scratchRow(3, ResourceType::GOLD, 500, 10), scratchRow(4, ResourceType::MONEY, 0.5f, 15),
            scratchRow(5, ResourceType::MONEY, 1, 8),   scratchRow(6, ResourceType::iphonePiece, 1, 6),
            scratchRow(7, ResourceType::Undo, 2, 6),    scratchRow(8, ResourceType::GOLD, 20, 0)};
    }
    ScratchersScreen* OpenCard() {
        ScratchersScreen* shown = nullptr;
        GUIManager::Instance().ShowUI<ScratchersScreen>("ScratchersScreen", true, true,
                                                        [&](ScratchersScreen* s) {
                                                            s->InitDataM();
                                                            shown = s;
                                                        });
        world.Step();
        return shown;
    }
    Vector2 Cell(ScratchersScreen* s, int i) {
        return TestWorld::WorldCenter(s->randomItemGroup[size_t(i)]->gameObject());
    }
    // The player's way over the whole card: one press, up to a dozen sweeps from side to side (the
    // hand stops once the card is scratched away), one release.
    void ScratchAway(ScratchersScreen* s) {
        const Rect r = EnsureRectTransform(s->_bgTra)->WorldRect();
        world.PressAt({r.x + 20, r.y + r.height - 20});
        for (int sweep = 0; sweep < 12 && !s->_drawMask->isFinished; ++sweep) {
            const float y = r.y + r.height - 20 - float(sweep) * (r.height - 40) / 11;
            for (int step = 0; step <= 8; ++step) {
                const float t = float(sweep % 2 == 0 ? step : 8 - step) / 8;
                world.MoveTo({r.x + 20 + t * (r.width - 40), y});
            }
        }
        world.ReleaseAt({r.x + 20, r.y + 20});
    }
    int RewardScreensOpen() { return Count<ShowRewardScreen>(); }
};

TEST_F(ScratchTest, ThePrizeFillsThreeCellsOneInThePrizeRowAndNoOtherSymbolMoreThanTwice) {
    ScratchersScreen* s = OpenCard();
    for (int card = 0; card < 200; ++card) {
        // On a screen that is already open this deals a fresh card, so 200 cards need only one
        // screen.
        s->InitDataM();
        ASSERT_TRUE(s->_curResInfo);
        const int prize = s->_curResInfo->mBaseID;
        std::map<int, int> count;
        for (int id : s->tempGroup) ++count[id];
        EXPECT_EQ(count[prize], 3);
        // Asks with count() and not with [], which would insert the key -1 and spoil the check.
        EXPECT_EQ(count.count(-1), 0u);  // every cell filled
        EXPECT_TRUE(std::count(s->tempGroup.begin() + 9, s->tempGroup.end(), prize) >= 1);
        for (auto& [id, n] : count)
            if (id != prize) {
                // A third copy of another symbol would look like a second prize.
                EXPECT_LE(n, 2) << id;
            }
        // The cells on the screen must carry the same ids as the list they were filled from.
        for (size_t i = 0; i < 12; ++i) EXPECT_EQ(s->randomItemGroup[i]->mID, s->tempGroup[i]);
    }
}

TEST_F(ScratchTest, AtTheMoneyCapTheCardShowsRowEightInstead) {
    // Only row 4 has a weight, so the money row is certain to be drawn. The other rows serve as
    // fillers, and six besides the prize are enough for the nine remaining cells.
    TableDataManager::mScratchersTableData = {
        scratchRow(4, ResourceType::MONEY, 0.5f, 10), scratchRow(1, ResourceType::GOLD, 50, 0),
        scratchRow(2, ResourceType::GOLD, 100, 0),    scratchRow(3, ResourceType::Undo, 1, 0),
        scratchRow(5, ResourceType::Tips, 1, 0),      scratchRow(6, ResourceType::iphonePiece, 1, 0),
        scratchRow(8, ResourceType::GOLD, 20, 0)};
    Player().mCash = 196;
    ScratchersScreen* s = OpenCard();
    ASSERT_TRUE(s->_curResInfo);
    EXPECT_EQ(s->_curResInfo->mBaseID, 8);
    EXPECT_EQ(std::count(s->tempGroup.begin(), s->tempGroup.end(), 8), 3);
}

TEST_F(ScratchTest, TheFirstTouchOfACardTakesOneTicketAndOnlyOne) {
    ScratchersScreen* s = OpenCard();
    EXPECT_EQ(s->_ticketCountText->text(), "Tickets: 3");
    world.PressAt(Cell(s, 4));
    world.ReleaseAt(Cell(s, 4));
    EXPECT_EQ(Player().mLottoTicket, 2);
    // A second touch, on another cell of the same card: the ticket is already paid.
    world.PressAt(Cell(s, 1));
    world.ReleaseAt(Cell(s, 1));
    EXPECT_EQ(Player().mLottoTicket, 2);
    EXPECT_EQ(s->_ticketCountText->text(), "Tickets: 2");
}

TEST_F(ScratchTest, WithNoTicketsTheBuyPanelOpensOncePerCard) {
    Player().mLottoTicket = 0;
    // One coin below the price of 1500, so the panel opens but its buy button can only give the
    // tip.
    Player().mGold = 1499;
    ScratchersScreen* s = OpenCard();
    world.PressAt(Cell(s, 4));
    world.ReleaseAt(Cell(s, 4));
    ShowRewardScreen* buy = OpenReward();
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->_curType, eShowRewardType::PlayADAndBuy);
    EXPECT_EQ(buy->_titleText->text(), "BUY TICKETS");
    EXPECT_FLOAT_EQ(buy->_costValue, 1500);
    // Touches behind the panel (the card's own handler, as a second touch) ask for nothing more.
    const size_t depth = GUIManager::Instance().stack().size();
    PointerEventData e;
    e.position = Cell(s, 4);
    s->_drawMask->OnPointerDown(e);
    world.Step();
    EXPECT_EQ(GUIManager::Instance().stack().size(), depth);
    Click(buy->_buyBtn);
    EXPECT_EQ(Tip(), GameData::TIP_NOTENOUGHCOINS);
    // Closing the panel deals a new card, which may ask again.
    Click(buy->_closeBtn);
    world.Step();
    // The flag keeps a card from asking twice; the new card has to start with it cleared, or the
    // touch below would open nothing.
    EXPECT_FALSE(s->_drawMask->mNeedTicketSend);
    world.PressAt(Cell(s, 4));
    world.ReleaseAt(Cell(s, 4));
    EXPECT_NE(OpenReward(), nullptr);
}

TEST_F(ScratchTest, ScratchingClearsTheCoverUnderTheBrushAndAllNineCellsFinishTheCard) {
    // Made before the screen opens, so it hears every finish message and can show that there is
    // exactly one.
    MessageCounter finished(NotiConst::SCRATCHERS_FINISHED);
    ScratchersScreen* s = OpenCard();
    DrawMask* mask = s->_drawMask;
    // Scratching switches tiles of the cover off, so the active ones are what is still covered.
    auto covered = [mask] {
        return std::count_if(mask->tiles.begin(), mask->tiles.end(),
                             [](GameObject* t) { return t->activeSelf(); });
    };
    const auto all = covered();
    // One stroke through the nine cells, two touch events in each.
    auto through = [&](int i) {
        world.MoveTo(Cell(s, i) + Vector2{30, 30});
        world.MoveTo(Cell(s, i));
    };
    world.PressAt(Cell(s, 0) + Vector2{-40, -40});
    // Three cells are enough to thin the cover but must not finish the card.
    for (int i : {0, 1, 2}) through(i);
    EXPECT_LT(covered(), all);
    EXPECT_FALSE(mask->isFinished);
    // Takes the second three backwards, so the stroke goes on from cell 2 to 5 and from 3 to 6
    // without lifting the finger.
    for (int i : {5, 4, 3, 6, 7, 8}) through(i);
    world.ReleaseAt(Cell(s, 8));
    EXPECT_TRUE(mask->isFinished);
    EXPECT_EQ(finished.heard, 1);
    EXPECT_FALSE(s->_mask->activeSelf());
}

// The player's way: one press, a dozen sweeps across the card, one release; then the card is paid.
TEST_F(ScratchTest, ACardScratchedByThePointerIsPaidThroughTheRewardScreen) {
    // Twelve symbols of one count each: a card with no pair among its nine cells.
    TableDataManager::mScratchersTableData.clear();
    for (int16_t id = 1; id <= 12; ++id)
        TableDataManager::mScratchersTableData.push_back(scratchRow(id, ResourceType::GOLD, 10 * id, 10));
    ScratchersScreen* s = OpenCard();
    ASSERT_TRUE(s->_curResInfo);
    const float prize = s->_curResInfo->mRewardItemCount;
    ScratchAway(s);
    EXPECT_EQ(Player().mLottoTicket, 2);
    EXPECT_FALSE(s->_mask->activeSelf());
    ASSERT_TRUE(world.StepUntil([&] { return OpenReward() != nullptr; }, 45 * 20));
    ShowRewardScreen* reward = OpenReward();
    EXPECT_FLOAT_EQ(reward->_getValue, prize);
    Click(reward->_getBtn);
    world.Step(2);
    EXPECT_EQ(Player().mGold, int64_t(prize));
}

// A scratched card whose reveal video is pressed while the card waits to pay (twice, in one frame):
// one reward screen, one payout, one ticket.
TEST_F(ScratchTest, TheRevealVideoOfAScratchedCardPaysTheCardOnce) {
    StartAds();
    TableDataManager::mScratchersTableData.clear();
    for (int16_t id = 1; id <= 12; ++id)
        TableDataManager::mScratchersTableData.push_back(scratchRow(id, ResourceType::GOLD, 10 * id, 10));
    ScratchersScreen* s = OpenCard();
    // A card with no pair among its nine cells (about one in sixty): it pays 3 seconds after the
    // scratch.
    auto hasPair = [s] {
        return std::any_of(s->showItemCountDic.begin(), s->showItemCountDic.end(),
                           [](const auto& c) { return c.second >= 2; });
    };
    for (int deal = 0; deal < 5000 && hasPair(); ++deal) s->InitDataM();
    ASSERT_FALSE(hasPair());
    ASSERT_TRUE(s->_curResInfo);
    const float prize = s->_curResInfo->mRewardItemCount;
    const ResourceType type = s->_curResInfo->mRewardItemType;
    ScratchAway(s);
    ASSERT_TRUE(s->_drawMask->isFinished);
    world.RunFor(2.5);  // the video ends after the card's 3-second wait
    world.ClickTwiceInOneFrame(TestWorld::WorldCenter(s->_adBtn->gameObject()));
    WatchVideo();
    world.RunFor(20);
    EXPECT_EQ(RewardScreensOpen(), 1);
    EXPECT_EQ(Player().mLottoTicket, 2);
    ShowRewardScreen* reward = OpenReward();
    ASSERT_NE(reward, nullptr);
    EXPECT_FLOAT_EQ(reward->_getValue, prize);
    const float cash = Player().mCash;
    const int64_t gold = Player().mGold;
    Click(reward->_getBtn);
    world.Step(2);
    if (type == ResourceType::GOLD) {
        EXPECT_EQ(Player().mGold, gold + int64_t(prize));
    } else if (type == ResourceType::MONEY) {
        EXPECT_FLOAT_EQ(Player().mCash, cash + prize);
    }
    EXPECT_EQ(RewardScreensOpen(), 0);
}

// The reveal video is the other way to start a card: it takes the card's one ticket, and a touch
// of the cover afterwards takes none.
TEST_F(ScratchTest, TheRevealVideoTakesTheCardsTicketOnce) {
    StartAds();
    ScratchersScreen* s = OpenCard();
    world.ClickTwiceInOneFrame(TestWorld::WorldCenter(s->_adBtn->gameObject()));
    EXPECT_EQ(Player().mLottoTicket, 2);
    EXPECT_EQ(s->_ticketCountText->text(), "Tickets: 2");
    WatchVideo();
    world.PressAt(Cell(s, 4));
    world.ReleaseAt(Cell(s, 4));
    EXPECT_EQ(Player().mLottoTicket, 2);
    ASSERT_TRUE(world.StepUntil([&] { return OpenReward() != nullptr; }, 45 * 10));
    EXPECT_EQ(RewardScreensOpen(), 1);
}

}  // namespace
}  // namespace rewardtest

namespace rewardtest {
namespace {

TEST_F(ScratchTest, OpenedByNameAloneTheCardDealsItselfIn) {
    // No callback is passed, so nothing in the test calls InitDataM; the screen has to do it by
    // itself within the two steps that follow.
    GUIManager::Instance().ShowUI<UIBase>("ScratchersScreen", true, true, nullptr);
    world.Step(2);
    auto* s = GUIManager::Instance().GetTopUI<ScratchersScreen>();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->_curResInfo);
    EXPECT_EQ(std::count(s->tempGroup.begin(), s->tempGroup.end(), -1), 0);
    EXPECT_EQ(s->_ticketCountText->text(), "Tickets: 3");
}

}  // namespace
}  // namespace rewardtest
