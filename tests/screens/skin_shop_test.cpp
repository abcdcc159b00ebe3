// The skin shop over the real table, played by touch: what a fresh player owns and uses, buying
// with coins, applying after a rewarded video, and the table showing an applied look at once.
#include <gtest/gtest.h>

#include <algorithm>

#include "economy/amount_text.h"
#include "platform/player_prefs.h"
#include "platform/ui/image.h"
#include "services/persistent_master.h"
#include "settings_fixture.h"
#include "view/card_item.h"
#include "view/view_settings.h"

using namespace settingstest;

namespace {

class SkinShopTest : public SettingsFixture {
protected:
    void SetUp() override {
        BuildTable();
        AdsLoaded();
        GUIManager::Instance().ShowUI<SkinShopScreen>("SkinShopScreen", true, true,
                                                      [&](SkinShopScreen* s) { shop = s; });
        world.Step(2);
        ASSERT_NE(shop, nullptr);
    }
    SkinItem* item(eSkinShopCurPage kind, int index) {
        for (auto& i : shop->items)
            if (i && i->type == kind && i->_index == index) return i.get();
        return nullptr;
    }
    // The page of `kind` shown, then a click on one of the item's buttons.
    void Press(SkinItem* it, const char* button) {
        shop->OnChangePageTrigger(int(it->type) + 1);
        world.Step();
        world.ClickAt(TestWorld::WorldCenter(it->gameObject()->FindChild(button)));
    }
    std::string applyText(SkinItem* it) { return it->applyText->text(); }
    int rewardedAsked() {
        int n = 0;
        for (auto& a : Ads()) n += a == "ChangeSkin";
        return n;
    }
    SkinShopScreen* shop = nullptr;
};

}  // namespace

TEST_F(SkinShopTest, AFreshPlayerUsesBackEightFaceThreeAndBackgroundSix) {
    ASSERT_EQ(shop->items.size(), 9u + 4u + 7u);
    struct Case {
        eSkinShopCurPage kind;
        int owned;
        int count;
    };
    for (Case c : {Case{eSkinShopCurPage::cardBack, 8, 9}, Case{eSkinShopCurPage::cardFont, 3, 4},
                   Case{eSkinShopCurPage::playBG, 6, 7}}) {
        for (int i = 0; i < c.count; ++i) {
            SCOPED_TRACE(testing::Message() << int(c.kind) << " " << i);
            SkinItem* it = item(c.kind, i);
            ASSERT_NE(it, nullptr);
            EXPECT_EQ(it->_ifHave, i == c.owned);
            EXPECT_EQ(it->applyBtn->activeSelf(), i == c.owned);
            EXPECT_EQ(it->buyBtn->activeSelf(), i != c.owned);
            if (i == c.owned) {
                EXPECT_EQ(applyText(it), "Applied");
            } else {
                EXPECT_EQ(it->priceText->text(), CoinText(it->_price));
            }
        }
    }
}

TEST_F(SkinShopTest, ABoughtFaceIsSelectedButShowsApplyUntilAVideoAppliesIt) {
    player().mGold = 5000;
    SkinItem* face = item(eSkinShopCurPage::cardFont, 1);
    Press(face, "BuyBtn");
    EXPECT_TRUE(face->_ifHave);
    EXPECT_EQ(player().mGold, 5000 - face->_price);
    EXPECT_EQ(player().mCardFrontSet, 1);
    EXPECT_EQ(applyText(face), "Apply");
    EXPECT_TRUE(face->applyBtn->activeSelf());
    EXPECT_FALSE(face->buyBtn->activeSelf());
    EXPECT_EQ(rewardedAsked(), 0);
    Press(face, "ApplyBtn");
    EXPECT_EQ(rewardedAsked(), 1);
    WatchAd();
    EXPECT_EQ(applyText(face), "Applied");
    EXPECT_EQ(applyText(item(eSkinShopCurPage::cardFont, 3)), "Apply");
}

// Buy and apply pressed twice in one frame: the price is spent once, the look bought once, and one
// video asked for its applying.
TEST_F(SkinShopTest, BuyAndApplyPressedTwiceInOneFrameSpendAndAskOnce) {
    player().mGold = 5000;
    SkinItem* back = item(eSkinShopCurPage::cardBack, 2);
    shop->OnChangePageTrigger(int(back->type) + 1);
    world.Step();
    world.ClickTwiceInOneFrame(TestWorld::WorldCenter(back->gameObject()->FindChild("BuyBtn")));
    EXPECT_EQ(player().mGold, 5000 - back->_price);
    EXPECT_EQ(std::count(player().mCardBack.begin(), player().mCardBack.end(), 2), 1);
    const int asked = rewardedAsked();
    world.ClickTwiceInOneFrame(TestWorld::WorldCenter(back->gameObject()->FindChild("ApplyBtn")));
    EXPECT_EQ(rewardedAsked(), asked + 1);
    WatchAd();
    EXPECT_EQ(applyText(back), "Applied");
    EXPECT_EQ(player().mGold, 5000 - back->_price);
}

TEST_F(SkinShopTest, TooFewCoinsShowsTheTipAndChangesNothing) {
    player().mGold = 10;
    SkinItem* back = item(eSkinShopCurPage::cardBack, 2);
    Press(back, "BuyBtn");
    EXPECT_EQ(Tip(), "Not enough coins");
    EXPECT_FALSE(back->_ifHave);
    EXPECT_EQ(player().mGold, 10);
    EXPECT_EQ(player().mCardBack, std::vector<int>{8});
}

TEST_F(SkinShopTest, ApplyingTheLookInUseAsksForNoVideo) {
    Press(item(eSkinShopCurPage::cardFont, 3), "ApplyBtn");
    // Back 8 and background 6 lie below the fold of their lists.
    item(eSkinShopCurPage::cardBack, 8)->OnApplyBtnTrigger();
    item(eSkinShopCurPage::playBG, 6)->OnApplyBtnTrigger();
    world.Step();
    EXPECT_EQ(rewardedAsked(), 0);
}

TEST_F(SkinShopTest, AnAppliedBackMovesTheMarkAndTheTableShowsItAtOnce) {
    player().mGold = 5000;
    SkinItem* back = item(eSkinShopCurPage::cardBack, 2);
    Press(back, "BuyBtn");
    Press(back, "ApplyBtn");
    WatchAd();
    EXPECT_EQ(player().mCardBackSet, 2);
    EXPECT_EQ(applyText(back), "Applied");
    EXPECT_EQ(applyText(item(eSkinShopCurPage::cardBack, 8)), "Apply");
    // A face-down card of the table wears the new back.
    EXPECT_EQ(ViewSettings::CardBackSprite(), "Cards/back_2");
    int newBack = 0, oldBack = 0;
    for (CardItem* c : scene.root->GetComponentsInChildren<CardItem>()) {
        if (c->isRoot() || c->isOppened() || !c->back()) continue;
        const std::string& sprite = c->back()->GetComponent<Image>()->sprite();
        newBack += sprite == "Cards/back_2";
        oldBack += sprite == "Cards/back_8";
    }
    EXPECT_GT(newBack, 0);
    EXPECT_EQ(oldBack, 0);
    // Kept in the player record straight away.
    auto saved = PersistentMaster::GetJSONData<PlayerData>("PlayerData");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->mCardBackSet, 2);
}

TEST_F(SkinShopTest, AnAppliedBackgroundRedrawsTheTable) {
    player().mGold = 5000;
    SkinItem* bg = item(eSkinShopCurPage::playBG, 1);
    Press(bg, "BuyBtn");
    Press(bg, "ApplyBtn");
    WatchAd();
    EXPECT_EQ(scene.helper->bg->GetComponent<Image>()->sprite(), "Backgrounds/portrait_1");
}

TEST_F(SkinShopTest, ClosingTheShopSavesTheSettingsAndCloses) {
    Ref<SkinShopScreen> alive(shop);
    world.ClickAt(TestWorld::WorldCenter(shop->gameObject()->FindChild("Panel/BackBtn")));
    world.Step();
    EXPECT_FALSE(static_cast<bool>(alive));
    EXPECT_FALSE(PlayerPrefs::GetString("Setting").empty());
}
