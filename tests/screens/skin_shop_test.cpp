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

// The shop is opened directly through GUIManager here, without the settings screen beneath it.
class SkinShopTest : public SettingsFixture {
protected:
    void SetUp() override {
        BuildTable();
        AdsLoaded();
        GUIManager::Instance().ShowUI<SkinShopScreen>("SkinShopScreen", true, true,
                                                      [&](SkinShopScreen* s) { shop = s; });
        world.Step(2);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use shop
        // without checking it.
        ASSERT_NE(shop, nullptr);
    }
    // Both the kind and the index are needed, since each page numbers its items from 0. Empty
    // entries are skipped, and the result is null when nothing matches.
    SkinItem* item(eSkinShopCurPage kind, int index) {
        for (auto& i : shop->items)
            if (i && i->type == kind && i->_index == index) return i.get();
        return nullptr;
    }
    // The page of `kind` shown, then a click on one of the item's buttons.
    void Press(SkinItem* it, const char* button) {
        // Pages are numbered one above the enum value. The page has to be shown and stepped first
        // because the click goes to a position in the world, so this suits only items visible
        // without scrolling.
        shop->OnChangePageTrigger(int(it->type) + 1);
        world.Step();
        world.ClickAt(TestWorld::WorldCenter(it->gameObject()->FindChild(button)));
    }
    std::string applyText(SkinItem* it) { return it->applyText->text(); }
    int rewardedAsked() {
        int n = 0;
        // Each comparison adds 0 or 1, so only requests made for "ChangeSkin" are counted and
        // other ads do not disturb the number.
        for (auto& a : Ads()) n += a == "ChangeSkin";
        return n;
    }
    SkinShopScreen* shop = nullptr;
};

}  // namespace

TEST_F(SkinShopTest, AFreshPlayerUsesBackEightFaceThreeAndBackgroundSix) {
    ASSERT_EQ(shop->items.size(), 9u + 6u + 7u);
    struct Case {
        eSkinShopCurPage kind;
        int applied;
        int count;
    };
    for (Case c : {Case{eSkinShopCurPage::cardBack, 8, 9}, Case{eSkinShopCurPage::cardFont, 3, 6},
                   Case{eSkinShopCurPage::playBG, 6, 7}}) {
        for (int i = 0; i < c.count; ++i) {
            SCOPED_TRACE(testing::Message() << int(c.kind) << " " << i);
            SkinItem* it = item(c.kind, i);
            ASSERT_NE(it, nullptr);
            // The look in use and every look that costs nothing are the player's: never priced "0".
            const bool owned = i == c.applied || it->_price == 0;
            EXPECT_EQ(it->_ifHave, owned);
            EXPECT_EQ(it->applyBtn->activeSelf(), owned);
            EXPECT_EQ(it->buyBtn->activeSelf(), !owned);
            if (owned) {
                EXPECT_EQ(applyText(it), i == c.applied ? "Applied" : "Apply");
            } else {
                EXPECT_GT(it->_price, 0);
                EXPECT_EQ(it->priceText->text(), CoinText(it->_price));
            }
        }
    }
}

// The four-colour and the jumbo-index faces belong to every player, an old record's too: each is
// applied by touch (after the video, as every look), the table's faces change at once and the
// choice is stored.
TEST_F(SkinShopTest, TheFacesForEveryEyeAreOwnedAppliedToTheTableAndStored) {
    // A record from before these faces: it owns face 3 alone.
    player().mCardFront = {3};
    GUIManager::Instance().PopUI();
    world.Step(2);
    GUIManager::Instance().ShowUI<SkinShopScreen>("SkinShopScreen", true, true,
                                                  [&](SkinShopScreen* s) { shop = s; });
    world.Step(2);
    struct Case {
        int index;
        const char* name;
    };
    for (Case c : {Case{4, "Four Colour"}, Case{5, "Jumbo Index"}}) {
        SCOPED_TRACE(c.name);
        SkinItem* face = item(eSkinShopCurPage::cardFont, c.index);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->nameText->text(), c.name);
        EXPECT_TRUE(face->_ifHave);
        EXPECT_FALSE(face->buyBtn->activeSelf());
        EXPECT_EQ(applyText(face), "Apply");
        // The list is scrolled by the wheel until the item stands in its window.
        shop->OnChangePageTrigger(2);
        world.Step();
        const Vector2 list = TestWorld::WorldCenter(shop->gameObject()->FindChild("Panel/CardFaceList"));
        for (int i = 0; i < 40 && TestWorld::WorldCenter(face->gameObject()).y < list.y - 400; ++i) {
            world.Scroll(list, {0, -3});
            world.Step();
        }
        const int asked = rewardedAsked();
        world.ClickAt(TestWorld::WorldCenter(face->gameObject()->FindChild("ApplyBtn")));
        EXPECT_EQ(rewardedAsked(), asked + 1);
        WatchAd();
        EXPECT_EQ(applyText(face), "Applied");
        EXPECT_EQ(player().mCardFrontSet, c.index);
        // Every face-up card of the table shows this skin's picture.
        const std::string skin = "Cards/skin" + std::to_string(c.index) + "/";
        int shown = 0, other = 0;
        for (CardItem* card : scene.root->GetComponentsInChildren<CardItem>()) {
            if (card->isRoot() || !card->isOppened() || !card->face()) continue;
            const std::string& sprite = card->face()->GetComponent<Image>()->sprite();
            (sprite.rfind(skin, 0) == 0 ? shown : other)++;
        }
        EXPECT_GT(shown, 0);
        EXPECT_EQ(other, 0);
        auto saved = PersistentMaster::GetJSONData<PlayerData>("PlayerData");
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->mCardFrontSet, c.index);
    }
}

TEST_F(SkinShopTest, ABoughtFaceIsSelectedButShowsApplyUntilAVideoAppliesIt) {
    player().mGold = 5000;
    SkinItem* face = item(eSkinShopCurPage::cardFont, 1);
    Press(face, "BuyBtn");
    EXPECT_TRUE(face->_ifHave);
    EXPECT_EQ(player().mGold, 5000 - face->_price);
    // The player record already names the new face at the purchase while its button still reads
    // "Apply", so the label cannot be derived from mCardFrontSet alone.
    EXPECT_EQ(player().mCardFrontSet, 1);
    EXPECT_EQ(applyText(face), "Apply");
    EXPECT_TRUE(face->applyBtn->activeSelf());
    EXPECT_FALSE(face->buyBtn->activeSelf());
    EXPECT_EQ(rewardedAsked(), 0);
    Press(face, "ApplyBtn");
    // The request is counted on the press, before the video has been watched; the labels change
    // only afterwards.
    EXPECT_EQ(rewardedAsked(), 1);
    WatchAd();
    EXPECT_EQ(applyText(face), "Applied");
    // The mark moves rather than being added: the face used so far goes back to "Apply".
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
    // The whole list is compared, so it must still hold the starting back and nothing else.
    EXPECT_EQ(player().mCardBack, std::vector<int>{8});
}

TEST_F(SkinShopTest, ApplyingTheLookInUseAsksForNoVideo) {
    Press(item(eSkinShopCurPage::cardFont, 3), "ApplyBtn");
    // Back 8 and background 6 lie below the fold of their lists.
    item(eSkinShopCurPage::cardBack, 8)->OnApplyBtnTrigger();
    // Called directly because a click by position would miss an item that is scrolled out of view.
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
    // Both are counted because finding no old backs would also be true of a table without
    // face-down cards; newBack above zero rules that out.
    int newBack = 0, oldBack = 0;
    for (CardItem* c : scene.root->GetComponentsInChildren<CardItem>()) {
        // Pile roots, face-up cards and cards without a back object show no back and would only
        // confuse the counts.
        if (c->isRoot() || c->isOppened() || !c->back()) continue;
        const std::string& sprite = c->back()->GetComponent<Image>()->sprite();
        newBack += sprite == "Cards/back_2";
        oldBack += sprite == "Cards/back_8";
    }
    EXPECT_GT(newBack, 0);
    EXPECT_EQ(oldBack, 0);
    // Kept in the player record straight away.
    auto saved = PersistentMaster::GetJSONData<PlayerData>("PlayerData");
    // Read from storage rather than from the live player, so this proves the choice was written
    // without leaving the shop.
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->mCardBackSet, 2);
}

TEST_F(SkinShopTest, AnAppliedBackgroundRedrawsTheTable) {
    player().mGold = 5000;
    SkinItem* bg = item(eSkinShopCurPage::playBG, 1);
    Press(bg, "BuyBtn");
    Press(bg, "ApplyBtn");
    WatchAd();
    // The number at the end of the picture name is the index of the applied background.
    EXPECT_EQ(scene.helper->bg->GetComponent<Image>()->sprite(), "Backgrounds/portrait_1");
}

TEST_F(SkinShopTest, ClosingTheShopSavesTheSettingsAndCloses) {
    // Taken before the click, since the raw shop pointer cannot tell afterwards whether the screen
    // still exists.
    Ref<SkinShopScreen> alive(shop);
    world.ClickAt(TestWorld::WorldCenter(shop->gameObject()->FindChild("Panel/BackBtn")));
    world.Step();
    EXPECT_FALSE(static_cast<bool>(alive));
    // Only the presence of saved settings is checked, not what they contain.
    EXPECT_FALSE(PlayerPrefs::GetString("Setting").empty());
}
