// The package screen and the leaderboard, opened by name through the screen manager and played by
// touch: the goals' texts and looks, the goals' buttons, the daily lists kept in the preferences,
// the player's own row in the ranking, and the lists' recycled rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "economy/amount_text.h"
#include "economy/game_data.h"
#include "economy/game_data_manager.h"
#include "economy/table_data_manager.h"
#include "economy/tip_panel.h"
#include "frame/app_facade.h"
#include "frame/game_const.h"
#include "frame/gui_manager.h"
#include "frame/time_manager.h"
#include "platform/player_prefs.h"
#include "platform/render/painter.h"
#include "platform/render/renderer.h"
#include "platform/resources.h"
#include "platform/testing/test_world.h"
#include "platform/ui/button.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "screens/cashout/draw_gold_to_money_screen.h"
#include "screens/leaderboard/package_item.h"
#include "screens/leaderboard/package_screen.h"
#include "screens/leaderboard/recycled_list.h"
#include "screens/leaderboard/register_leaderboard_screens.h"
#include "screens/leaderboard/top_item.h"
#include "screens/leaderboard/top_screen.h"
#include "screens/reward/register_reward_screens.h"
#include "view/art/game_art.h"

namespace {

// Plays the package screen and its leaderboard over a generated table of winners, on a device
// clock that reads the fixture's `now`, so a test reaches another day by adding to it. The
// leaderboard is opened by a click on the package screen, so openPackages() comes before
// openTop(). The day's lists pass from one opening to the next through the preferences, which is
// why tests close the leaderboard and open it again after changing the clock or the player's
// money. Its rows are read through RecycledList, which keeps row objects only for the entries near
// the view.
constexpr int64_t kDay = 24LL * 3600 * 1000;

// Row i of a table of `count`: winner i won i dollars.
std::vector<TopSettingTableData> table(int count) {
    std::vector<TopSettingTableData> rows;
    for (int i = 1; i <= count; ++i) {
        TopSettingTableData r;
        r.mBaseID = int16_t(i);
        r.mName = "Winner " + std::to_string(i);
        r.mItemType = ResourceType::MONEY;
        r.mTimes = std::to_string(i) + " min ago";
        r.mMoney = float(i);
        // The remainder keeps the head number within 1 to 12: winner 11 gets head_12, winner 12
        // gets head_1.
        r.mIcon = "head_" + std::to_string(i % 12 + 1);
        rows.push_back(r);
    }
    return rows;
}

// A null row, a missing part and a part without a Text all give an empty string, so a broken
// layout shows up as a failed comparison and not as a crash.
std::string textOf(GameObject* row, const char* part) {
    GameObject* go = row ? row->FindChild(part) : nullptr;
    Text* t = go ? go->GetComponent<Text>() : nullptr;
    return t ? t->text() : "";
}

// Stands in for the coin cash-out screen of the package screen's coins goal.
class FakeCashOut : public UIBase {};

class LeaderboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameArt();
        RegisterLeaderboardScreens();
        // The lambda reads `now` at each call, so a later change to the field moves the clock at
        // once. It is pinned before the login, which therefore runs at the test's time.
        TimeManager::PinDeviceClock([this] { return now; });
        TableDataManager::Instance();
        // Replaced after the manager has been created, so nothing done during its creation can
        // overwrite these eighty rows.
        TableDataManager::mTopSettingTableData = table(80);
        GameDataManager::Instance().LoginInit("dev");
        world.Step();
    }

    // Fills the screen inside the callback, before the world steps. The result stays null if the
    // callback has not run by the end of that step, so callers check it.
    PackageScreen* openPackages() {
        PackageScreen* shown = nullptr;
        GUIManager::Instance().ShowUI<PackageScreen>("PackageScreen", true, true, [&](PackageScreen* s) {
            s->InitDataM();
            shown = s;
        });
        world.Step();
        return shown;
    }
    // The leaderboard through the package screen's button, built on its first frame.
    TopScreen* openTop(PackageScreen* packages) {
        click(packages->_topBtn);
        world.Step();
        auto* top = packages->gameObject()->GetComponentInChildren<TopScreen>(true);
        // A leaderboard that exists but is not built yet counts as not open, so a caller's one
        // null check covers both cases.
        return top && top->built ? top : nullptr;
    }
    // The step after the click gives the closing a frame to take effect. openTop() finds the
    // leaderboard by type under the package screen, so an old one must not linger there.
    void closeTop(TopScreen* top) {
        click(top->gameObject()->FindChild("Panel/CloseBtn")->GetComponent<Button>());
        world.Step();
    }
    void click(Component* c) { world.ClickAt(TestWorld::WorldCenter(c->gameObject())); }
    std::string tip() { return TipPanel::Instance()->text->text(); }
    PlayerData& player() { return GameDataManager::Instance().playerData(); }
    // Sorted, so two lists compare equal when they hold the same winners, whatever order the
    // screen put them in.
    static std::vector<int> ids(const std::vector<TopSettingTableData>& rows) {
        std::vector<int> out;
        for (auto& r : rows) out.push_back(r.mBaseID);
        std::sort(out.begin(), out.end());
        return out;
    }
    void savePicture(const std::string& file) {
        // A failed ASSERT returns from this helper only; the calling test goes on.
        auto renderer = MakeOffscreenRenderer(540, 960);
        ASSERT_TRUE(renderer);
        DrawList list;
        BuildDrawList(world.world(), list);
        renderer->Draw(list);
        EXPECT_TRUE(renderer->SaveScreenshot(std::string(SOLITAIRE_BINARY_DIR) + "/" + file));
    }

    TestWorld world;
    int64_t now = 1767268800000;  // noon of the first start
};

// ---- The package screen

struct GoalCase {
    const char* what;
    int index;
    float goal;  // the layout's goal, or 0 to keep it
    float held;
    const char* shown;
    bool ready;
};

TEST_F(LeaderboardTest, EachGoalShowsHeldOverNeededAndTurnsReadyAtTheGoal) {
    const GoalCase cases[] = {
        {"coins short of the goal", 2, 1000, 150, "150/1,000", false},
        {"money exactly at the goal", 0, 0, 200, "$200.00/$200", true},
        {"money a fifth of a dollar short", 0, 0, 199.8f, "$199.80/$200", false},
        {"money a float sum short", 0, 0, 2.4099998f, "$2.41/$200", false},
        {"phone pieces beyond the goal", 1, 0, 101, "101/100", true},
        {"gift cards of the third kind at the goal", 5, 0, 25, "25/25", true},
    };
    for (const GoalCase& c : cases) {
        PlayerData& p = player();
        p.mCash = c.index == 0 ? c.held : 0;
        p.mPhonePiece = c.index == 1 ? int(c.held) : 0;
        p.mGold = c.index == 2 ? long(c.held) : 0;
        p.mAmazonPiece3 = c.index == 5 ? int(c.held) : 0;
        PackageScreen* s = openPackages();
        ASSERT_NE(s, nullptr);
        PackageItem* item = s->itemGroup[size_t(c.index)];
        if (c.goal > 0) {
            item->mMaxValue = c.goal;
            s->InitDataM();
        }
        EXPECT_EQ(item->mValueText->text(), c.shown) << c.what;
        EXPECT_EQ(item->mCanGetRoot->activeSelf(), c.ready) << c.what;
        EXPECT_EQ(item->mCantGetRoot->activeSelf(), !c.ready) << c.what;
    }
}

TEST_F(LeaderboardTest, TheGoalsButtonsTipOrOpenTheCashOutOverThePackageScreen) {
    // Registers a bare screen under the resource path of the cash-out, so the coins goal can be
    // clicked without the real screen and its data.
    Resources::Register("GUI/DrawGoldToMoneyScreen", [](GameObject* parent) {
        GameObject* go = CreateUIObject("DrawGoldToMoneyScreen", parent);
        go->AddComponent<FakeCashOut>();
        return go;
    });
    PackageScreen* s = openPackages();
    ASSERT_NE(s, nullptr);
    click(s->itemGroup[0]);
    EXPECT_EQ(tip(), GameData::PACKAGE_TIP_1);
    click(s->itemGroup[1]);
    EXPECT_EQ(tip(), GameData::PACKAGE_TIP_2);
    click(s->itemGroup[4]);
    EXPECT_EQ(tip(), GameData::PACKAGE_TIP_3);
    click(s->itemGroup[2]);
    GameObject* cashOut = s->gameObject()->FindChild("DrawGoldToMoneyScreen");
    ASSERT_NE(cashOut, nullptr);  // a child of the package screen, which stays the stacked one
    EXPECT_EQ(GUIManager::Instance().GetTopUIObj(), s->gameObject());
}

TEST_F(LeaderboardTest, TheRealCashOutOpensOverThePackageScreenAndClosesBackToIt) {
    RegisterRewardScreens();
    PackageScreen* s = openPackages();
    ASSERT_NE(s, nullptr);
    click(s->itemGroup[2]);
    world.Step();
    auto* cashOut = s->gameObject()->GetComponentInChildren<DrawGoldToMoneyScreen>(true);
    ASSERT_NE(cashOut, nullptr);
    click(cashOut->_closeBtn);
    world.Step();
    EXPECT_EQ(s->gameObject()->GetComponentInChildren<DrawGoldToMoneyScreen>(true), nullptr);
    EXPECT_EQ(GUIManager::Instance().GetTopUIObj(), s->gameObject());
}

TEST_F(LeaderboardTest, AnotherTabsMessageClosesThePackageScreenAndItsLeaderboard) {
    PackageScreen* s = openPackages();
    ASSERT_NE(s, nullptr);
    ASSERT_NE(openTop(s), nullptr);
    // The reference turns false once its object is destroyed, which a plain pointer could not show
    // after the screen has closed.
    Ref<GameObject> screen(s->gameObject());
    AppFacade::Instance().SendMessageCommand("HUD_CurOpen_Close");
    world.Step();
    EXPECT_FALSE(screen);
    EXPECT_EQ(GameObject::Find("TopScreen"), nullptr);
}

// ---- The leaderboard's daily lists

TEST_F(LeaderboardTest, TheTwoListsAreTwentyDistinctRowsKeptForTheDayAndDrawnAgainTheNextDay) {
    PackageScreen* s = openPackages();
    TopScreen* top = openTop(s);
    ASSERT_NE(top, nullptr);
    ASSERT_EQ(top->recentRows.size(), 20u);
    ASSERT_EQ(top->winRows.size(), 20u);
    const std::vector<int> recent = ids(top->recentRows), win = ids(top->winRows);
    std::set<int> all(recent.begin(), recent.end());
    all.insert(win.begin(), win.end());
    EXPECT_EQ(all.size(), 40u);  // the two lists share no winner
    const std::string stored = PlayerPrefs::GetString(GameConst::CURDAYTOPSETTINGS_RECENT);
    EXPECT_EQ(std::count(stored.begin(), stored.end(), ','), 19);  // twenty ids joined by ","
    EXPECT_EQ(top->_totalBonusText->text(), MoneyText(player().mTotalBonus, Cents::WhenNeeded));

    // The same day, later, from a new screen: the same rows.
    closeTop(top);
    now += 6 * 3600 * 1000;
    top = openTop(s);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(ids(top->recentRows), recent);
    EXPECT_EQ(ids(top->winRows), win);

    // The next morning, whether or not the game was restarted in between: both lists change.
    closeTop(top);
    now += kDay;
    GameDataManager::Instance().LoginInit("dev");
    top = openTop(s);
    ASSERT_NE(top, nullptr);
    EXPECT_NE(ids(top->recentRows), recent);
    EXPECT_NE(ids(top->winRows), win);
    EXPECT_EQ(top->recentRows.size(), 20u);
    EXPECT_EQ(top->winRows.size(), 20u);
}

TEST_F(LeaderboardTest, AStoredListThatNamesNoRowsIsDrawnAgain) {
    // Marks the stored lists as drawn today. With an older time they would be due for a new draw
    // anyway, and the test would not reach the check of their contents.
    PlayerPrefs::SetString(TopScreen::kDrawnAtKey, std::to_string(now));
    // Row 3 exists, but one unknown id is enough to discard the whole list.
    PlayerPrefs::SetString(GameConst::CURDAYTOPSETTINGS_RECENT, "3,999");  // no row 999
    PlayerPrefs::SetString(GameConst::CURDAYTOPSETTINGS_WIN, "5,6,7");
    TopScreen* top = openTop(openPackages());
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->recentRows.size(), 20u);
    EXPECT_TRUE(world.Logged("CurDayTopRecentSettings names no rows"));
    EXPECT_EQ(ids(top->winRows), (std::vector<int>{5, 6, 7}));  // a readable list is kept as it is
}

TEST_F(LeaderboardTest, DrawsFromATableOfAnotherSizeStayDistinct) {
    TableDataManager::mTopSettingTableData = table(30);
    TopScreen top;
    // Three draws take 60 rows from a table of 30, so separate draws may share winners; only the
    // rows within one draw must differ.
    for (int draw = 0; draw < 3; ++draw) {
        std::vector<int> got = top.GetRadomTwenty();
        EXPECT_EQ(got.size(), 20u) << draw;
        EXPECT_EQ(std::set<int>(got.begin(), got.end()).size(), 20u) << draw;
    }
    TableDataManager::mTopSettingTableData = table(7);
    // defaultList belongs to the screen object and outlives a draw, so it is emptied when the
    // table shrinks, or the next draw could work from the thirty rows of before.
    top.defaultList.clear();
    EXPECT_EQ(top.GetRadomTwenty().size(), 7u);  // every row once
}

// ---- The player's row

struct PlaceCase {
    const char* what;
    float cash;
};

TEST_F(LeaderboardTest, ThePlayersRowStandsInTheRankingByTheMoneyHeld) {
    const PlaceCase cases[] = {{"no money: last", 0}, {"more than anyone: first", 500}, {"between", 40.5f}};
    for (const PlaceCase& c : cases) {
        player().mCash = c.cash;
        PackageScreen* s = openPackages();
        TopScreen* top = openTop(s);
        ASSERT_NE(top, nullptr) << c.what;
        // Every winner above holds at least as much, every one below less.
        for (int i = 0; i < int(top->winRows.size()); ++i) {
            if (i < top->playerIndex)
                EXPECT_GE(top->winRows[size_t(i)].mMoney, c.cash) << c.what;
            else
                EXPECT_LT(top->winRows[size_t(i)].mMoney, c.cash) << c.what;
        }
        EXPECT_EQ(top->_winRoot->count(), 21) << c.what;
        if (c.cash == 0) {
            EXPECT_EQ(top->playerIndex, 20);
        } else if (c.cash == 500) {
            EXPECT_EQ(top->playerIndex, 0);
        }
    }
    // A winner with exactly the player's amount stays above the player.
    TopScreen* top = openTop(openPackages());
    ASSERT_NE(top, nullptr);
    const float tie = top->winRows[5].mMoney;
    player().mCash = tie;
    closeTop(top);
    top = openTop(GUIManager::Instance().GetTopUI<PackageScreen>());
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->playerIndex, 6);
    // The row on screen: the player's name, amount and rank.
    GameObject* row = top->_winRoot->RowFor(6);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(textOf(row, "TitleText"), "You");
    EXPECT_EQ(textOf(row, "Money"), MoneyText(tie));
    EXPECT_EQ(textOf(row, "Rank"), "7");
    EXPECT_TRUE(row->FindChild("Self")->activeSelf());
    EXPECT_FALSE(top->_winRoot->RowFor(5)->FindChild("Self")->activeSelf());
}

// ---- Pages and rows

TEST_F(LeaderboardTest, PageButtonsShowOneListAndARowShowsItsTableRow) {
    TopScreen* top = openTop(openPackages());
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top->_winRoot->gameObject()->activeSelf());
    EXPECT_FALSE(top->_recentRoot->gameObject()->activeSelf());
    click(top->_pageBtnGroup[1].mBtn);
    EXPECT_EQ(top->page, 1);
    EXPECT_FALSE(top->_winRoot->gameObject()->activeSelf());
    EXPECT_TRUE(top->_recentRoot->gameObject()->activeSelf());
    EXPECT_TRUE(top->_pageBtnGroup[1].mSelectRoot->activeSelf());
    EXPECT_FALSE(top->_pageBtnGroup[1].mNormalRoot->activeSelf());
    EXPECT_TRUE(top->_pageBtnGroup[0].mNormalRoot->activeSelf());

    const TopSettingTableData& first = top->recentRows[0];
    GameObject* row = top->_recentRoot->RowFor(0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(textOf(row, "TitleText"), first.mName);
    EXPECT_EQ(textOf(row, "Money"), MoneyText(first.mMoney));
    EXPECT_EQ(textOf(row, "Time"), first.mTimes);
    EXPECT_EQ(row->FindChild("HeadRoot/Icon")->GetComponent<Image>()->sprite(), "Sprites/" + first.mIcon);
    EXPECT_EQ(row->FindChild("RewardRoot/ItemIcon")->GetComponent<Image>()->sprite(), "Sprites/img_cjwp_1");
    EXPECT_FALSE(row->FindChild("Rank")->activeSelf());
    savePicture("top_screen_recent.png");
}

// The Recent page lists the wins newest first, whatever order the day's draw gave them: minutes
// before hours, fewer before more; a time the list cannot read goes last.
TEST_F(LeaderboardTest, TheRecentPageListsTheWinsNewestFirst) {
    const char* times[20] = {"17 h ago",  "17 min ago", "2 h ago",  "59 min ago", "1 h ago",
                             "5 min ago", "23 h ago",   "30 s ago", "9 min ago",  "10 h ago",
                             "just now",  "45 min ago", "3 h ago",  "1 min ago",  "soon",
                             "12 h ago",  "8 min ago",  "20 h ago", "33 min ago", "4 h ago"};
    auto rows = table(20);
    for (size_t i = 0; i < rows.size(); ++i) rows[i].mTimes = times[i];
    TableDataManager::mTopSettingTableData = rows;
    TopScreen* top = openTop(openPackages());
    ASSERT_NE(top, nullptr);
    click(top->_pageBtnGroup[1].mBtn);
    ASSERT_EQ(top->recentRows.size(), 20u);
    std::vector<std::string> shown;
    for (int i = 0; i < 20; ++i) {
        shown.push_back(top->recentRows[size_t(i)].mTimes);
        if (GameObject* row = top->_recentRoot->RowFor(i)) {
            EXPECT_EQ(textOf(row, "Time"), shown.back());
        }
    }
    const std::vector<std::string> expected = {
        "just now",   "30 s ago",   "1 min ago",  "5 min ago", "8 min ago", "9 min ago", "17 min ago",
        "33 min ago", "45 min ago", "59 min ago", "1 h ago",   "2 h ago",   "3 h ago",   "4 h ago",
        "10 h ago",   "12 h ago",   "17 h ago",   "20 h ago",  "23 h ago",  "soon"};
    EXPECT_EQ(shown, expected);
}

TEST_F(LeaderboardTest, EightyRowsScrollOnTheRowObjectsOfOneView) {
    TopScreen* top = openTop(openPackages());
    ASSERT_NE(top, nullptr);
    // The recent page has no row for the player, so entry i of the list is recentRows[i] with no
    // shift.
    click(top->_pageBtnGroup[1].mBtn);
    RecycledList* list = top->_recentRoot;
    GameObject* content = list->GetComponent<ScrollRect>()->content->gameObject();
    const int objectsForTwenty = int(content->children().size());
    EXPECT_EQ(objectsForTwenty, list->rowObjectCount());
    EXPECT_LT(objectsForTwenty, 20);

    // The rows are replaced before the count is raised, so the list never asks for an entry past
    // the end of the vector.
    top->recentRows = TableDataManager::mTopSettingTableData;
    list->SetCount(80);
    EXPECT_EQ(int(content->children().size()), objectsForTwenty);

    const Rect view = EnsureRectTransform(list->gameObject())->WorldRect();
    // The ASSERT inside returns from the lambda only, so the scrolling below continues after a
    // failed check.
    auto check = [&](const char* where) {
        // Each entry in view is on its own row object, in order down the list, inside the view.
        float lastTop = 1e9f;
        int shown = 0;
        // endShown() is one past the last entry that has a row object.
        for (int i = list->firstShown(); i < list->endShown(); ++i) {
            GameObject* row = list->RowFor(i);
            ASSERT_NE(row, nullptr) << where << " " << i;
            EXPECT_EQ(textOf(row, "TitleText"), top->recentRows[size_t(i)].mName) << where;
            const Rect r = EnsureRectTransform(row)->WorldRect();
            // World y grows upwards, so each row's top must be lower than the one before; two
            // entries on one object would give equal tops and fail.
            EXPECT_LT(r.yMax(), lastTop) << where;
            lastTop = r.yMax();
            // Row objects may also lie just outside the view, so only those that overlap it are
            // counted.
            if (r.Overlaps(view)) ++shown;
        }
        EXPECT_GE(shown, 7) << where;  // a full view of rows, not a gap
    };
    check("top");
    // Stops once the last entry has a row object; the limit of 100 keeps a list that does not move
    // from looping for ever.
    for (int i = 0; i < 100 && list->endShown() < 80; ++i) world.Scroll(view.center(), {0, -3});
    // Lets the scrolling come to rest before positions are measured.
    world.RunFor(1);
    EXPECT_EQ(list->endShown(), 80);
    check("bottom");
    EXPECT_EQ(textOf(list->RowFor(79), "TitleText"), "Winner 80");
    EXPECT_EQ(int(content->children().size()), objectsForTwenty);
    // Dragged back up a little: the rows follow.
    world.Drag(view.center(), {view.center().x, view.center().y - 400});
    world.RunFor(1);
    EXPECT_LT(list->endShown(), 80);
    check("after a drag");
}

}  // namespace
