// The screens that show amounts, with amounts a player reaches (a float sum of prizes, a big coin
// offer): each amount reads in dollars and cents or in grouped coins, and every text fits inside
// its window. The pictures are kept in the build folder (docs/ shows them).
#include "tests/screens/reward_screens_fixture.h"

#include <cmath>

#include "economy/amount_text.h"
#include "hud/i_data_screen.h"
#include "hud/pop_up_manager.h"
#include "platform/render/renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/draw_list.h"
#include "screens/cashout/cash_out_item.h"
#include "screens/cashout/draw_gold_to_money_screen.h"
#include "screens/leaderboard/package_item.h"
#include "screens/leaderboard/package_screen.h"
#include "screens/leaderboard/register_leaderboard_screens.h"
#include "screens/leaderboard/top_screen.h"
#include "screens/reward/random_mult_screen.h"
#include "screens/scratch/scratchers_screen.h"
#include "screens/slot/slot_screen.h"
#include "screens/tasks/next_login_gift_screen.h"
#include "screens/tasks/online_task_screen.h"
#include "screens/tasks/register_task_screens.h"
#include "screens/tasks/task_screen.h"
#include "screens/wheel/luck_trun_panel.h"
#include "tests/support/text_fit.h"

namespace rewardtest {
namespace {

class AmountScreensTest : public RewardScreensTest {
protected:
    void SetUp() override {
        RewardScreensTest::SetUp();
        RegisterLeaderboardScreens();
        PopUpManager::Create();
        TableDataManager::Instance().InitDataM();
        Player().mCash = 2.4099998f;  // 0.86 + 1.55 as the wallet adds them
        Player().mGold = 1234567;
    }
    void Save(const std::string& name) {
        auto renderer = MakeOffscreenRenderer(540, 960);
        ASSERT_TRUE(renderer);
        DrawList list;
        BuildDrawList(world.world(), list);
        renderer->Draw(list);
        EXPECT_TRUE(renderer->SaveScreenshot(std::string(SOLITAIRE_BINARY_DIR) + "/" + name + ".png"));
    }
    void ExpectFits(GameObject* root, const std::string& what) {
        for (const std::string& o : textfit::Overflowing(root)) ADD_FAILURE() << what << ": " << o;
    }
    GameObject* Top() { return GUIManager::Instance().GetTopUIObj(); }
};

TEST_F(AmountScreensTest, ThePackageScreenReadsDollarsCentsAndGroupedCoins) {
    GUIManager::Instance().ShowUI<PackageScreen>("PackageScreen", true, true,
                                                 [](PackageScreen* s) { s->InitDataM(); });
    world.RunFor(0.5);
    auto* s = GUIManager::Instance().GetTopUI<PackageScreen>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->itemGroup[0]->mValueText->text(), "$2.41/$200");
    // The coin goal is the cheapest offer the cash-out screen opens on.
    EXPECT_EQ(s->itemGroup[2]->mValueText->text(), "1,234,567/220,000");
    EXPECT_TRUE(s->itemGroup[2]->ready());
    ExpectFits(s->gameObject(), "package");
    Save("package_amounts");
}

TEST_F(AmountScreensTest, TheCashOutScreensAndTheirTipsFitAndSayWhatHappens) {
    GUIManager::Instance().ShowUI<DrawGoldToMoneyScreen>("DrawGoldToMoneyScreen", true, true, nullptr);
    world.RunFor(0.5);
    auto* coins = GUIManager::Instance().GetTopUI<DrawGoldToMoneyScreen>();
    ASSERT_NE(coins, nullptr);
    bool big = false;
    for (auto& [index, row] : coins->_cashOutItemDic) {
        row->gameObject()->SetActive(true);
        big = big || row->_goldText->text() == "1,100,000";
    }
    EXPECT_TRUE(big);  // the delivered table's offer of 1100000 coins, grouped
    ExpectFits(coins->gameObject(), "coin cash-out");
    coins->OnDropDownItemTrigger(1);
    world.Step();
    Save("coin_cash_out_amounts");
    Click(coins->_tipBtn);
    world.RunFor(0.6);
    GameObject* tips = GameObject::Find("DialogWindowScreen");
    ASSERT_NE(tips, nullptr);
    ExpectFits(tips, "coin tips");
    Save("coin_cash_out_tips");
    GUIManager::Instance().CloseAllUI();
    world.Step();

    GUIManager::Instance().ShowUI<DrawCashToMoneyScreen>("DrawCashToMoneyScreen", true, true, nullptr);
    world.RunFor(0.5);
    auto* money = GUIManager::Instance().GetTopUI<DrawCashToMoneyScreen>();
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(money->_moneyText->text(), "$2.41");
    ExpectFits(money->gameObject(), "money cash-out");
    Save("money_cash_out_amounts");
    Click(money->_tipBtn);
    world.RunFor(0.6);
    tips = GameObject::Find("DialogWindowScreen");
    ASSERT_NE(tips, nullptr);
    ExpectFits(tips, "money tips");
    Save("money_cash_out_tips");
}

TEST_F(AmountScreensTest, RewardAndMultiplierScreensShowTheMultipliedPrizeInCents) {
    struct Case {
        ResourceType type;
        float amount;
        eShowRewardType offer;
        const char* shown;
    };
    const Case cases[] = {
        {ResourceType::MONEY, 1.6949999f, eShowRewardType::OnlyGet, "$1.69"},
        {ResourceType::MONEY, 4.2250004f, eShowRewardType::OnlyPlayAD, "$4.23"},
        {ResourceType::GOLD, 200000, eShowRewardType::GetAndADMultiple, "+200,000"},
    };
    for (const Case& c : cases) {
        RewardRequest r;
        r.type = c.offer;
        r.resource = c.type;
        r.amount = c.amount;
        ShowRewardScreen* s = Reward(r);
        world.RunFor(0.5);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->_valueText->text(), c.shown);
        if (c.type == ResourceType::MONEY) {
            EXPECT_EQ(MoneyText(s->_getValue), c.shown);  // what is paid is what is shown
            EXPECT_FLOAT_EQ(s->_getValue * 100, std::round(s->_getValue * 100));
        }
        ExpectFits(s->gameObject(), c.shown);
        if (c.offer == eShowRewardType::OnlyPlayAD) Save("reward_screen_amounts");
        GUIManager::Instance().CloseAllUI();
        world.Step();
    }
    RandomMultScreen* m = nullptr;
    GUIManager::Instance().ShowUI<RandomMultScreen>("RandomMultScreen", true, true, [&](RandomMultScreen* s) {
        s->InitDataM(ResourceType::MONEY, 0.339f);
        m = s;
    });
    world.RunFor(0.5);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->_valueText->text(), "$0.34");
    ExpectFits(m->gameObject(), "multiplier");
}

// Every other screen of the economy, opened as the HUD opens it: each text fits its rectangle.
TEST_F(AmountScreensTest, EveryEconomyScreensTextsFit) {
    RegisterTaskScreens();
    TaskDataManager::Instance().InitDataM();
    auto check = [&](const std::string& name, auto fill) {
        GUIManager::Instance().ShowUI<UIBase>(name, true, true, fill);
        world.RunFor(1.2);
        GameObject* top = GUIManager::Instance().GetTopUIObj();
        ASSERT_NE(top, nullptr) << name;
        ExpectFits(top, name);
        int texts = 0;
        auto count = [&texts](auto& self, GameObject* go) -> void {
            if (go->activeInHierarchy() && go->GetComponent<Text>()) ++texts;
            for (auto& c : go->children()) self(self, c.get());
        };
        count(count, top);
        EXPECT_GT(texts, 2) << name;  // the screen was built and shows its texts
        GUIManager::Instance().CloseAllUI();
        world.Step();
    };
    auto init = [](UIBase* s) {
        if (auto* d = dynamic_cast<IDataScreen*>(s)) d->InitDataM();
    };
    for (const char* name : {"TaskScreen", "OnlineTaskScreen", "NextLoginGiftScreen", "SlotScreen",
                             "ScratchersScreen", "TopScreen", "ChangeAgainScreen"})
        check(name, init);
    check("LuckTrunPanel", [](UIBase* s) {
        auto* w = dynamic_cast<LuckTrunPanel*>(s);
        w->_test = true;
        w->InitDataM();
    });
}

}  // namespace
}  // namespace rewardtest
